/*
 * Builds the decorated pieces for the end panel and its pop-ups. Each function adds its piece to
 * the given parent and returns the part that the caller goes on to fill: a label, the inner box of
 * the spotlight, or a row with its buttons.
 */
#include "cardgame/ui/PrizeView.h"

#include "engine/scene/Animator.h"
#include "shell/LangTranslate.h"

namespace view {
namespace {

constexpr float ribbonAspect = 4.5f;
constexpr ui::Insets ribbonFace{52, 4, 52, 18};
constexpr float glowScale = 2.3f;
constexpr int sparks = 26;
constexpr float rewardSize = 44;
constexpr engine::Tween entrance{.duration = 0.55f, .ease = engine::Ease::OutBack, .realTime = true};

} // namespace

ui::Piece<ui::Label> Ribbon(ui::Parent column, std::string text)
{
    const auto ribbon = ui::Stack(column).Aspect(ribbonAspect);
    ui::Picture(ribbon, "Items/ribbon");
    return ui::Text(ribbon, theme::title, std::move(text))
        .TextColor(theme::ivory)
        .Centered()
        .OneLine()
        .Margin(ribbonFace);
}

// The size applies to the stage; the rays reach beyond it, so a size of 112 gives rays of 257.6.
ui::Piece<ui::Box> Spotlight(ui::Parent column, float size)
{
    const auto stage = ui::Stack(column).Size(size);
    ui::Picture(stage, "Items/rays").Size(size * glowScale);
    const auto particles = ui::Make<ui::Particles>(stage, "sparks");
    particles->sprite = engine::LoadSprite("Items/sparkle");
    particles->spread = 100;
    particles->Burst(sparks);

    // Only this inner box is animated, so whatever the caller puts in it grows with it while the
    // rays keep their size.
    const auto prize = ui::Stack(stage);
    auto& animator = prize.Node().Add<engine::Animator>();
    animator.Define("enter", {entrance, [prize](float t) { prize.Node().SetLocalScale(t); }});
    animator.PlayOnEnable("enter");
    return prize;
}

ui::Piece<ui::Label> RewardTile(ui::Parent row, std::string_view picture)
{
    const auto tile =
        ui::Column(row, theme::gapTiny).Grow().Surface(theme::well).Padding(theme::gapTiny, theme::gapSmall);
    ui::Picture(tile, picture).Size(rewardSize);
    return ui::Text(tile, theme::number).Centered().OneLine();
}

ButtonPair Buttons(ui::Parent column, std::string plainName, std::string_view plainKey, std::string mainName,
                   std::string_view mainKey)
{
    // Hidden until the caller activates the row, as it is one of several choices of buttons.
    const auto row = ui::Row(column, theme::gap).Hidden();
    // A braced list is evaluated from left to right, so the plain button is always added to the
    // row before the main one.
    return {row, ui::TextButton(row, std::move(plainName), theme::secondaryButton, Tr(plainKey)).Grow(),
            ui::TextButton(row, std::move(mainName), theme::primaryButton, Tr(mainKey)).Grow()};
}

} // namespace view

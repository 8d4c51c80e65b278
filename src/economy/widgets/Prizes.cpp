/*
 * Makes the shared parts of the reward screens: prize pictures, sounds, a particle fountain, a
 * stage that scales to its room and the panel for a win. The panel is built once and hidden; a
 * caller fills it and then activates its root, which starts its animations. Currency names are
 * turned into pictures in one place, so fountain and panel agree.
 */
#include "economy/widgets/Prizes.h"

#include "engine/scene/Animator.h"
#include "shell/HandleSounds.h"
#include "shell/LangTranslate.h"
#include "shell/Util.h"
#include "state/ConstantsApp.h"

namespace prizes {

namespace {

constexpr float volume = 0.4f;

// Scales its children instead of resizing them, so what is laid out inside a stage can use fixed
// coordinates. Each child must have both a width and a height set, because the two are read
// without a check.
class ScaleToFit : public ui::Box {
    void ArrangeContent(engine::Rect area) override
    {
        Box::ArrangeContent(area);
        for (const engine::Ref<Box>& stage : ChildBoxes()) {
            const ui::Vec2 room =
                area.Size() / ui::Vec2(*stage->GetLayout().width, *stage->GetLayout().height);
            // The tighter direction decides, which keeps the proportions: a stage of 400 by 464 in
            // a room of 300 by 464 gives 0.75 and 1, so it is drawn at 0.75. A larger room
            // enlarges it in the same way.
            stage->GetNode().SetLocalScale(std::min(room.x, room.y));
        }
    }
};

// Ties the animation to the node being enabled, so whoever shows the node needs no separate call
// to start it.
void PlayWhenShown(engine::Node& node, engine::Animator::Animation animation)
{
    engine::Animator& animator = node.Add<engine::Animator>();
    animator.Define("shown", std::move(animation));
    animator.PlayOnEnable("shown");
}

} // namespace

engine::Sprite PictureOf(std::string_view currency)
{
    if (currency == ConstantsApp::COINS) return engine::LoadSprite("Items/coin");
    if (currency == ConstantsApp::GEMS) return engine::LoadSprite("Items/gem");
    return engine::LoadSprite(currency == ConstantsApp::HEARTS ? "Items/heart" : "Items/star");
}

void PlaySound(const std::string& path, const engine::Ref<engine::AudioSource>& source, float delay)
{
    HandleSounds::instance->PlaySoundFromResources(path, source, delay, volume);
}

// Sets only the look and the motion. The caller has to start the emission.
ui::Piece<ui::Particles> Fountain(ui::Parent parent, std::string_view currency)
{
    const auto fountain = ui::Make<ui::Particles>(parent, "fountain").IgnoreTouches();
    fountain->sprite = PictureOf(currency);
    fountain->particleSize = 42;
    fountain->speed = 700;
    fountain->spread = 32;
    fountain->lifetime = 2;
    return fountain;
}

ui::Piece<ui::Box> FittedStage(ui::Parent parent, ui::Vec2 size)
{
    return ui::Stack(ui::Make<ScaleToFit>(parent, "stage").Grow())
        .Anchor(ui::anchor::Center)
        .Size(size.x, size.y);
}

Panel Panel::Build(ui::Parent whole)
{
    const auto root =
        ui::Stack(whole).Name("prizePanel").Anchor(ui::anchor::Center).Size(300).IgnoreTouches().Hidden();
    // `OutBack` overshoots its end, and `std::lerp` extrapolates for a `t` above 1, so the panel
    // grows slightly past full size before it settles at 1.
    PlayWhenShown(root.Node(), {{.duration = 0.4f, .ease = engine::Ease::OutBack},
                                [root](float t) { root.Node().SetLocalScale(std::lerp(0.3f, 1.f, t)); }});

    ui::Stack(root).Size(250, 260).Surface(theme::dialog);
    const auto rays = ui::Picture(root, "Items/rays").Size(250);
    PlayWhenShown(rays.Node(), {{.duration = 16},
                                [rays](float t) {
                                    // One clockwise turn takes 16 seconds. The animation repeats
                                    // without a visible jump, since -360 degrees looks the same as
                                    // 0.
                                    rays.Node().SetLocalAngles({0, 0, -360 * t});
                                },
                                true});

    const auto ribbon = ui::Picture(root, "Items/ribbon").Anchor(ui::anchor::Top, {0, 10}).Size(324, 72);
    ui::Text(ribbon, theme::title, Tr("YOU_WIN"))
        .TextColor(theme::ivory)
        .Anchor(ui::anchor::Center, {0, 6})
        .MaxWidth(220)
        .OneLine();
    const auto icon = ui::Picture(root).Size(120);
    return {root, icon,
            ui::Text(root, theme::display).Anchor(ui::anchor::Bottom, {0, 30}).MaxWidth(220).OneLine()};
}

void Panel::Fill(std::string_view currency, int value) const
{
    icon->sprite = PictureOf(currency);
    amount->SetText(Util::ConvertCoinsIntToString(value));
}

} // namespace prizes

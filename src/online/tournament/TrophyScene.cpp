/*
 * Builds each pop-up scene in two steps: `Build` makes a fading column, adds the scene's component
 * to it and lays out the widgets, then `Initialize` fills in the texts. The first step stores the
 * labels that the second writes to, so the order cannot be swapped. The trophy and ribbon are
 * common to the three scenes, while the two result scenes share a layout and differ in mood and
 * text keys.
 */
#include "online/tournament/TrophyScene.h"

#include "cardgame/ui/PrizeView.h"
#include "engine/text/Utf8.h"
#include "online/tournament/TierLook.h"
#include "shell/LangTranslate.h"

using engine::Utf8::ToUpper;

namespace {

constexpr int unranked = -1;
constexpr float trophySize = 176;
constexpr float ribbonWidth = 340;
constexpr float headlineSize = 32;
constexpr float fadeInTime = 0.3f;
constexpr float droopAngle = -12;
// The delay is slightly longer than the fade-in (0.35 against 0.3 seconds), so the trophy starts
// to tip once the column is fully visible. An OutBack ease passes its end value before it settles,
// so the trophy swings beyond `droopAngle` and comes back.
constexpr engine::Tween droop{.duration = 0.9f, .ease = engine::Ease::OutBack, .delay = 0.35f};
constexpr engine::Color tarnish = engine::Color::Hex(0x8C9490);

// A centred column that fades in, with the scene's component on it.
template <class Scene>
std::pair<Scene&, ui::Piece<ui::Box>> AddStage(ui::Parent parent)
{
    const auto column = ui::Column(parent, theme::gapSmall).Justify(ui::Justify::Center).IgnoreTouches();
    column->Animate({.duration = fadeInTime}, [column](float t) { column->alpha = t; });
    return {column.Node().Add<Scene>(), column};
}

} // namespace

void TrophyScene::AddTrophy(ui::Parent column, const std::string& tCode, Mood mood)
{
    const std::string picture = TierLook::Of(tCode).Trophy();
    if (mood == Mood::Shining) {
        ui::Picture(view::Spotlight(column, trophySize), picture);
    } else {
        const auto trophy = ui::Picture(column, picture).Size(trophySize).Tint(tarnish);
        Animate(droop, [trophy](float t) { trophy.Node().SetLocalAngles({0, 0, droopAngle * t}); });
    }
    // The ribbon is made without a text, which `ShowName` supplies later.
    nameTorneo = view::Ribbon(ui::Column(column).Width(ribbonWidth)).FontSize(theme::heading.size);
}

void TrophyScene::ShowName(const std::string& strTorneo)
{
    nameTorneo->SetText(ToUpper(strTorneo));
}

SubscribeTorneo& SubscribeTorneo::Build(ui::Parent parent, const std::string& tCode)
{
    const auto [scene, column] = AddStage<SubscribeTorneo>(parent);
    scene.AddTrophy(column, tCode, Mood::Shining);
    return scene;
}

void ResultTorneo::Fill(ui::Parent column, const std::string& tCode, Mood mood)
{
    title = ui::Text(column, theme::display).FontSize(headlineSize).Centered().OneLine();
    labelOutcome = ui::Text(column, theme::heading).Centered().OneLine();
    // The column stacks its children in the order they are made, so this call has to stay between
    // the headlines and the rank row.
    AddTrophy(column, tCode, mood);
    const auto rank = ui::Row(column, theme::gap).AlignSelf(ui::Align::Center).Surface(theme::pill);
    labelPos = ui::Text(rank.Padding(theme::gapLarge, theme::gapTiny), theme::body).OneLine();
    posText = ui::Text(rank, theme::title).OneLine();
}

void ResultTorneo::ShowResult(std::string_view titleKey, std::string_view outcomeKey, int pos)
{
    title->SetText(ToUpper(Tr(titleKey)));
    labelOutcome->SetText(ToUpper(Tr(outcomeKey)));
    labelPos->SetText(Tr("LEADERBORD_POSITION"));
    posText->SetText(std::to_string(pos));
    // The label's parent is the `rank` row, so the caption and the pill disappear with the number.
    // For -1 the text has been set to "-1" by now, but is hidden.
    posText->ParentBox()->SetActive(pos != unranked);
}

ClaimTorneo& ClaimTorneo::Build(ui::Parent parent, const std::string& tCode)
{
    const auto [scene, column] = AddStage<ClaimTorneo>(parent);
    scene.Fill(column, tCode, Mood::Shining);
    return scene;
}

void ClaimTorneo::Initialize(const std::string& strTorneo, int pos)
{
    ShowName(strTorneo);
    // First place has its own line: a `pos` of 1 picks YOU_WIN_THE, and 2 picks TOURNAMENT_PASSED.
    ShowResult("CONGRATULATIONS", pos == 1 ? "YOU_WIN_THE" : "TOURNAMENT_PASSED", pos);
}

LostTorneo& LostTorneo::Build(ui::Parent parent, const std::string& tCode)
{
    const auto [scene, column] = AddStage<LostTorneo>(parent);
    scene.Fill(column, tCode, Mood::Faded);
    return scene;
}

void LostTorneo::Initialize(const std::string& strTorneo, int pos)
{
    ShowName(strTorneo);
    ShowResult("TITLE_LOST_TORNEO", "TOURNAMENT_NOT_PASSED", pos);
}

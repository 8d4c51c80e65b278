/*
 * Builds the dialog's fixed parts: the boss row, the footer with the star condition, the hidden
 * lock toast and the Play button. The other rows join the same list later, when the data is known.
 */
#include "story/level/PopUpLevelDetails.h"

#include "engine/scene/Node.h"
#include "shell/LangTranslate.h"
#include "shell/view/Scaffold.h"
#include "story/StoryPieces.h"
#include "story/level/RowFoeStory.h"
#include "story/level/SettingTransformBoss.h"

#include <algorithm>

namespace {

constexpr float toastTime = 2, toastFadeShare = 0.1f;

void AddLockToast(PopUpLevelDetails& popUp, ui::Parent footer)
{
    popUp.toastOpponent =
        ui::Stack(footer).FillParent().Surface(theme::paper).Padding(theme::gapSmall, 0).Hidden();
    ui::Text(popUp.toastOpponent, theme::onPaper, Tr("TEXT_LOCK_OPPONENT")).Centered();
    popUp.animator = popUp.GetNode().Add<engine::Animator>();
    // Opacity rises over the first tenth and falls over the last. At t = 0.05 it is 0.5, at 0.5 it
    // is capped at 1, and at 0.95 it is 0.5 again; with 2 seconds each fade lasts 0.2.
    const auto fade = [toast = popUp.toastOpponent](float t) {
        toast->alpha = std::min(1.f, std::min(t, 1 - t) / toastFadeShare);
    };
    popUp.animator->Define("lockOpponent", {{.duration = toastTime}, fade});
}

} // namespace

void PopUpLevelDetails::Build(engine::Node& root)
{
    auto [popUp, content, title, btClose] = view::Dialog<PopUpLevelDetails>(root, "STORY_MODE");
    popUp.title = title;
    // Cleared so that Close is the one handler left, and OnClosing is raised on the way out.
    btClose->OnClick.Clear();
    btClose.OnClick(popUp, &PopUpLevelDetails::Close);

    const auto rows = ui::List(content)->Content();
    popUp.rowBoss = RowFoeStory::Build(rows, "boss", true);
    // Placed beside the flat avatar, not inside it, so hiding the avatar leaves the animated boss
    // visible.
    popUp.settingTransformBoss = ui::Stack(popUp.rowBoss->portrait).Node().Add<SettingTransformBoss>();
    popUp.containerSubLevel = rows;

    const auto footer = ui::Row(content, theme::gapSmall).MinHeight(theme::touchSize);
    ui::Picture(footer, story::starWon).Size(theme::iconSize);
    popUp.textFooter = ui::Text(footer, theme::caption).Grow();
    AddLockToast(popUp, footer);
    popUp.animator->OnEnd.Add(&popUp, &PopUpLevelDetails::OnFinishAnimationToast);

    ui::TextButton(content, "btPlay", theme::primaryButton, Tr("PLAY"), "Icons/heart")
        .OnClick(popUp, &PopUpLevelDetails::PressButtonPlay);
}

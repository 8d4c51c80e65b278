/*
 * Two pop-ups that invite the player into the story share their layout and their button here. Fill
 * builds the common part, and each pop-up's OnStart then chooses the line of text. The button
 * refreshes the user's info first and enters the world only from the callback; a failure of either
 * step ends in the same toast.
 */
#include "story/popups/PopUpRemind.h"

#include "economy/analytics/HandleAnalytics.h"
#include "engine/scene/Node.h"
#include "engine/text/Strings.h"
#include "shell/LangTranslate.h"
#include "shell/UI_Manager.h"
#include "shell/util/RectTransformExtensions.h"
#include "shell/view/Scaffold.h"
#include "state/ConstantsApp.h"
#include "state/UserStats.h"
#include "story/StoryWorlds.h"
#include "story/UserInfoRefresh.h"

#include <cstdint>

namespace {

constexpr float pictureHeight = 170;
constexpr int toastOffset = 120;
constexpr float toastTime = 1;
constexpr int gamesOfAnOnlinePlayer = 3;

} // namespace

void PopUpRemind::Fill(ui::Parent content, ui::Button& btClose, const char* picture)
{
    // The dialog's own close handler is replaced. The call through PressBtClose is virtual, so
    // PopUpRemindStory can report the refusal before it closes.
    btClose.OnClick.Clear();
    btClose.OnClick.Add(this, &PopUpRemind::PressBtClose);
    ui::Picture(content, picture).Height(pictureHeight).Rounded(theme::radius);
    subTitle = ui::Text(content).Centered();
    button = ui::TextButton(content, "btStory", theme::primaryButton, Tr("BUTTON_POP_UP_REMIND_STORY"))
                 .OnClick(*this, &PopUpRemind::PressButton);
}

void PopUpRemind::PressButton()
{
    UserInfoRefresh::Run(
        GetNode(), [this] { LoadSceneStoryMode(); }, [this] { ErrorStoryMode(); });
}

void PopUpRemind::LoadSceneStoryMode()
{
    // Once the world is being entered, the button is disabled so that a second press cannot enter
    // it again. After a failure it stays usable for another try.
    if (story::EnterWorld(*this, ConstantsApp::ID_STORY_ITALY))
        button->interactable = false;
    else
        ErrorStoryMode();
}

void PopUpRemind::ErrorStoryMode()
{
    uiManager->CreateToastNotify(RectTransformExtensions::AnchorPresets::BottonCenter, toastOffset, toastTime,
                                 Tr("ERROR_NETWORK"));
}

void PopUpRemindStars::Build(engine::Node& root)
{
    const auto card = view::Dialog<PopUpRemindStars>(root, "TITLE_POP_UP_REMIND_STARS");
    card.menu.Fill(card.content, *card.btClose, "Achievements/star_italia");
}

void PopUpRemindStars::SetThreshold(const std::string& seconds)
{
    if (engine::ParseNumber<std::int64_t>(seconds)) DATE_THRESHOLD_STARS = seconds;
}

void PopUpRemindStars::OnStart()
{
    const bool* completed = Payload<bool>();
    // A missing payload counts as not completed.
    subTitle->SetText(
        Tr(completed && *completed ? "MESSAGE_POP_UP_REMIND_STARS" : "MESSAGE_POP_UP_REMIND_STARS_1"));
}

void PopUpRemindStory::Build(engine::Node& root)
{
    const auto card = view::Dialog<PopUpRemindStory>(root, "TITLE_POP_UP_REMIND_STORY");
    card.menu.Fill(card.content, *card.btClose, "Modes/story");
}

void PopUpRemindStory::OnStart()
{
    // With 0, 1 or 2 online games the player gets the text for single players; from 3 on, the
    // other one.
    subTitle->SetText(Tr(UserStats::multi_games_played < gamesOfAnOnlinePlayer
                             ? "SUB_TITLE_POP_UP_REMIND_STORY_SINGLE"
                             : "SUB_TITLE_POP_UP_REMIND_STORY"));
}

void PopUpRemindStory::PressButton()
{
    HandleAnalytics::PressButtonRemindStory("true");
    PopUpRemind::PressButton();
}

void PopUpRemindStory::PressBtClose()
{
    HandleAnalytics::PressButtonRemindStory("false");
    PopUpRemind::PressBtClose();
}

/*
 * Runs the player's profile while it is open. OnEnable shows what is known locally, then listens
 * for user data and asks the backend for it; each announcement refreshes the header and requests
 * the achievements. `onOpen` makes the first announced refresh choose the most played mode, while
 * later ones leave the player's tab alone. OnDisable removes the listeners, so that reopening does
 * not double them.
 */
#include "screens/profile/ProfileMenu.h"

#include "backend/BrainCloudServices.h"
#include "backend/JsonStringServices.h"
#include "economy/reminders/HandleLocalScheduledMessages.h"
#include "economy/social/FacebookManager.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Kit.h"
#include "online/profile/PlayerTitle.h"
#include "screens/LevelProgress.h"
#include "screens/profile/AchievementList.h"
#include "screens/profile/ProfileTabs.h"
#include "shell/UI_Manager.h"
#include "shell/Util.h"
#include "shell/widgets/NavigationBar.h"
#include "state/ConstantsApp.h"
#include "state/Globals.h"
#include "state/User.h"
#include "state/config/ConfigTorneo.h"

namespace {

constexpr int longestShownName = 22;
constexpr int titleBadgeSize = 9;

} // namespace

void ProfileMenu::InitLabelsLangauge()
{
    // Without tournament data the label keeps its text.
    if (const auto& torneo = User::dataTorneoAttributes)
        currentTorneo->SetText(ConfigTorneo::ShortNameOf(ConfigTorneo::CodeOf(torneo->type)));
}

void ProfileMenu::CorrectionCanvasScaler()
{
    SetCanvasMatch(0.455f);
    MatchWideScreen(1);
}

void ProfileMenu::OnEnable()
{
    ShowWhatCanBeEdited();
    tabs->PressButtonTab("stats");
    UpdateUserData();
    // Raised after the direct refresh above, which would otherwise use it up, so that the first
    // announced refresh chooses the tab from the counters as they then stand.
    onOpen = true;

    User::OnUpdateDataUser.Add(this, &ProfileMenu::UpdateUserData);
    User::OnUpdateDataUser.Add(this, &ProfileMenu::CallGetAchievements);
    BrainCloudServices::instance->UserInfoEvent(JsonStringServices::USER_INFO);

    // The toggles are set before their handlers are added, so these defaults do not run them, and
    // the single player statistics are filled in by a direct call.
    tabs->toggleSingle->SetOn(true);
    maleToggle->SetOn(true);
    panelStats.SinglePlayer();
    tabs->toggleSingle->OnValueChanged.Add(this, &ProfileMenu::OnChangedSingle);
    tabs->toggleMulti->OnValueChanged.Add(this, &ProfileMenu::OnChangedMulti);
    tabs->toggleStory->OnValueChanged.Add(this, &ProfileMenu::OnChangedStory);
    maleToggle->OnValueChanged.Add(this, &ProfileMenu::OnChangedMale);
    femaleToggle->OnValueChanged.Add(this, &ProfileMenu::OnChangedFemale);

    ResetAvatarChoice();
    navigationBar->ShowMenuButton(false);
    if (const auto reminders = HandleLocalScheduledMessages::instance)
        reminders->CheckScheduledLocalMessage(HandleLocalScheduledMessages::REMIND_PERMISSION_NOTIFICATIONS);
}

void ProfileMenu::ShowWhatCanBeEdited()
{
    // At the table the profile is for viewing only.
    const bool editable = engine::Scenes::ActiveName() != ConstantsApp::TABLE_SCENE;
    btAvatar->interactable = ifUsername->interactable = editable;
    for (const Ref<engine::Node>& mark : editMarks) mark->SetActive(editable);
    // The two signs of a login may disagree. The connect button goes only when both are set, while
    // the social avatar shows when either is: with `LOGGEDFB` alone, both appear outside the
    // table.
    GO_BtFacebook->SetActive(editable && !(Globals::LOGGEDFB && FacebookManager::isFBLoggedIn()));
    GO_AvatarFB->SetActive(Globals::LOGGEDFB || FacebookManager::isFBLoggedIn());
}

void ProfileMenu::OnDisable()
{
    for (const Ref<ui::Toggle>& toggle :
         {tabs->toggleSingle, tabs->toggleMulti, tabs->toggleStory, maleToggle, femaleToggle})
        toggle->OnValueChanged.RemoveAll(this);
    // Drops a name typed but not saved; the placeholder is a separate text.
    ifUsername->SetText({});
    HideAvatarChoice();
    User::OnUpdateDataUser.RemoveAll(this);
    // An answer that comes after closing must not fill the emptied list.
    StopListeningToAchievements();
    RemoveAllElements();
    onOpen = false;
}

void ProfileMenu::UpdateUserData()
{
    // Each refresh sets the pending avatar back to the saved one.
    newSelectedAvatar = User::AVATAR_NAME;
    if (User::AVATAR) imgAvatar->sprite = User::AVATAR;
    playerTitle->SetElement(User::userTitleObject, titleBadgeSize);
    ifUsername->SetPlaceholder(Util::CutOffString(User::ShownName(), longestShownName));
    coins->SetText(Util::ConvertCoinsIntToString(USER_COINS::BALANCE));
    gems->SetText(Util::ConvertCoinsIntToString(USER_GEMS::BALANCE));
    level->SetText(std::to_string(User::USER_LEVEL));

    const LevelProgress progress = LevelProgress::OfUser();
    fillBarLevel->SetValue(progress.Fill());
    labelExperience->SetText(progress.Text());

    // Reads and lowers the flag in one step, so the tab is chosen once for each time it was
    // raised.
    if (std::exchange(onOpen, false)) ShowMostPlayedMode();
}

void ProfileMenu::ShowMostPlayedMode()
{
    const std::array toggles{tabs->toggleSingle, tabs->toggleMulti, tabs->toggleStory};
    // The mode serves as the index, so the array must keep the order of `Mode`. The toggle is set
    // silently, so the handlers are called by hand below, and each acts only if its toggle is on.
    toggles[int(PlayerPanelStats::MostPlayed(UserStats::All()))]->SetOnSilently(true);
    OnChangedSingle(tabs->toggleSingle->IsOn());
    OnChangedMulti(tabs->toggleMulti->IsOn());
    OnChangedStory(tabs->toggleStory->IsOn());
}

void ProfileMenu::OnChangedSingle(bool isOn)
{
    if (isOn) panelStats.SinglePlayer();
}

void ProfileMenu::OnChangedMulti(bool isOn)
{
    if (isOn) panelStats.Multiplayer();
}

void ProfileMenu::OnChangedStory(bool isOn)
{
    if (isOn) panelStats.StoryMode();
}

void ProfileMenu::CallGetAchievements()
{
    // Clearing first keeps a single subscription when user data is announced twice before an
    // answer. Both listeners are in place before the request goes out, so a quick answer is not
    // missed.
    StopListeningToAchievements();
    BrainCloudServices::OnSuccesGetAchievements.Add(this, &ProfileMenu::OnSuccesGetAchievements);
    BrainCloudServices::OnFailGetAchievements.Add(this, &ProfileMenu::OnFailGetAchievements);
    BrainCloudServices::instance->GetAchievements(JsonStringServices::FormatJsonGetAchievements());
}

void ProfileMenu::OnSuccesGetAchievements()
{
    // The event is shared, so the screen stops listening once answered and does not react to later
    // requests made elsewhere.
    StopListeningToAchievements();
    PopulateAchievements();
}

void ProfileMenu::OnFailGetAchievements(int, const std::string&)
{
    // A failure leaves the tiles as they are.
    StopListeningToAchievements();
}

void ProfileMenu::StopListeningToAchievements()
{
    BrainCloudServices::OnSuccesGetAchievements.RemoveAll(this);
    BrainCloudServices::OnFailGetAchievements.RemoveAll(this);
}

void ProfileMenu::PopulateAchievements()
{
    tabs->achievements->Populate(HandleAchievements::dictTornei, HandleAchievements::dictStory,
                                 HandleAchievements::dictTrofei);
}

void ProfileMenu::RemoveAllElements()
{
    tabs->achievements->Clear();
}

void ProfileMenu::GoToStore()
{
    const Ref<Menu> store = UI_Manager::ScreenOf(uiManager->GO_StoreMenu);
    // During a transition, or without a store screen, the press does nothing, so a second tap
    // cannot start another swap.
    if (IsTransitioning() || !store) return;
    // Set before the swap, so that the store already knows this screen when it is shown.
    store->SetShowDirect(this);
    SwapTo(*store);
}

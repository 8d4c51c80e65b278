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
    PressButtonTab("stats");
    UpdateUserData();
    onOpen = true;

    User::OnUpdateDataUser.Add(this, &ProfileMenu::UpdateUserData);
    User::OnUpdateDataUser.Add(this, &ProfileMenu::CallGetAchievements);
    BrainCloudServices::instance->UserInfoEvent(JsonStringServices::USER_INFO);

    toggleSingle->SetOn(true);
    maleToggle->SetOn(true);
    panelStats.SinglePlayer();
    toggleSingle->OnValueChanged.Add(this, &ProfileMenu::OnChangedSingle);
    toggleMulti->OnValueChanged.Add(this, &ProfileMenu::OnChangedMulti);
    toggleStory->OnValueChanged.Add(this, &ProfileMenu::OnChangedStory);
    maleToggle->OnValueChanged.Add(this, &ProfileMenu::OnChangedMale);
    femaleToggle->OnValueChanged.Add(this, &ProfileMenu::OnChangedFemale);

    ResetAvatarChoice();
    navigationBar->ShowMenuButton(false);
    if (const auto reminders = HandleLocalScheduledMessages::instance)
        reminders->CheckScheduledLocalMessage(HandleLocalScheduledMessages::REMIND_PERMISSION_NOTIFICATIONS);
}

void ProfileMenu::ShowWhatCanBeEdited()
{
    const bool editable = engine::Scenes::ActiveName() != ConstantsApp::TABLE_SCENE;
    btAvatar->interactable = ifUsername->interactable = editable;
    for (const Ref<engine::Node>& mark : editMarks) mark->SetActive(editable);
    GO_BtFacebook->SetActive(editable && !(Globals::LOGGEDFB && FacebookManager::isFBLoggedIn()));
    GO_AvatarFB->SetActive(Globals::LOGGEDFB || FacebookManager::isFBLoggedIn());
}

void ProfileMenu::OnDisable()
{
    for (const Ref<ui::Toggle>& toggle : {toggleSingle, toggleMulti, toggleStory, maleToggle, femaleToggle})
        toggle->OnValueChanged.RemoveAll(this);
    ifUsername->SetText({});
    HideAvatarChoice();
    User::OnUpdateDataUser.RemoveAll(this);
    StopListeningToAchievements();
    RemoveAllElements();
    onOpen = false;
}

void ProfileMenu::UpdateUserData()
{
    newSelectedAvatar = User::AVATAR_NAME;
    if (User::AVATAR) imgAvatar->sprite = User::AVATAR;
    playerTitle->SetElement(User::userTitleObject, titleBadgeSize);
    ifUsername->SetPlaceholder(Util::CutOffString(User::PLAYER_NAME, longestShownName));
    coins->SetText(Util::ConvertCoinsIntToString(USER_COINS::BALANCE));
    gems->SetText(Util::ConvertCoinsIntToString(USER_GEMS::BALANCE));
    level->SetText(std::to_string(User::USER_LEVEL));

    const LevelProgress progress = LevelProgress::OfUser();
    fillBarLevel->SetValue(progress.Fill());
    labelExperience->SetText(progress.Text());

    if (std::exchange(onOpen, false)) ShowMostPlayedMode();
}

void ProfileMenu::ShowMostPlayedMode()
{
    const std::array toggles{toggleSingle, toggleMulti, toggleStory};
    toggles[int(PlayerPanelStats::MostPlayed(UserStats::All()))]->SetOnSilently(true);
    OnChangedSingle(toggleSingle->IsOn());
    OnChangedMulti(toggleMulti->IsOn());
    OnChangedStory(toggleStory->IsOn());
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

void ProfileMenu::PressButtonTab(std::string_view typeButton)
{
    const bool stats = typeButton == "stats";
    if (!stats && typeButton != "trophies") return;
    if (stats) achievements->contentListTrophies->ScrollToTop();

    const auto show = [this](engine::Node& container, ui::Label& title, bool shown) {
        container.SetActive(shown);
        title.SetColor(shown ? engine::Color::White() : colorTab);
        title.GetNode().Child(0)->SetActive(shown);
    };
    show(*containerPanelStats, *textPlayer, stats);
    show(*containerPanelTrophies, *textTrophies, !stats);
}

void ProfileMenu::CallGetAchievements()
{
    StopListeningToAchievements();
    BrainCloudServices::OnSuccesGetAchievements.Add(this, &ProfileMenu::OnSuccesGetAchievements);
    BrainCloudServices::OnFailGetAchievements.Add(this, &ProfileMenu::OnFailGetAchievements);
    BrainCloudServices::instance->GetAchievements(JsonStringServices::FormatJsonGetAchievements());
}

void ProfileMenu::OnSuccesGetAchievements()
{
    StopListeningToAchievements();
    PopulateAchievements();
}

void ProfileMenu::OnFailGetAchievements(int, const std::string&)
{
    StopListeningToAchievements();
}

void ProfileMenu::StopListeningToAchievements()
{
    BrainCloudServices::OnSuccesGetAchievements.RemoveAll(this);
    BrainCloudServices::OnFailGetAchievements.RemoveAll(this);
}

void ProfileMenu::PopulateAchievements()
{
    achievements->Populate(HandleAchievements::dictTornei, HandleAchievements::dictStory,
                           HandleAchievements::dictTrofei);
}

void ProfileMenu::RemoveAllElements()
{
    achievements->Clear();
}

void ProfileMenu::GoToStore()
{
    const Ref<Menu> store = UI_Manager::ScreenOf(uiManager->GO_StoreMenu);
    if (IsTransitioning() || !store) return;
    store->SetShowDirect(this);
    SwapTo(*store);
}

/*
 * Lets a player choose single player or multiplayer, then go on to the home menu with or without
 * connecting Facebook. Enabling the screen subscribes it to the login event and both toggles, and
 * disabling it removes those subscriptions. Either toggle ends in StorePreference, which saves the
 * choice and passes it to the home menu at once. The play button swaps straight to that menu,
 * while the Facebook button gets there through the user info callbacks.
 */
#include "screens/home/LoginMenu.h"

#include "backend/HandleLogin.h"
#include "economy/analytics/HandleAnalytics.h"
#include "engine/scene/Node.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Toggle.h"
#include "screens/home/HomeMenu.h"
#include "shell/UI_Manager.h"
#include "state/ConstantsApp.h"
#include "state/User.h"
#include "state/UserLocalData.h"

void LoginMenu::CorrectionCanvasScaler()
{
    // Only screens with a ratio below 0.5 shrink the logo: 0.45 gives a narrowness of 0.05 and a
    // scale of 0.945, while 0.5 and above keep it at 1.
    const float narrowness = std::max(0.f, 0.5f - ConstantsApp::RATIO_SCREEN_PORTRAIT);
    rectLogo->GetNode().SetLocalScale(1 - 1.1f * narrowness);
    MatchWideScreen(0.6f);
}

void LoginMenu::OnEnable()
{
    HandleLogin::OnSuccessAttachFB.Add(this, &LoginMenu::OnSuccessAttachFB);
    toggleSingle->SetOn(true);
    // Stores single player as the default when nothing is saved yet. The call is direct because
    // this screen's listeners are added only below, so SetOn does not reach them.
    if (!engine::Settings::Has(UserLocalData::KEY_MOD_GAME_PREF_ON_START)) OnChangedSingle(true);
    toggleSingle->OnValueChanged.Add(this, &LoginMenu::OnChangedSingle);
    toggleMulti->OnValueChanged.Add(this, &LoginMenu::OnChangedMulti);
}

void LoginMenu::OnDisable()
{
    HandleLogin::OnSuccessAttachFB.RemoveAll(this);
    toggleSingle->OnValueChanged.RemoveAll(this);
    toggleMulti->OnValueChanged.RemoveAll(this);
}

// The state needs no look: the toggle that goes on reports after the one that goes off.
void LoginMenu::OnChangedSingle(bool)
{
    StorePreference(HomeMenu::PANEL_SINGLE);
}

void LoginMenu::OnChangedMulti(bool)
{
    StorePreference(HomeMenu::PANEL_MULTIPLAYER);
}

void LoginMenu::StorePreference(int homePanel)
{
    engine::Settings::SetInt(UserLocalData::KEY_MOD_GAME_PREF_ON_START, homePanel);
    uiManager->homeMenu->SetStartingPanel(homePanel);
    uiManager->homeMenu->InitLabelsLangauge();
}

void LoginMenu::PressBtPlay()
{
    if (IsTransitioning()) return;
    if (HomeMenu::PrefersOnline()) HandleAnalytics::PressBtOnlineOnBoarding();
    SwapTo(*uiManager->homeMenu);
}

void LoginMenu::PressBtFacebook()
{
    HandleAnalytics::PressBtFacebook("loginMenu");
    if (HomeMenu::PrefersOnline()) HandleAnalytics::PressBtOnlineOnBoarding();
    StartSocialConnect(true);
}

void LoginMenu::CallbackOnSuccessUserInfo()
{
    uiManager->SetAvatarImage(User::AVATAR_NAME, true);
    uiManager->homeMenu->UpdateUserData();
    EndSocialConnect();
}

void LoginMenu::EndSocialConnect()
{
    // Success and failure both end here, so a failed lookup still leads to the home menu. The
    // overlay closes even if a transition prevents the swap.
    if (!IsTransitioning()) SwapTo(*uiManager->homeMenu);
    CloseWaitOverlay();
}

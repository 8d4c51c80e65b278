#pragma once

#include "engine/render/Color.h"
#include "engine/time/Routine.h"
#include "screens/SocialConnectMenu.h"
#include "screens/profile/PanelStats.h"
#include "state/records/DataMapChangeUserParam.h"

class PlayerTitle;
class ProfileTabs;

namespace engine {
class Animator;
}
namespace ui {
class Button;
class Image;
class InputField;
class Label;
class Slider;
class Toggle;
} // namespace ui

// The player's own profile: header, statistics and achievements, and the changes of avatar, name and social
// account. A new avatar is only pending here; the UI manager saves it when the screen is left by Back.
class ProfileMenu : public SocialConnectMenu {
public:
    template <class T>
    using Ref = engine::Ref<T>;

    static constexpr const char* SOCIAL_AVATAR = "AvatarFB";

    Ref<ui::Image> imgAvatar, imagAvatarFB;
    Ref<ui::Button> btAvatar;
    Ref<PlayerTitle> playerTitle;
    Ref<ui::InputField> ifUsername; // its placeholder shows the current name
    Ref<ui::Label> level, labelExperience, coins, gems, currentTorneo;
    Ref<ui::Slider> fillBarLevel;
    Ref<engine::Node> GO_IfUsername, GO_BtSave, GO_BtFacebook, GO_AvatarFB;
    std::vector<Ref<engine::Node>> editMarks;

    Ref<ProfileTabs> tabs;
    PanelStats panelStats;

    Ref<engine::Node> containerChoiceAvatar;
    Ref<ui::Box> contentListAvatar;
    Ref<ui::Toggle> maleToggle, femaleToggle;
    Ref<engine::Animator> animatorChoiceAvatar, animatorProfile;

    std::string newSelectedAvatar;
    bool onOpen = true; // the next refresh of the header chooses the statistics tab

    static void Build(engine::Node& root);

    void InitLabelsLangauge() override;
    void CorrectionCanvasScaler() override;

    void UpdateUserData();
    // "stats" or "trophies".
    void GoToStore();

    // The avatar (ProfileMenuAvatar.cpp).
    void OpenAvatarChoice();
    void CloseAvatarChoice();
    void PressBtAvatar_No_Premium(const std::string& nameSelected);

    // The name and the social account (ProfileMenuAccount.cpp).
    void OnValueChanged();
    void PressBtSave();
    void PressBtFacebook();

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowWhatCanBeEdited();
    void ShowMostPlayedMode();
    void OnChangedSingle(bool isOn);
    void OnChangedMulti(bool isOn);
    void OnChangedStory(bool isOn);

    void CallGetAchievements();
    void OnSuccesGetAchievements();
    void OnFailGetAchievements(int status, const std::string& error);
    void StopListeningToAchievements();
    void PopulateAchievements();
    void RemoveAllElements();

    void ResetAvatarChoice();
    void HideAvatarChoice();
    void ShowFieldUsername();
    void HideFieldUsername();
    void OnChangedMale(bool isOn);
    void OnChangedFemale(bool isOn);
    engine::Routine Populate(bool male);
    void CreateAvatarThumbNormal(bool male);
    void InstantiateThumbAvatarNormal(const std::string& shortCode, const std::string& path);
    void RemoveAllFromList();
    void DeselectAvatar();
    void FetchProfileImageForUserId(const std::string& userId);

    void SuccessUpdateName(DataMapChangeUserParam changed);
    void FailUpdateName(int status, const std::string& message);
    void EndUpdateName();
    void CallbackOnSuccessUserInfo() override;
    void DeferredCallbackOnSuccessUserInfo();
    void CallbackOnFailUserInfo() override;
};

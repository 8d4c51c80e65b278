#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "state/records/StoreRecords.h"

class UI_Manager;

// One promotion banner: its picture, from the cache or the backend's file store, and where a tap leads.
class BannerAutopromo : public engine::Component {
public:
    static constexpr const char* HOME_POSITION = "homeMenuBanner";
    static constexpr const char* MULTIPLAYER_POSITION = "multiplayerMenuBanner";
    static constexpr const char* STORY_POSITION = "storyMenuBanner";
    static constexpr const char* NONE = "NONE";

    static BannerAutopromo& Build(const engine::Ref<ui::Box>& container);
    void Initialize(const DataBannerAutopromo& record);

private:
    bool BindTap();
    std::string CacheName() const;
    void OnFileInfo(const std::string& reply);
    void LoadImage();
    engine::Routine Download();
    void Show(std::shared_ptr<const engine::Texture> texture);
    void OnEnable() override { LoadImage(); }

    void CallAnalytics() const;
    void OpenExternalLink();
    void GoTo(const engine::Ref<engine::Node>& holder, bool returnsHere);
    void GoToStore();
    void GoToProfile();
    void GoToLeaderboards();
    void GoToMiniGames();
    void GoToFriends();
    void GoToMultiplayer();
    void GoToStory();
    void SuccessUserInfo(const std::string&);
    void FailUserInfo(int, const std::string&);
    void EndUserInfo();
    void ShowStoryError();

    engine::Ref<ui::Image> imgBanner;
    engine::Ref<ui::Button> button;
    engine::Ref<UI_Manager> uiManager;
    DataBannerAutopromo dataBanner;
    std::string imageUrl; // kept until the picture has come, since hiding the screen stops its download
};

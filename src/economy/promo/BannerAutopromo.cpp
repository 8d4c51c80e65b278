/*
 * Shows one promotion picture and sends the player where its type leads. Initialize binds the tap,
 * then shows the cached picture or asks the file store for an address, which OnFileInfo hands to
 * LoadImage and Download. Show is where both sources meet, and it is what makes the button
 * tappable. A tap goes through one of the handlers in BindTap, most of which end in GoTo; the
 * story mode first makes sure that the user's data is recent.
 */
#include "economy/promo/BannerAutopromo.h"

#include "backend/BCConfig.h"
#include "backend/BrainCloudServices.h"
#include "backend/JsonStringServices.h"
#include "economy/analytics/HandleAnalytics.h"
#include "engine/render/Texture.h"
#include "engine/storage/DataFolder.h"
#include "engine/time/Time.h"
#include "engine/ui/Kit.h"
#include "engine/web/Web.h"
#include "platform/backend/BackendClient.h"
#include "platform/device/Device.h"
#include "shell/LangTranslate.h"
#include "shell/UI_Manager.h"
#include "shell/Util.h"
#include "state/ConstantsApp.h"
#include "state/User.h"

#include <spdlog/spdlog.h>

using engine::Bind;
using engine::DataFolder;
using engine::Ref;

BannerAutopromo& BannerAutopromo::Build(const Ref<ui::Box>& container)
{
    const auto button = ui::Pressable(container, "btPromo").Grow();
    const auto picture = ui::Picture(button).Rounded(theme::radius).Hidden();
    button->interactable = button->fadesWhenDisabled = false; // nothing to tap until there is a picture
    BannerAutopromo& banner = button.Node().Add<BannerAutopromo>();
    banner.button = button;
    banner.imgBanner = picture;
    return banner;
}

void BannerAutopromo::Initialize(const DataBannerAutopromo& record)
{
    dataBanner = record;
    uiManager = Util::Get_UI_Manager();
    // The tap comes before the picture: a banner whose type has no handler removes its node
    // without loading anything.
    if (!BindTap()) return GetNode().Destroy();

    // Cached bytes that give no texture fall through to the file store, and the download then
    // writes over them under the same name.
    if (const auto bytes = DataFolder::Read(CacheName()))
        if (auto texture = engine::Texture::FromBytes(*bytes)) return Show(std::move(texture));
    // Without the backend the node stays, with its picture hidden and its button off.
    if (!BCConfig::Available()) return;
    BCConfig::GetBrainCloud().GetFileInfo(
        "/banners/", dataBanner.imgName, Bind(this, &BannerAutopromo::OnFileInfo),
        Bind(this, [this](const platform::CallError&) { GetNode().Destroy(); }));
}

// Picks the handler from the record's type, by exact match. Returns false for an unknown type and
// leaves the button without a listener.
bool BannerAutopromo::BindTap()
{
    using Self = BannerAutopromo;
    static const std::map<std::string, void (Self::*)()> handlers{
        {"EXTERNAL", &Self::OpenExternalLink},   {"STORE", &Self::GoToStore},
        {"PROFILE", &Self::GoToProfile},         {"LEADERBOARDS", &Self::GoToLeaderboards},
        {"MINI_GAMES", &Self::GoToMiniGames},    {"FRIENDS", &Self::GoToFriends},
        {"MULTIPLAYER", &Self::GoToMultiplayer}, {"STORY_MODE", &Self::GoToStory}};
    const auto handler = handlers.find(dataBanner.typeBanner);
    if (handler == handlers.end()) return false;
    button->OnClick.Add(this, handler->second);
    return true;
}

// The data folder refuses a name that would leave it, and the version mark keeps it off the game's own files.
std::string BannerAutopromo::CacheName() const
{
    // Puts the version before the extension: "promo.png" in version "3" becomes "promo_v3.png".
    // Without a dot rfind gives npos, which min turns into the length, so "promo" becomes
    // "promo_v3". A new version therefore misses the old cached picture and is downloaded.
    std::string name = dataBanner.imgName;
    return name.insert(std::min(name.rfind('.'), name.size()), "_v" + dataBanner.version);
}

void BannerAutopromo::OnFileInfo(const std::string& reply)
{
    const Json document = ParseJson(reply);
    imageUrl = JsonView(document)["data"]["fileDetails"]["url"].TextOr();
    LoadImage();
}

// Called when the address arrives and whenever the banner is enabled, since either may come first.
// An empty address means that there is nothing left to fetch, and an inactive banner waits for
// OnEnable.
void BannerAutopromo::LoadImage()
{
    if (!imageUrl.empty() && IsActive()) StartRoutine(Download());
}

engine::Routine BannerAutopromo::Download()
{
    const engine::WebRequest request(imageUrl);
    co_await engine::WaitUntil([&request] { return request.IsDone(); });
    // Cleared only after the wait. A routine stopped earlier leaves the address in place, so
    // OnEnable can start the download again; one that gets here is not repeated.
    imageUrl.clear();
    // Null stands for both a failed request and a body that is no picture, and either removes the
    // banner.
    const auto texture = request.Succeeded() ? engine::Texture::FromBytes(request.Body()) : nullptr;
    if (texture) {
        DataFolder::Write(CacheName(), texture->EncodePng());
        Show(texture);
    } else {
        spdlog::warn("ERRORE CARICAMENTO TEXTURE BANNER {}", request.Error());
        GetNode().Destroy();
    }
}

void BannerAutopromo::Show(std::shared_ptr<const engine::Texture> texture)
{
    // Gives a container that has no height of its own the picture's shape.
    imgBanner->EditLayout().aspect = float(texture->Width()) / float(texture->Height());
    // The move empties `texture`, so its size has to be read before this. A picture of 600 by 200
    // gives an aspect of 3.
    imgBanner->sprite = engine::Sprite::Whole(std::move(texture));
    imgBanner->SetActive(true);
    button->interactable = true;
}

void BannerAutopromo::CallAnalytics() const
{
    HandleAnalytics::PressBannerAutopromo(dataBanner.idPosition, dataBanner.typeBanner);
}

void BannerAutopromo::OpenExternalLink()
{
    // Counted before the link is checked, so a tap on a link with another scheme is counted too,
    // though nothing opens.
    CallAnalytics();
    // The device would open packaged pages too, which are not the backend's to name.
    const std::string& link = dataBanner.externalLinkAND;
    if (link.starts_with("http://") || link.starts_with("https://")) platform::Device::OpenLink(link);
}

// Common path of the taps that lead to a screen. With `returnsHere` the target is given the
// current menu through SetShowDirect before the transition starts.
void BannerAutopromo::GoTo(const Ref<engine::Node>& holder, bool returnsHere)
{
    const Ref<Menu> target = UI_Manager::ScreenOf(holder), current = uiManager->currentMenu;
    // A tap during a transition, without a target or on the screen already showing is dropped
    // before it reaches the analytics.
    if (uiManager->handleTransitions->transitioning || !target || target == current) return;
    CallAnalytics();
    if (returnsHere) target->SetShowDirect(current);
    uiManager->handleTransitions->OpenClose(*target, *current);
}

void BannerAutopromo::GoToStore()
{
    GoTo(uiManager->GO_StoreMenu, true);
}

void BannerAutopromo::GoToProfile()
{
    GoTo(uiManager->GO_ProfileMenu, true);
}

void BannerAutopromo::GoToLeaderboards()
{
    GoTo(uiManager->GO_LeaderboardsTorneoMenu, true);
}

void BannerAutopromo::GoToMiniGames()
{
    GoTo(uiManager->GO_MiniGamesMenu, true);
}

void BannerAutopromo::GoToFriends()
{
    GoTo(uiManager->GO_FriendsMenu, true);
}

void BannerAutopromo::GoToMultiplayer()
{
    GoTo(uiManager->GO_MultiplayerMenu, true);
}

void BannerAutopromo::GoToStory()
{
    if (!BCConfig::Available()) return ShowStoryError();
    // User data no older than the limit, the limit itself included, is used as it is. Older data
    // is asked for again behind the wait overlay, and SuccessUserInfo then finishes the tap.
    if (engine::Time::WallSeconds() - User::LAST_TIMESTAMP <= ConstantsApp::MAX_TIME_FOR_USER_INFO)
        return GoTo(uiManager->GO_StoryChoiceMenu, false);

    uiManager->OpenWaitOverlay();
    BrainCloudServices::OnSuccessUserInfo.Add(this, &BannerAutopromo::SuccessUserInfo);
    BrainCloudServices::OnFailUserInfo.Add(this, &BannerAutopromo::FailUserInfo);
    BrainCloudServices::instance->UserInfoEvent(JsonStringServices::USER_INFO);
}

void BannerAutopromo::SuccessUserInfo(const std::string&)
{
    // Comes before the flag is reset, because closing the overlay may set it again, and GoTo gives
    // up while it is set.
    EndUserInfo();
    uiManager->handleTransitions->transitioning = false; // the overlay's own closing must not hold it up
    GoTo(uiManager->GO_StoryChoiceMenu, false);
}

void BannerAutopromo::FailUserInfo(int, const std::string&)
{
    EndUserInfo();
    ShowStoryError();
}

// Run on both outcomes. Leaving a listener behind would let a later user info reply, asked for
// elsewhere, move the player to another screen.
void BannerAutopromo::EndUserInfo()
{
    BrainCloudServices::OnSuccessUserInfo.RemoveAll(this);
    BrainCloudServices::OnFailUserInfo.RemoveAll(this);
    uiManager->ClosePopUpLoading();
}

void BannerAutopromo::ShowStoryError()
{
    uiManager->CreatePopUpGeneric({Tr("ATTENTION"), Tr("ERROR_CONNECT_STORY_MODE"), Tr("OK"), nullptr},
                                  "Error");
}

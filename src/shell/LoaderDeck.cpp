/*
 * Fills the global deck texture and coordinates from the cache or, failing that, by download. A
 * cached deck goes through `LoadLocalDeck` and `ReadCache`; if it cannot be read, `LoadDeckAssets`
 * asks the backend for a link, `Download` fetches it and `OnLoaded` deciphers and caches it. These
 * steps end on later frames, so they compare their key with the selected deck before going on, and
 * a deck that is no longer wanted is dropped. `Loader` carries progress, cancelling and the
 * unusable cache between them and the screens.
 */
#include "shell/LoaderDeck.h"

#include "backend/BCConfig.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Persistent.h"
#include "engine/storage/DataFolder.h"
#include "engine/web/Web.h"
#include "platform/backend/BackendClient.h"
#include "shell/Loader.h"
#include "shell/Util.h"
#include "state/Globals.h"

#include <spdlog/spdlog.h>

using engine::DataFolder;

namespace {

constexpr const char* fileStoreFolder = "/data/";
constexpr const char* coordinatesKey = "cards"; // every deck has the same layout

std::shared_ptr<const engine::Texture> Decipher(std::string_view text)
{
    // Gives null for text that does not decode, which callers treat as an unusable deck.
    const auto png = Util::DecodeToByte(text);
    return png ? engine::Texture::FromBytes(*png) : nullptr;
}

std::string ReadCached(const std::string& key)
{
    // An absent file reads as empty text, so it takes the same path as a damaged one.
    return DataFolder::Read(Util::EncodeFromString(key)).value_or("");
}

bool IsSelected(const std::string& key)
{
    return key == Globals::SELECTED_DECK;
}

} // namespace

void LoaderDeck::OnCreate()
{
    engine::BecomeKeptInstance(instance, *this);
}

void LoaderDeck::LoadFavouriteDeck()
{
    // Cleared first, so that the earlier deck does not pass for the new one while it loads.
    Globals::DECK_TEXTURE = nullptr;
    // The picture is of no use without its coordinates, so both files must be present for the
    // cache to be tried.
    if (ExistLocalDeck(Globals::SELECTED_DECK) && ExistLocalDeck(coordinatesKey))
        LoadLocalDeck(Globals::SELECTED_DECK);
    else
        LoadDeckAssets(Globals::SELECTED_DECK);
}

bool LoaderDeck::ExistLocalDeck(const std::string& key)
{
    return DataFolder::Has(Util::EncodeFromString(key));
}

void LoaderDeck::SaveTextureDeckEncode(const engine::Texture& texture, const std::string& key)
{
    // Stores the picture as PNG bytes turned into text, the form that `Decipher` reads back. The
    // encoded key is the file's name, as in `ExistLocalDeck` and `ReadCached`.
    if (!DataFolder::Write(Util::EncodeFromString(key), Util::EncodeFromByte(texture.EncodePng())))
        spdlog::warn("INVALID CAST EXCEPTION: OnLoaded()");
}

void LoaderDeck::LoadLocalDeck(const std::string& key)
{
    Loader::errorLoadingLocal = false;
    // Deferred even with no delay, so that `OnSuccessLoadDeck` is not raised inside the caller's
    // call.
    After(0, [this, key] { ReadCache(key); });
}

void LoaderDeck::ReadCache(const std::string& key)
{
    if (!IsSelected(key)) return;
    // Coordinates that cannot be decoded leave the earlier ones in place, which still fit, since
    // the layout is common to the decks.
    if (auto table = Util::DecodeToString(ReadCached(coordinatesKey)); !table.empty())
        Globals::DECK_UV = std::move(table);
    Globals::DECK_TEXTURE = Decipher(ReadCached(key));
    if (Globals::DECK_TEXTURE && !Globals::DECK_UV.empty()) return OnSuccessLoadDeck.Raise();

    spdlog::warn("The cached deck \"{}\" cannot be read", key);
    // Tells `OnLoaded` to overwrite the cached file, which it would otherwise keep because it
    // exists.
    Loader::errorLoadingLocal = true;
    LoadDeckAssets(key);
}

void LoaderDeck::LoadDeckAssets(const std::string& key)
{
    if (!BCConfig::Available()) return;
    const auto found = [this, key](const std::string& text) {
        const Json reply = ParseJson(text);
        const JsonView url = JsonView(reply)["data"]["fileDetails"]["url"];
        // A reply without the link ends the load here. The selection is checked again because it
        // may have changed while the request ran.
        if (url.IsText() && IsSelected(key)) StartRoutine(Download(url.Text(), key));
    };
    const auto failed = [key](const platform::CallError& error) {
        spdlog::warn("No deck \"{}\": {} {} {}", key, error.status, error.reason, error.message);
    };
    BCConfig::GetBrainCloud().GetFileInfo(fileStoreFolder, Util::EncodeFromString(key),
                                          engine::Bind(this, found), failed);
}

// Takes both strings by value, because the routine outlives the call that starts it.
engine::Routine LoaderDeck::Download(std::string url, std::string key)
{
    Loader::progress = 0;
    Loader::cancelDownload = false;
    const engine::WebRequest request(url);
    do {
        co_await engine::NextFrame();
        // Reading the cancel flag also clears it, so that one request to cancel stops one
        // download.
        if (std::exchange(Loader::cancelDownload, false) || !IsSelected(key)) co_return;
        // The cast cuts the fraction off: 0.425 shows as 42 percent.
        Loader::progress = int(request.Progress() * 100);
    } while (!request.IsDone());

    if (request.Succeeded())
        OnLoaded(request.Body(), key);
    else
        spdlog::warn("The deck \"{}\" was not downloaded: {}", key, request.Error());
}

void LoaderDeck::OnLoaded(std::string_view resource, const std::string& key)
{
    Globals::DECK_TEXTURE = Decipher(resource);
    if (!Globals::DECK_TEXTURE) return spdlog::warn("The downloaded deck \"{}\" is no picture", key);
    // Saved before the coordinates are checked, so the picture is kept even when the built-in deck
    // is used below.
    if (!ExistLocalDeck(key) || Loader::errorLoadingLocal) SaveTextureDeckEncode(*Globals::DECK_TEXTURE, key);
    if (!Globals::DECK_UV.empty()) return OnSuccessLoadDeck.Raise();

    // Without coordinates the downloaded picture cannot be used. The packaged picture and
    // coordinates replace it as a pair, and no event is raised.
    Globals::DECK_TEXTURE = Decipher(engine::Resources::LoadText("Cards/cardsFile"));
    Globals::DECK_UV = Util::DecodeToString(engine::Resources::LoadText("Cards/cards_uv"));
}

#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Texture;
}

// Puts the selected deck into `Globals::DECK_TEXTURE`, from the enciphered cache in the data folder or else
// from the backend's file store. A load that fails ends silently, and the table uses the built-in deck.
class LoaderDeck : public engine::Component {
public:
    static inline engine::Ref<LoaderDeck> instance;

    // The texture and its coordinates are both set. Never raised inside a call.
    static inline engine::Event<> OnSuccessLoadDeck;

    void LoadFavouriteDeck();
    void LoadLocalDeck(const std::string& key);
    void LoadDeckAssets(const std::string& key);

    // Takes the enciphered text of a downloaded deck.
    void OnLoaded(std::string_view resource, const std::string& key);

    static bool ExistLocalDeck(const std::string& key);
    static void SaveTextureDeckEncode(const engine::Texture& texture, const std::string& key);

private:
    void OnCreate() override;
    void ReadCache(const std::string& key);
    engine::Routine Download(std::string url, std::string key);
};

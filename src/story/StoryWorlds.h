#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "shell/LangTranslate.h"

#include <string>
#include <string_view>

// What the story's screens share about the worlds and the roads between their scenes.
namespace story {

// What the game itself knows of a world; its cities come from the backend.
struct WorldLook {
    std::string_view id;
    const char* soundtrack;
    float volume;
    const char* trophy; // ends the names of its two trophies
    const char* table;  // null for the usual felt
    const char* frame;  // around its opponents
};

// Null for a world that this game has no map of.
const WorldLook* FindWorldLook(std::string_view idWorld);
const std::string& CurrentWorldId();

// Of a world or a city.
template <class Named>
const std::string& LocalName(const Named& named)
{
    return LangTranslate::IsItalian() ? named.name : named.nameEN;
}

// What a city's star asks of its series: to lose no more than `losses` of its games.
std::string StarCondition(int losses);

// A packaged text without its last line break; empty when there is none.
std::string LoadMessage(const std::string& path);
// An opponent's picture, or the default avatar.
engine::Sprite PortraitOf(const std::string& nameOpponent);

// Has the map open on the city that the player has reached in the current world. The first visit to Europe
// walks there from its first city, which counts as beaten.
void PlaceAvatarAtProgress();
// Makes a world the current one and loads its map shortly after, unless `owner` goes first. False, with
// nothing changed, for a world that the backend has not described.
bool EnterWorld(engine::Component& owner, const std::string& idWorld);
void LoadTable();

} // namespace story

/*
 * Maps card names to rectangles in one shared deck picture and cuts sprites out of it.
 * OfSelectedDeck takes picture and coordinates from Globals, filling in the packaged ones where
 * needed, and stores them there for later calls. Coordinates refer to a fixed atlas size and are
 * scaled to the real texture only when a sprite is asked for.
 */
#include "cardgame/table/CardAtlas.h"

#include "cardgame/rules/Rules.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/text/Strings.h"
#include "shell/Util.h"
#include "state/Globals.h"

#include <algorithm>

using namespace engine;

CardAtlas CardAtlas::OfSelectedDeck()
{
    if (!Globals::DECK_TEXTURE)
        Globals::DECK_TEXTURE = Texture::FromTrustedBytes(
            Util::DecodeToByte(Resources::LoadText("Cards/cardsFile")).value_or(""));
    // An atlas without a picture serves here just to test the text. If the back or one card is
    // missing, the whole text is replaced, not merged.
    if (!CardAtlas(nullptr, Globals::DECK_UV).IsComplete())
        Globals::DECK_UV = Util::DecodeToString(Resources::LoadText("Cards/cards_uv"));
    return {Globals::DECK_TEXTURE, Globals::DECK_UV};
}

CardAtlas::CardAtlas(std::shared_ptr<const Texture> texture, std::string_view uv)
    : texture(std::move(texture))
{
    for (const std::string& line : Split(uv, '\n')) {
        const std::vector<std::string> sides = Split(line, '=');
        const std::vector<std::string> numbers = Split(sides.size() == 2 ? Trim(sides[1]) : "", ' ');
        if (numbers.size() < 4) continue;
        const auto at = [&](int index) { return float(ParseNumber<int>(numbers[index]).value_or(0)); };
        const Rect rect{at(0), at(1), at(2), at(3)};
        // A rectangle must lie wholly inside the atlas: "2000 0 100 100" would end at 2100, past
        // 2048, and is dropped, which leaves the atlas incomplete.
        if (!rect.IsEmpty() && rect.Intersection({0, 0, ATLAS_WIDTH, ATLAS_HEIGHT}) == rect)
            rectsSprite.emplace(Trim(sides[0]), rect);
    }
}

bool CardAtlas::IsComplete() const
{
    return rectsSprite.contains(backName) &&
           std::ranges::all_of(Rules::AllCards(),
                               [this](const std::string& card) { return rectsSprite.contains(card); });
}

Sprite CardAtlas::SpriteOf(const std::string& name) const
{
    const auto entry = rectsSprite.find(name);
    if (!texture || entry == rectsSprite.end()) return {};
    const Rect& rect = entry->second;
    // A picture of another size still fits: at 4096 by 2048 the scale is 2, so x = 100 becomes
    // 200.
    const Vec2 scale = Vec2(texture->Width(), texture->Height()) / Vec2(ATLAS_WIDTH, ATLAS_HEIGHT);
    return {texture, {rect.x * scale.x, rect.y * scale.y, rect.w * scale.x, rect.h * scale.y}};
}

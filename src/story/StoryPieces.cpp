/*
 * Builds the small visual parts that the story's views share: rows of stars, a prize in front of
 * its rays and the currency counters. Stars start hidden and unwon, and the returned handles are
 * what ShowStars later switches on and fills.
 */
#include "story/StoryPieces.h"

#include "engine/render/Sprite.h"
#include "state/User.h"

namespace story {

StarImages StarsIn(ui::Parent row, int count, float size)
{
    row->surface = {
        .top = theme::ivory, .radius = theme::round, .border = theme::walnutLight, .borderWidth = 1};
    StarImages stars;
    for (int i = 0; i < count; ++i) stars.push_back(ui::Picture(row, starMissing).Size(size).Hidden());
    return stars;
}

void ShowStars(const StarImages& stars, int won)
{
    for (const auto& star : stars) {
        star->SetActive(true);
        // The count runs on below zero, so with three stars and won = 2 the tests see 2, 1 and 0:
        // two won stars, then a missing one.
        star->sprite = engine::LoadSprite(won-- > 0 ? starWon : starMissing);
    }
}

ui::Piece<ui::Image> PrizePicture(ui::Parent column, std::string_view path, float size)
{
    constexpr float raysScale = 1.6f;
    // The height follows the picture and not the rays: for size 100 the rays measure 160.
    const auto stage = ui::Stack(column).Height(size + theme::gap);
    ui::Picture(stage, "Items/rays").Size(size * raysScale).Anchor(ui::anchor::Center);
    return ui::Picture(stage, path).Size(size);
}

Currencies Currencies::Build(ui::Parent row)
{
    using enum BarCoins::TYPE_COINS;
    return {BarCoins::Build(row, COINS), BarCoins::Build(row, GEMS), BarCoins::Build(row, HEARTS)};
}

void Currencies::ShowBalances() const
{
    barCoins->SetTextCoins(USER_COINS::BALANCE);
    barGems->SetTextCoins(USER_GEMS::BALANCE);
    barHearts->SetTextCoins(User::HEARTS);
}

} // namespace story

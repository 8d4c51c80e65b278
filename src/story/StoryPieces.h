#pragma once

#include "engine/ui/Kit.h"
#include "shell/widgets/BarCoins.h"

#include <string_view>
#include <vector>

// What several of the story's views are made of.
namespace story {

using StarImages = std::vector<engine::Ref<ui::Image>>;

constexpr const char* starWon = "Items/star";
constexpr const char* starMissing = "Items/star_empty";

// Adds `count` hidden stars to a row, on a light ground that shows the missing ones.
StarImages StarsIn(ui::Parent row, int count, float size);
// Shows them all, the first `won` as won.
void ShowStars(const StarImages& stars, int won);

// A picture before a burst of light; gives the picture.
ui::Piece<ui::Image> PrizePicture(ui::Parent column, std::string_view path, float size);

// The counters of coins, gems and hearts.
struct Currencies {
    engine::Ref<BarCoins> barCoins, barGems, barHearts;

    static Currencies Build(ui::Parent row);
    void ShowBalances() const;
};

} // namespace story

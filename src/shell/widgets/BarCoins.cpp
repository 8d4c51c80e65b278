/*
 * Builds the pill with a currency's picture and amount, which reads "0" until `SetTextCoins`
 * replaces it.
 */
#include "shell/widgets/BarCoins.h"

#include "engine/ui/Kit.h"
#include "shell/Util.h"

BarCoins& BarCoins::Build(ui::Parent parent, TYPE_COINS type)
{
    const auto pill = ui::Row(parent, theme::gapTiny).Name("barCoins").Surface(theme::pill);
    pill.Height(34)
        .MinWidth(72)
        .MaxWidth(132)
        .Padding({theme::gapTiny, 0, theme::gap, 0})
        .Justify(ui::Justify::Spread);
    ui::Picture(pill, PictureOf(type)).Size(28);

    BarCoins& bar = pill.Node().Add<BarCoins>();
    bar.typeCoins = type;
    bar.textCoins = ui::Text(pill, theme::number, "0").FontSize(17).OneLine();
    return bar;
}

const char* BarCoins::PictureOf(TYPE_COINS type)
{
    // Indexed by the enum's value, so the order must follow `TYPE_COINS`: `GEMS` is 1 and gives
    // "Items/gem". A value beyond the table makes `at` throw.
    constexpr std::array paths{"Items/coin", "Items/gem", "Items/heart"};
    return paths.at(std::size_t(type));
}

void BarCoins::SetTextCoins(int coins)
{
    textCoins->SetText(Util::ConvertCoinsIntToString(coins));
}

#pragma once

#include "engine/ui/Label.h"

// A currency's picture and amount on a pill, as the top bars show them.
class BarCoins : public engine::Component {
public:
    enum class TYPE_COINS { COINS, GEMS, HEARTS };

    TYPE_COINS typeCoins = TYPE_COINS::COINS;
    engine::Ref<ui::Label> textCoins;

    static BarCoins& Build(const engine::Ref<ui::Box>& parent, TYPE_COINS type);

    // The resource path of a currency's picture.
    static const char* PictureOf(TYPE_COINS type);

    void SetTextCoins(int coins);
};

#pragma once

#include "engine/ui/Kit.h"
#include "state/model/TypedRecords.h"

#include <string>

// One opponent of a city: beaten, current or locked, with the star and the reward. Choosing it makes it the
// player's current opponent.
class RowFoeStory : public engine::Component {
public:
    struct Foe {
        std::string nameOpponent;
        int indexOpponent = 0; // within the city; the boss is the last
        bool isBoss = false, bossIsNotAnim = false;
        bool isSelect = false, isDefeated = false, hasStar = false;
        Tessavo::Parser::General::Reward reward;
    };

    static inline engine::Event<bool, bool, int> OnPressed; // (bossSelect, isDefeated, indexOpponent)
    static inline engine::Event<> OnPressedFail;

    engine::Ref<ui::Box> GO_Select, GO_AvatarFoe, marker, lockObj, portrait;
    engine::Ref<ui::Box> containerCurrency, containerCoins, containerGems;
    engine::Ref<ui::Label> nameFoe, textCoins, textGems;
    engine::Ref<ui::Image> imgFoe, imgCornice, imgStar;

    static RowFoeStory& Build(ui::Parent column, std::string name, bool forBoss);

    // A selected row announces itself inside the call.
    void Initialize(const std::string& idWorld, Foe newFoe, int numTotSubBoss);
    void PressButtonRow();
    void SetDefetaed();
    void Select() { GO_Select->SetActive(true); }
    void Deselect();

private:
    Foe foe;
    bool isLast = false; // the opponent that the player has reached
};

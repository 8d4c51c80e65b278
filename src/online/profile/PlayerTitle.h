#pragma once

#include "engine/ui/Kit.h"

class JsonView;

// The title under a player's name: the trophy of a tournament tier with the number of wins, or the default
// title.
class PlayerTitle : public engine::Component {
public:
    int count = 0;
    engine::Ref<ui::Label> title, nWin;
    engine::Ref<ui::Box> goTrophy;
    engine::Ref<ui::Image> imgTrophy;

    static PlayerTitle& Build(ui::Parent parent, ui::Justify justify = ui::Justify::Start);

    // From a title record, which may be absent. `sizeX` is the font size of the "x" before the count.
    void SetElement(const JsonView& userTitleObject, int sizeX);
    void SetElement(const std::string& tCode, std::string text, int wins, int sizeX);
};

#pragma once

#include "shell/menu/PopUp.h"

class StoreShelf;
struct DataPopUpStore;

namespace ui {
class Label;
}

// The store as a pop-up, with only the categories that its payload names.
class PopUpStore : public PopUp {
public:
    static void Build(engine::Node& root);

private:
    void OnStart() override;
    void PopulateList(const DataPopUpStore& data);
    void OnUpgradeBought();

    engine::Ref<ui::Label> title;
    engine::Ref<StoreShelf> shelf;
};

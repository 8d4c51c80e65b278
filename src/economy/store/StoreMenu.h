#pragma once

#include "shell/menu/Menu.h"

class StoreShelf;

// The store as a screen. Each opening refreshes the player, and then lays the whole catalogue out.
class StoreMenu : public Menu {
public:
    static void Build(engine::Node& root);
    void CorrectionCanvasScaler() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void SuccessUserInfo(const std::string&);
    void FailUserInfo(int, const std::string&);
    void EndUserInfo();
    void PopulateList();
    void ShowStoreError();
    void LeaveAfterError();

    engine::Ref<StoreShelf> shelf;
};

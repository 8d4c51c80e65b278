#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/ui/Kit.h"
#include "state/records/StoreRecords.h"

class UI_Manager;

// The list that the store's screen and its pop-up share: it lays sections of the catalogue out, and takes a
// purchase from the tap to its message.
class StoreShelf : public engine::Component {
public:
    static constexpr const char* TournamentUpgrade = "tournament_upgrade_briscola";

    // Just before the message about a bought upgrade.
    engine::Event<> OnUpgradeBought;

    static StoreShelf& Build(const ui::Piece<ui::ScrollView>& list);
    // The code of the tier that an upgrade leads to; empty when there is none.
    static std::string NextTorneo();

    void AddSection(const DataContainerStoreProducts& container);
    void Clear();
    void BuyVirtualProduct(const std::string& productId);

private:
    using Ids = std::vector<std::string>;

    engine::Ref<ui::Box> AddCategory(const std::string& title);
    std::vector<DataStoreProduct> ProductsOf(const Ids& itemsOrder);
    void AddProductsToCategorySingle(const Ids& itemsOrder, ui::Parent parent);
    void AddProductsToCategoryRow(const Ids& itemsOrder, ui::Parent parent);
    void AddProductRow(const Ids& itemsOrder, ui::Parent parent);

    void SuccessBuy(const std::string& idProduct);
    void FailBuy(int status, const std::string& message, const std::string& idProduct);
    void SuccessUserInfo(const std::string& idProduct);
    void FailUserInfo(int, const std::string&) { EndPurchase(); }
    void StopListening();
    void EndPurchase();

    engine::Ref<ui::Box> contentList;
    engine::Ref<UI_Manager> uiRoot;
    engine::Ref<engine::AudioSource> audioSource;
};

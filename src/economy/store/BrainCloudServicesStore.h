#pragma once

#include "backend/BrainCloudServicesGeneral.h"
#include "state/records/StoreRecords.h"

// The store's requests. A purchase changes the balances on the backend only: refresh the user info after it.
class BrainCloudServicesStore : public BrainCloudServicesGeneral {
public:
    using Text = const std::string&;
    using Products = const std::vector<DataStoreProduct>&;

    static inline engine::Ref<BrainCloudServicesStore> instance;

    // The failure's status is `ErrorCodes::INSUFFICIENT_FUND` when the player is too poor.
    void BuyVirtualProductEvent(Text idProduct, int quantity);
    static inline engine::Event<Text> OnSuccessBuyVirtualProduct;
    static inline engine::Event<int, Text, Text> OnFailBuyVirtualProduct; // status, message, product

    // Reads a catalogue without touching `StoreCatalog`.
    void ProductsEvent(Text scriptData);
    static inline engine::Event<Products, Products> OnSuccessLoadProducts; // real, virtual
    static inline FailEvent OnFailLoadProducts;

private:
    void OnCreate() override;
};

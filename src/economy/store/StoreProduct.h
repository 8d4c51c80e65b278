#pragma once

#include "engine/ui/Kit.h"
#include "state/records/StoreRecords.h"

// What every tile and row of the store has: its own copy of the product, with the buy action of the list that
// it is in, a price button and a picture.
class StoreProduct : public engine::Component {
public:
    void BuyProduct();

protected:
    // The button is named "btBuy_" and the product's id.
    void AddBuyButton(ui::Parent parent, bool saysPurchase);
    // From the cache, or else by a download, which is cached once it is complete.
    void LoadPicture();

    DataStoreProduct data;
    engine::Ref<ui::Image> productImg;

private:
    std::string CacheName() const { return data.idProduct + "_version_" + data.version; }
    engine::Routine Download();
};

// A tile of a "categorySingle" section.
class SingleStoreProduct : public StoreProduct {
public:
    void Initialize(const DataStoreProduct& product);
};

// A row of a "categoryRow" section, or a "productRow".
class RowStoreProduct : public StoreProduct {
public:
    void Initialize(const DataStoreProduct& product);

protected:
    void FillRow(std::string productName);
};

// The row of the tournament upgrade, with the name and the trophy of the tier `tCode` that it leads to.
class RowStoreProductTorneo : public RowStoreProduct {
public:
    void Initialize(const DataStoreProduct& product, const std::string& tCode);
};

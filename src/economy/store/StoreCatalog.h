#pragma once

#include "engine/core/Json.h"
#include "state/records/StoreRecords.h"

#include <map>

// What the store sells and how it is laid out, built once a run from the first user data.
class StoreCatalog {
public:
    using Products = std::map<std::string, DataStoreProduct>; // by product id

    static inline bool isInitialized = false;
    static inline Json STORE_RESPONSE, STORE_CONFIG; // of the latest reply; null when it had none
    // Nothing is sold for money, so the first is empty; but the store opens only when both are there.
    static inline std::optional<Products> realProductsDict, virtualProductsDict;
    static inline std::vector<DataContainerStoreProducts> dataContainerStore;

    static void Initialize();
    static void ParseStoreResponse();
    static void ParseStoreConfig();

    static bool IsAvailable() { return realProductsDict && virtualProductsDict; }
    // Null when there is none.
    static const DataStoreProduct* FindProduct(const std::string& id);
    // The products of a list, but for those that cannot be read.
    static std::vector<DataStoreProduct> ReadProducts(const JsonView& list);
};

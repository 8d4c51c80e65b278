/*
 * Turns the stored replies into a dictionary of products and a list of sections, which the store's
 * menus and shelf then read. Entries that cannot be read are logged and left out, so one bad entry
 * does not cost the rest.
 */
#include "economy/store/StoreCatalog.h"

#include <spdlog/spdlog.h>

void StoreCatalog::Initialize()
{
    // The flag is set before the parsing, so a second call does nothing even when the first found
    // no data.
    if (std::exchange(isInitialized, true)) return;
    ParseStoreResponse();
    ParseStoreConfig();
}

void StoreCatalog::ParseStoreResponse()
{
    const JsonView data = JsonView(STORE_RESPONSE)["data"];
    if (data["real"]) realProductsDict.emplace();
    if (!data["virtual"]) return;
    virtualProductsDict.emplace();
    // `emplace` keeps the first product when an id occurs twice.
    for (const DataStoreProduct& product : ReadProducts(data["virtual"]))
        virtualProductsDict->emplace(product.idProduct, product);
}

void StoreCatalog::ParseStoreConfig()
{
    dataContainerStore.clear();
    for (const JsonView& container : JsonView(STORE_CONFIG).Items()) {
        try {
            dataContainerStore.emplace_back(container);
        } catch (const JsonError& error) {
            spdlog::warn("Skipping a section of the store: {}", error.what());
        }
    }
}

const DataStoreProduct* StoreCatalog::FindProduct(const std::string& id)
{
    // The pointer leads into the dictionary and is valid only until that is built anew.
    return virtualProductsDict && virtualProductsDict->contains(id) ? &virtualProductsDict->at(id) : nullptr;
}

std::vector<DataStoreProduct> StoreCatalog::ReadProducts(const JsonView& list)
{
    std::vector<DataStoreProduct> products;
    for (const JsonView& product : list.Items()) {
        try {
            products.emplace_back(DataStoreProduct::Kind::Virtual, product);
        } catch (const JsonError& error) {
            spdlog::warn("Skipping a product of the store: {}", error.what());
        }
    }
    return products;
}

/*
 * Fills the records of the store and of the prize wheel from JSON, taking titles and purchase
 * messages in the current language. Each constructor reads one object and keeps no reference to
 * it.
 */
#include "state/records/StoreRecords.h"

#include "engine/core/Json.h"
#include "shell/LangTranslate.h"
#include "state/ConstantsApp.h"

#include <spdlog/spdlog.h>

DataStoreProduct::DataStoreProduct(Kind kind, const JsonView& dict)
    : typeProduct(kind), idProduct(dict["defId"].Text()), category(dict["category"].Text()),
      description(dict["desc"].TextOr()), imgUrl(dict["image"].TextOr()), version(dict["version"].Text()),
      type(dict["type"].Text())
{
    // Coins win when both prices are given. Without coins the currency is taken to be gems, and
    // the next line then requires that price.
    priceCurrency = dict["buyPrice"][ConstantsApp::COINS] ? ConstantsApp::COINS : ConstantsApp::GEMS;
    price = dict["buyPrice"][priceCurrency].Text();
    const JsonView texts = dict["meta"].Object()[LangTranslate::LanguagePrefix];
    title = texts["title"].TextOr();
    messagePurchased = texts["popup"].TextOr();
}

DataContainerStoreProducts::DataContainerStoreProducts(const JsonView& dictObj)
    : typeView(dictObj["typeView"].Text()), categoryId(dictObj["categoryId"].TextOr()),
      title(dictObj["langs"][LangTranslate::LanguagePrefix].TextOr())
{
    // A list gives its ids in order; otherwise a lone productId becomes a list of one, and with
    // neither the list stays empty.
    if (dictObj["itemsOrder"].IsList())
        for (const JsonView& id : dictObj["itemsOrder"].Items()) itemsOrder.push_back(id.Text());
    else if (dictObj["productId"])
        itemsOrder.push_back(dictObj["productId"].Text());
}

void DataBannerAutopromo::Log() const
{
    spdlog::debug("idPosition: {}", idPosition);
    spdlog::debug("imgName: {}", imgName);
    spdlog::debug("typeBanner: {}", typeBanner);
    spdlog::debug("externalLinkAND: {}", externalLinkAND);
    spdlog::debug("externalLinkIOS: {}", externalLinkIOS);
    spdlog::debug("version: {}", version);
}

DataWheelPrize::DataWheelPrize(const JsonView& obj)
{
    for (const char* prize : {ConstantsApp::GEMS, ConstantsApp::COINS, ConstantsApp::HEARTS}) {
        // The first key found wins, in the order gems, coins, hearts: coins 50 with hearts 1 gives
        // coins 50.
        if (!obj[prize]) continue;
        idPrize = prize;
        value = obj[prize].Int();
        return;
    }
}

#pragma once

#include <functional>
#include <string>
#include <vector>

class JsonView;

// The constructors that read JSON throw `JsonError` when a required key is missing.

// A product that is bought with coins or gems.
struct DataStoreProduct {
    enum class Kind { Virtual };

    Kind typeProduct = Kind::Virtual;
    std::string idProduct;
    std::string category;
    std::string description;
    std::string imgUrl;
    std::string version;
    std::string price;
    std::string priceCurrency;
    std::string promo;
    std::string type;
    std::string title;
    std::string messagePurchased;
    std::function<void(std::string idProduct)> actionBuyProduct;

    DataStoreProduct() = default;
    DataStoreProduct(Kind kind, const JsonView& dict);

    void AddAction(decltype(actionBuyProduct) action) { actionBuyProduct = std::move(action); }
};

// One section of the store screen.
struct DataContainerStoreProducts {
    static constexpr const char* CATEGORY_ROW = "categoryRow";
    static constexpr const char* CATEGORY_SINGLE = "categorySingle";
    static constexpr const char* PRODUCT_ROW = "productRow";
    static constexpr const char* CATEGORY_PREMIUM = "categoryPremium";

    std::string typeView;
    std::string categoryId;
    std::string title;
    std::vector<std::string> itemsOrder; // product ids; empty when the section names none

    explicit DataContainerStoreProducts(const JsonView& dictObj);
};

// One of the game's own promotion banners.
struct DataBannerAutopromo {
    std::string idPosition;
    std::string imgName;
    std::string typeBanner;
    std::string externalLinkAND;
    std::string externalLinkIOS;
    std::string version;

    void Log() const;
};

// One slice of the prize wheel; empty when it names no known prize.
struct DataWheelPrize {
    std::string idPrize;
    int value = 0;

    DataWheelPrize() = default;
    explicit DataWheelPrize(const JsonView& obj);
};

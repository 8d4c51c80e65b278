/*
 * Sends shop and prize requests for one player and judges them by how her coins, gems and hearts
 * move. `known` keeps the balances last seen; Gain() reads them anew, returns just the kinds that
 * moved and makes the new reading the base for its next call. Each expectation on Gain() therefore
 * covers the requests made since the one before it, including those whose replies are ignored.
 */
#include "support/TestBackend.h"

#include <gmock/gmock.h>

namespace {

struct Economy : testing::Test, TestBackend {
    using Amounts = std::map<std::string, int>;

    Amounts Holdings()
    {
        const Json data = UserData(anna);
        return {{"coins", data["currency"]["coins"]["balance"]},
                {"gems", data["currency"]["gems"]["balance"]},
                {"hearts", data["statistics"]["hearts"]}};
    }

    // What the holdings have changed by since this was last asked.
    Amounts Gain()
    {
        Amounts gain;
        // The exchange has stored the new reading by the time the body runs, while the loop walks
        // the old one. With 500 coins before and 200 now, `gain` gets coins -300. Unchanged kinds
        // are left out, so no change at all equals an empty map.
        for (const auto& [kind, before] : std::exchange(known, Holdings()))
            if (known[kind] != before) gain[kind] = known[kind] - before;
        return gain;
    }

    Json Buy(const std::string& product, int quantity = 1)
    {
        return Call(anna.token, "purchase", {{"defId", product}, {"quantity", quantity}});
    }

    Player anna = LogIn("anna");
    // Has to stay below `anna`: members are initialised in the order of declaration, and
    // Holdings() reads her data.
    Amounts known = Holdings();
};

TEST_F(Economy, APurchaseIsWholeOrNothing)
{
    // Two hearts cost 300 coins below, so four would cost 600. The order is refused as a whole,
    // not filled in part, and one Gain() covers all three refusals.
    EXPECT_EQ(Buy("hearts_1", 4)["reason_code"], 40385);
    EXPECT_EQ(Buy("hearts_1", -1)["status"], 400);
    EXPECT_EQ(Buy("nothing")["status"], 400);
    EXPECT_EQ(Gain(), Amounts());
    EXPECT_EQ(Buy("hearts_1", 2)["data"]["postProcess"], "ok");
    EXPECT_EQ(Gain(), Amounts({{"coins", -300}, {"hearts", 2}}));
}

TEST_F(Economy, TheWheelPaysItsOwnPrizeOnce)
{
    const Json spin = Request(anna, "spinwheel", {{"apply", true}})["data"];
    const Json prize = spin["wheelRewards"].at(spin["wheelIndex"].get<int>());
    EXPECT_EQ(Request(anna, "wheelreward", {{"rewards", {{"gems", 999}}}})["status"], 400);
    EXPECT_EQ(Gain(), Amounts());
    // The same claim goes out twice and is paid the first time only. The false claim of 999 gems
    // before it has not used up the spin.
    for (const int status : {200, 400})
        EXPECT_EQ(Request(anna, "wheelreward", {{"rewards", prize}})["status"], status);
    EXPECT_EQ(Gain(), prize.get<Amounts>());
}

TEST_F(Economy, TheCoinDropPaysOnlyASlotOfTheBoard)
{
    // Only the last pair pays. An amount of 150 is accepted for coins but not for gems, so the two
    // values count together.
    for (const auto& [currency, amount] : {std::pair("Gems", "150"), {"None", "0"}, {"Coins", "150"}})
        Request(anna, "coindropreward", {{"currency", currency}, {"amount", amount}});
    EXPECT_EQ(Gain(), Amounts({{"coins", 150}}));
}

TEST_F(Economy, AWinIsDoubledOnce)
{
    EXPECT_EQ(Request(anna, "doubleReward")["status"], 400);
    Score(anna, true);
    // Resets the base as well, so that the Gain() at the end holds the doubling alone. A second
    // doubling would show there as twice `win`.
    const Amounts win = Gain();
    EXPECT_EQ(Request(anna, "doubleReward")["data"].get<Amounts>(), win);
    Request(anna, "doubleReward");
    EXPECT_EQ(Gain(), win);
}

TEST_F(Economy, TheShopListsItsProductsAndEveryPictureCanBeFetched)
{
    std::set<std::string> products, listed;
    for (const Json& product : anna.data["store"]["data"]["virtual"]) {
        products.insert(product["defId"]);
        EXPECT_TRUE(backend->FilePath(product["image"].get<std::string>().substr(std::strlen("/files/"))))
            << product["image"];
    }
    // Merging all containers into one set makes the comparison work both ways: it fails for a
    // product that no container lists and for a listed id that is not on sale.
    for (const Json& container : anna.data["configs"]["StoreConfig"])
        listed.merge(container["itemsOrder"].get<std::set<std::string>>());
    EXPECT_EQ(listed, products);

    for (const Json& languages : anna.data["configs"]["MainBannerConfig"]["banners"])
        for (const Json& banner : languages)
            EXPECT_EQ(Call(anna.token, "fileInfo",
                           {{"folder", "/banners/"}, {"name", banner["imgName"]}})["status"],
                      200)
                << banner;
}

TEST_F(Economy, OnlyTheLoginRestartsTheCountOfInterstitials)
{
    // The counter comes with the login data and is absent when the same configuration is read
    // again later.
    EXPECT_TRUE(anna.data["configs"]["AdMobConfig"].contains("START_COUNTER_INTERSTITIAL"));
    EXPECT_FALSE(UserData(anna)["configs"]["AdMobConfig"].contains("START_COUNTER_INTERSTITIAL"));
}

} // namespace

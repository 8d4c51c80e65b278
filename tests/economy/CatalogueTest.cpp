/*
 * Tests what the store and the promotion banners make of the data they get. The Economy cases
 * start a game at the home screen and drive it by button names, while the StoreCatalog cases run
 * without a game, on static members or on the packaged JSON. The catalogue's input is static too,
 * so it has to be set before Initialize is called.
 */
#include "driver/ChildProcess.h"
#include "economy/EconomyFixture.h"
#include "economy/promo/BannerAutopromoManager.h"
#include "economy/store/StoreCatalog.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/ui/Kit.h"
#include "screens/home/HomeMenu.h"
#include "shell/Util.h"

using engine::DataFolder;

TEST_F(Economy, APromotionIsCachedByVersionAndOpensOnlyWebLinks)
{
    StartAtHome();
    std::vector<std::string> opened;
    platform::Device::Get().OnOpenLink.Add(&listener,
                                           [&](const std::string& link) { opened.push_back(link); });
    // Empties the container and replaces the banner's entry before asking for it, so the child
    // count returned belongs to this call alone.
    const auto place = [&](std::string image, std::string type, std::string link, std::string version) {
        const auto container = Manager().homeMenu->containerAutopromo;
        container->GetNode().DestroyChildren();
        game->Wait(0.1);
        BannerAutopromoManager::dictDataBanner["homeMenuBanner"] = {"homeMenuBanner", image, type, link, "",
                                                                    version};
        // Two requests for one container must still leave a single banner, which is why the good
        // cases below expect 1 and not 2.
        for (int i = 0; i < 2; ++i)
            Manager().bannerManager->CreateBannerAutopromo("homeMenuBanner", container);
        game->Wait(0.5);
        return container->GetNode().ChildCount();
    };

    EXPECT_EQ(place("absent.png", "STORE", "", "3"), 0);
    EXPECT_FALSE(DataFolder::Has("absent_v3.png"));
    EXPECT_EQ(place("store_en.png", "UNKNOWN", "", "3"), 0);
    EXPECT_EQ(place("store_en.png", "EXTERNAL", "resource:Legal/terms", "3"), 1);
    // The version goes in front of the extension, so store_en.png at version 3 is kept as
    // store_en_v3.png.
    EXPECT_TRUE(DataFolder::Has("store_en_v3.png"));
    // This link is not a web link. Had the tap raised OnOpenLink, the list checked below would
    // hold two entries.
    Press({"btPromo"});

    // store_en_v3.png is in the data folder by now, so the banner must still appear and take a tap
    // after this.
    game->Run("link off");
    place("store_en.png", "EXTERNAL", "https://example.org/", "3");
    Press({"btPromo"});
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/"));
    game->Run("link on");

    place("store_en.png", "STORE", "", "3");
    Press({"btPromo"});
    EXPECT_THAT(OpenMenus(), testing::ElementsAre("StoreMenu"));
}

// A backend on another host names its files by their path there.
TEST_F(Economy, TheStoreShowsThePicturesOfABackendElsewhere)
{
    const TemporaryFolder serverData;
    // serverData is declared before the process so that it is destroyed after it. Port 0 lets the
    // system pick a free port.
    ChildProcess server("briscola-server", {"--listen", "127.0.0.1:0", "--data-dir", serverData.Path()});
    // The first line the server prints is used as its address, so reading it also waits until the
    // server has one to give.
    StartAtHome({.server = server.ReadLine().value()});
    Press({"btStore"});
    game->WaitUntil("the pictures", [] { return DataFolder::Has("hearts_3_version_1.png"); });
}

TEST_F(Economy, TheUpgradeNamesTheNewTierAndIsNotOfferedAtTheTop)
{
    StartAtHome();
    // Forty rewards of 2 gems put 80 gems on top of the starting balance before the purchases
    // begin.
    for (int i = 0; i < 40; ++i)
        BrainCloudServices::instance->CoinDropRewardEvent(
            JsonStringServices::FormatJsonCoinDropReward("Gems", "2"));
    const auto openStore = [&] {
        Press({"btStore"});
        game->Run("key pagedown");
        game->Wait(1);
    };
    // Each round must name the tier just bought and then leave the store, so that the next round
    // opens it afresh with the new tier.
    for (const char* tier : {"REGIONAL", "NATIONAL"}) {
        openStore();
        Press({"btBuy_tournament_upgrade_briscola"});
        EXPECT_TRUE(game->HasText(tier));
        Press({"btOk", "btBack"});
    }
    openStore();
    // Finding a gems product shows that the page is there. Without this check, an empty screen
    // would also pass the next one.
    EXPECT_TRUE(game->HasControl("btBuy_gems_1"));
    EXPECT_FALSE(game->HasText("Tournaments"));
}

// A price is an amount of coins or gems like any other.
TEST_F(Economy, PricesAreWrittenAsEveryAmount)
{
    StartAtHome();
    Press({"btStore"});
    game->Run("key pagedown");
    game->Wait(1);
    EXPECT_TRUE(game->HasText("1.350"));
    // The bare number is ruled out as well, so one correctly written price cannot hide another
    // that lacks the separator.
    EXPECT_FALSE(game->HasText("1350"));
}

TEST(StoreCatalog, SkipsWhatItCannotReadAndIsBuiltOnce)
{
    // "broken" has nothing but its defId and must be skipped, while "a" has enough to be read. Its
    // price of 3 is a number here and comes out as the text "3".
    StoreCatalog::STORE_RESPONSE = ParseJson(R"({"data": {"virtual": [{"defId": "broken"},
        {"defId": "a", "category": "coins", "version": 1, "type": "B", "buyPrice": {"gems": 3}, "meta": {}}]}})");
    StoreCatalog::STORE_CONFIG = ParseJson(R"([{"categoryId": "untyped"}, {"typeView": "productRow"}])");
    StoreCatalog::Initialize();
    // The "real" list is added only after the first Initialize. If the second call built the
    // catalogue again it would see the list, so IsAvailable() staying false shows that it did not.
    StoreCatalog::STORE_RESPONSE["data"]["real"] = Json::array();
    StoreCatalog::Initialize();

    EXPECT_FALSE(StoreCatalog::IsAvailable());
    EXPECT_FALSE(StoreCatalog::FindProduct("broken"));
    ASSERT_TRUE(StoreCatalog::FindProduct("a"));
    EXPECT_EQ(StoreCatalog::FindProduct("a")->price, "3");
    ASSERT_EQ(StoreCatalog::dataContainerStore.size(), 1u);
    EXPECT_TRUE(StoreCatalog::dataContainerStore[0].itemsOrder.empty());
}

// The packaged products name their rewards in each language as every screen writes an amount.
TEST(StoreCatalog, TheProductsWriteTheirAmountsAsTheScreensDo)
{
    const Json store =
        ParseJson(engine::ReadFile(engine::Resources::InstalledFolder() / "backend/store.json").value());
    int amounts = 0;
    for (const Json& product : store["virtual"])
        for (const Json& amount : product["meta"]["rewards"])
            for (const char* language : {"it", "en"})
                for (const char* text : {"title", "popup"}) {
                    // product is const, so operator[] cannot add a missing key. Each product needs
                    // a title and a popup in both languages, and one reward therefore makes four
                    // checks.
                    const std::string written = product["meta"][language][text];
                    EXPECT_THAT(written, testing::HasSubstr(Util::ConvertCoinsIntToString(amount.get<int>())))
                        << product["defId"] << ' ' << language;
                    ++amounts;
                }
    // Without this, a file with no products or no rewards would pass with nothing compared.
    EXPECT_GT(amounts, 0);
}

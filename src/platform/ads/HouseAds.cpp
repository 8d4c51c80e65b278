/*
 * Shows the game's own cards as banners and full-screen ads. Loading a full-screen ad picks the
 * next card and posts an object that has no widgets yet; `Show` then builds the overlay. The leave
 * button and the countdown both finish in `End`, which removes the overlay and posts the events.
 * Each banner walks the card table with its own counter, apart from the one for full-screen ads.
 */
#include "platform/ads/HouseAds.h"

#include "engine/audio/Audio.h"
#include "engine/core/MainThread.h"
#include "platform/device/SystemUi.h"

namespace platform {

using engine::MainThread;
using SystemUi::Phrase;

namespace {

struct HouseCard {
    const char* picture;
    Phrase headline, line;
};

constexpr std::array<HouseCard, 3> houseCards{{
    {"Ads/story",
     {"Un viaggio a carte", "A journey in cards"},
     {"Sfida i campioni di ogni città nella Storia.", "Take on every city's champion in the Story."}},
    {"Ads/tournament",
     {"Un torneo ti aspetta", "A tournament awaits"},
     {"Gioca online e scala la classifica.", "Play online and climb the leaderboard."}},
    {"Ads/cards",
     {"Tenta la fortuna", "Try your luck"},
     {"Monete, gemme e cuori nei minigiochi.", "Coins, gems and hearts in the mini-games."}},
}};

constexpr Phrase adLabel{"ANNUNCIO DEL GIOCO", "HOUSE AD"};

class HouseBanner : public BannerView {
public:
    explicit HouseBanner(Ads::BannerPosition position)
        : canvas(SystemUi::Overlay("houseBanner", SystemUi::BannerOrder).IgnoreTouches())
    {
        const auto edge = position == Ads::BannerPosition::Top ? ui::anchor::Top : ui::anchor::Bottom;
        const auto strip =
            ui::Row(ui::Stack(canvas).SafeArea(), theme::gap).Dock(edge).Height(Ads::BannerHeight);
        strip.Surface({theme::night}).Padding(theme::gap, 0).Justify(ui::Justify::Center);
        picture = ui::Picture(strip).Size(50, 40);
        const auto texts = ui::Column(strip);
        ui::Text(texts, theme::overline, adLabel()).FontSize(10);
        line = ui::Text(texts, theme::body).FontSize(15).OneLine();
    }

    void LoadAd() override
    {
        // The counter wraps round the table: four calls show rows 0, 1, 2 and 0 again. The
        // constructor leaves the picture and the line blank, so the first call is also what fills
        // the strip.
        const HouseCard& card = houseCards[nextCard++ % houseCards.size()];
        picture->sprite = engine::LoadSprite(card.picture);
        line->SetText(card.line());
    }
    void SetVisible(bool visible) override { canvas->SetActive(visible); }
    void Destroy() override { canvas.Node().Destroy(); }

private:
    ui::Piece<ui::Canvas> canvas;
    engine::Ref<ui::Image> picture;
    engine::Ref<ui::Label> line;
    std::size_t nextCard = 0;
};

// A rewarded card runs out by itself, pays and closes; skipping it pays nothing.
class HouseFullScreenAd : public FullScreenAd, public engine::Object {
public:
    HouseFullScreenAd(const HouseCard& card, bool rewarded) : card(card), rewarded(rewarded) {}

    bool CanShow() const override { return !used; }

    void Show() override
    {
        // Nothing sets this back, so the ad is spent from here on, even if the player skips it.
        used = true;
        canvas = SystemUi::Overlay("houseAd", SystemUi::FrontOrder)
                     .Surface({theme::walnutLight, theme::night})
                     .BlockTouches();
        const auto page = ui::Column(canvas, theme::gap).SafeArea().MaxWidth(480).Padding(theme::gapLarge);
        AddHeader(page);
        AddPitch(page);
        if (rewarded) AddCountdown(page);
        // Posted, so the handlers do not run while the caller is still inside `Show`.
        MainThread::Post(engine::Bind(this, [this] { OnOpened.Raise(); }));
    }

    void Destroy() override
    {
        if (canvas) canvas.Node().Destroy();
        // An empty handle means that nothing is on screen. It makes a second `Destroy` harmless
        // and tells `End` to do nothing.
        canvas = {};
    }

private:
    void AddHeader(ui::Parent page)
    {
        const auto row = ui::Row(page).Justify(ui::Justify::Spread);
        ui::Text(ui::Stack(row).Surface(theme::pill).Padding(theme::gap, theme::gapSmall), theme::overline,
                 adLabel());
        const Phrase leave = rewarded ? Phrase{"Salta", "Skip"} : Phrase{"Chiudi", "Close"};
        // Leaving never counts as earned. On a rewarded card this is the skip that forfeits the
        // prize; an interstitial has no prize to lose.
        ui::TextButton(row, "btCloseAd", theme::quietButton, leave()).OnClick(*this, [this] { End(false); });
    }

    void AddPitch(ui::Parent page)
    {
        const auto pitch = ui::Column(page, theme::gap).Grow().Justify(ui::Justify::Center);
        ui::Picture(pitch, card.picture).Height(300);
        ui::Text(pitch, theme::display, card.headline()).Centered().OneLine();
        ui::Text(pitch, theme::body, card.line()).FontSize(20).Centered();
    }

    void AddCountdown(ui::Parent page)
    {
        constexpr Phrase promise{"Guarda fino alla fine per il premio", "Watch to the end for your reward"};
        ui::Text(page, theme::caption, promise()).Centered();
        const auto progress = ui::ProgressBar(page);
        // The bar fills in `RewardedLength`, 5 seconds of real time, and reaching the end is what
        // pays. Should the finish still arrive after a skip, `End` finds no canvas and pays
        // nothing.
        canvas->Animate(
            {.duration = HouseAds::RewardedLength, .realTime = true},
            [progress](float t) { progress->SetValueSilently(t); },
            engine::Bind(this, [this] { End(true); }));
    }

    void End(bool earned)
    {
        // The button and the countdown can both lead here, and the first one wins. This keeps the
        // reward and the closing to one each, and an ad already taken down by `Destroy` raises
        // neither.
        if (!canvas) return;
        Destroy();
        if (earned && !Ads::Get().muted) engine::Audio::Get().Play("Audio/collectablePU", 0.4f, false);
        // Posted apart: a handler may drop this ad.
        if (earned) MainThread::Post(engine::Bind(this, [this] { OnEarned.Raise(); }));
        // Posted after the reward, so a paid view queues `OnEarned` ahead of `OnClosed`.
        MainThread::Post(engine::Bind(this, [this] { OnClosed.Raise(); }));
    }

    // Refers to a row of `houseCards`, which lasts as long as the program. A card built on the fly
    // would leave this dangling.
    const HouseCard& card;
    bool rewarded;
    bool used = false;
    ui::Piece<ui::Canvas> canvas;
};

} // namespace

void HouseAds::Initialize(std::function<void()> onReady)
{
    MainThread::Post(std::move(onReady));
}

std::unique_ptr<BannerView> HouseAds::CreateBanner(const std::string&, BannerSize, BannerPosition position)
{
    return std::make_unique<HouseBanner>(position);
}

void HouseAds::Load(const std::string& unit, bool rewarded, const Loaded& onLoaded)
{
    std::shared_ptr<FullScreenAd> ad;
    // An empty unit leaves `ad` null and uses up no card, but the caller still gets its answer.
    // Interstitials and rewarded videos share the counter, so loading one of each from the start
    // gives rows 0 and 1.
    if (!unit.empty())
        ad = std::make_shared<HouseFullScreenAd>(houseCards[nextCard++ % houseCards.size()], rewarded);
    MainThread::Post([onLoaded, ad] { onLoaded(ad); });
}

} // namespace platform

/*
 * Builds the win dialog: a lit picture with an optional star, the ribbon, the points, the rewards
 * and three alternative sets of buttons. The amounts and the choice between crown and portrait are
 * left to OnStart, which also picks the buttons. The star's animation is only defined here;
 * ShowStar plays it by its name, so the name must match in both places.
 */
#include "cardgame/ui/OpponentPortrait.h"
#include "cardgame/ui/PopUpWin.h"
#include "cardgame/ui/PrizeView.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Animator.h"
#include "shell/LangTranslate.h"
#include "shell/view/Scaffold.h"

using namespace engine;

namespace {

constexpr float pictureSize = 112;
constexpr float starSize = 64;
constexpr Vec2 starOverhang{26, -6};
// The delay of 0.3 s equals starSoundDelay in the pop-up's code, so that sound and flight start
// together; change both at once.
constexpr Tween starFlight{.duration = 0.7f, .ease = Ease::OutBack, .delay = 0.3f};
constexpr float starEntranceScale = 3;

} // namespace

void PopUpWin::Build(Node& root)
{
    const auto card = view::Dialog<PopUpWin>(root, "CONGRATULATIONS");
    PopUpWin& popUp = card.menu;
    card.btClose.Hidden();
    popUp.audioSource = popUp.GetNode().Add<AudioSource>();

    const auto picture = view::Spotlight(card.content, pictureSize);
    // Crown and portrait are placed in the same spot, and OnStart leaves only one of them visible.
    popUp.crown = ui::Picture(picture, "Items/crown");
    popUp.portrait = OpponentPortrait::Build(picture, pictureSize);
    // Starts as the empty star and hidden; ShowStar turns it on unless the prize has no star.
    const auto star = ui::Picture(picture, "Items/star_empty")
                          .Size(starSize)
                          .Anchor(ui::anchor::BottomRight, starOverhang)
                          .Hidden();
    popUp.starImage = star;
    popUp.starAnim = star.Node().Add<Animator>();
    popUp.starAnim->Define("popWinStory",
                           {starFlight, [star, earned = LoadSprite("Items/star")](float t) {
                                star->sprite = earned;
                                // The scale goes from 3 down to 1. OutBack carries t a little past
                                // 1 and std::lerp extrapolates, so the star dips below its size
                                // before it settles: t = 1.1 gives 0.8.
                                star.Node().SetLocalScale(std::lerp(starEntranceScale, 1.f, t));
                            }});

    popUp.textWin = view::Ribbon(card.content, Tr("YOU_WIN!"));
    popUp.textPoints = ui::Text(card.content, theme::heading).Centered().OneLine();
    ui::Text(card.content, theme::overline, Tr("REWARDS")).Centered();
    const auto rewards = ui::Row(card.content, theme::gapSmall);
    popUp.textCoins = view::RewardTile(rewards, "Items/coin");
    popUp.textGems = view::RewardTile(rewards, "Items/gem");
    popUp.textExp = view::RewardTile(rewards, "Items/xp");

    popUp.btContinue = ui::TextButton(card.content, "btContinue", theme::primaryButton, Tr("Continue"))
                           .OnClick(popUp, &PopUpWin::CallbackPressBtContinue);
    const view::ButtonPair online =
        view::Buttons(card.content, "btExitMulti", "BT_EXIT_MULTI", "btChallengeMulti", "PLAY_AGAIN");
    popUp.containerButtonsMulti = online.row;
    online.plain.OnClick(popUp, &PopUpWin::CallbackPressBtExit);
    popUp.btChallengeMulti = online.main.OnClick(popUp, &PopUpWin::CallbackPressBtChallenge);
    // The plain button here does the same as the single Continue button, so turning the offer down
    // leaves by the usual way.
    const view::ButtonPair doubling =
        view::Buttons(card.content, "btContinue", "Continue", "btDouble", "TEXT_BT_DOUBLE");
    popUp.containerButtonsDouble = doubling.row;
    doubling.plain.OnClick(popUp, &PopUpWin::CallbackPressBtContinue);
    popUp.btDouble = doubling.main.OnClick(popUp, &PopUpWin::CallbackPressBtDouble);
    ui::Icon(doubling.main, "Icons/video");
}

/*
 * Builds the level-up dialog: a medal with the level on it, a message, the rewards and the
 * buttons. The texts for level, coins and gems stay empty here, since OnStart fills them from the
 * score reply and also decides which buttons are seen.
 */
#include "cardgame/ui/PopUpLevelUp.h"
#include "cardgame/ui/PrizeView.h"
#include "engine/audio/AudioSource.h"
#include "shell/LangTranslate.h"
#include "shell/view/Scaffold.h"

namespace {

constexpr float medalSize = 128;
constexpr float levelSize = 60;

} // namespace

void PopUpLevelUp::Build(engine::Node& root)
{
    const auto card = view::Dialog<PopUpLevelUp>(root, "CONGRATULATIONS");
    PopUpLevelUp& popUp = card.menu;
    // Without the close button, the ways out built here are those that raise an event for the game
    // to go on.
    card.btClose.Hidden();
    popUp.audioSource = popUp.GetNode().Add<engine::AudioSource>();

    const auto medal = view::Spotlight(card.content, medalSize);
    ui::Stack(medal)
        .Margin(theme::gapSmall, theme::gapSmall)
        .Surface({theme::redLight, theme::redDark, theme::round});
    ui::Picture(medal, "Frames/gold");
    popUp.textLevel = ui::Text(medal, theme::display)
                          .FontSize(levelSize)
                          .TextColor(theme::ivory)
                          .Centered()
                          .OneLine()
                          .Margin(theme::gapLarge, 0);
    ui::Text(card.content, theme::heading, Tr("MESSAGE_LEVEL_UP")).Centered();

    // Heading and tiles share this box, so a reply without currency hides them together.
    popUp.ContainerDown = ui::Column(card.content, theme::gap);
    ui::Text(popUp.ContainerDown, theme::overline, Tr("REWARDS")).Centered();
    const auto rewards = ui::Row(popUp.ContainerDown, theme::gapSmall);
    popUp.textCoins = view::RewardTile(rewards, "Items/coin");
    popUp.textGems = view::RewardTile(rewards, "Items/gem");

    popUp.btContinue = ui::TextButton(card.content, "btContinue", theme::primaryButton, Tr("Continue"))
                           .OnClick(popUp, &PopUpLevelUp::CallbackPressBtContinue);
    // This row starts hidden while btContinue does not; OnStart sets the two to opposite states.
    const view::ButtonPair online =
        view::Buttons(card.content, "btExitMulti", "BT_EXIT_MULTI", "btChallengeMulti", "PLAY_AGAIN");
    popUp.containerButtonsMulti = online.row;
    online.plain.OnClick(popUp, &PopUpLevelUp::CallbackPressBtExit);
    popUp.btChallengeMulti = online.main.OnClick(popUp, &PopUpLevelUp::CallbackPressBtChallenge);
}

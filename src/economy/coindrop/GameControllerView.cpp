/*
 * Builds the view of the coin drop and the pieces that GameController uses during play. Slots,
 * pegs and coin share one container in the board's own coordinates, so the pictures and the
 * physics agree without conversion. The celebration hangs on the whole page instead of the stage.
 */
#include "economy/coindrop/CoinObject.h"
#include "economy/coindrop/GameController.h"
#include "shell/Util.h"

namespace DropGame {

namespace {

ui::Piece<ui::Image> PictureAt(ui::Parent origin, std::string_view path, ui::Vec2 position, ui::Vec2 size)
{
    return ui::Picture(origin, path).Size(size.x, size.y).Anchor(ui::anchor::Center, position);
}

} // namespace

GameController& GameController::Build(ui::Parent page, ui::Parent whole)
{
    const auto stage = prizes::FittedStage(page, board::size);
    GameController& game = stage.Node().Add<GameController>();
    game.audioSourceWin = stage.Node().Add<engine::AudioSource>();
    game.audioSourceCollect = stage.Node().Add<engine::AudioSource>();

    ui::Picture(stage, "CoinDrop/board");
    // The shift of (0, -300) brings the board's centre (0, 300) to the middle of the stage; the
    // floor at -250 then lies 550 below the middle.
    game.coinContainer =
        ui::Stack(stage).Size(board::size.x, board::size.y).Anchor(ui::anchor::Center, -board::center);
    for (int i = 0; i < board::slotCount; ++i)
        game.rewardSpawnPosition.push_back(
            PictureAt(game.coinContainer, "CoinDrop/slot", board::SlotCenter(i), board::slotSize));
    // A peg's picture is 39 pixels wide, while the circle that the coin hits is 26 across.
    for (const ui::Vec2 peg : board::Pegs())
        PictureAt(game.coinContainer, "CoinDrop/peg", peg, ui::Vec2(3 * board::pegRadius));

    game.particleWin = prizes::Fountain(whole, {});
    game.popupPanel = prizes::Panel::Build(whole);
    return game;
}

// The coin goes below the controller's node, because CoinObject finds the controller among its
// parents.
void GameController::SpawnCoin()
{
    constexpr float pictureSize = 2.3f * board::coinRadius; // the picture has a margin
    coinObject = PictureAt(coinContainer, "Items/coin", coinStartPosition, ui::Vec2(pictureSize))
                     .Name("coin")
                     .Node()
                     .Add<CoinObject>();
}

void GameController::ShowReward(int index, std::string_view currency, int amount)
{
    const auto reward =
        ui::Column(rewardSpawnPosition[index]).Justify(ui::Justify::Center).Padding(theme::gap);
    ui::Picture(reward).Height(88)->sprite = prizes::PictureOf(currency);
    ui::Text(reward, theme::display, Util::ConvertCoinsIntToString(amount))
        .FontSize(50)
        .TextColor(theme::ivory)
        .Centered()
        .OneLine();
    // Grows from half size to full. OutBack overshoots, so the prize is briefly larger than its
    // final size.
    reward->Animate({.duration = theme::openTime, .ease = engine::Ease::OutBack},
                    [reward](float t) { reward.Node().SetLocalScale(std::lerp(0.5f, 1.f, t)); });
}

} // namespace DropGame

/*
 * Fills the user's bar when the table starts and then follows the player's turn through the game
 * manager's event. The text on the right depends on the mode: games won in a single game, a fixed
 * word online, and in a story the place, which SetRightTextStory sets when it is called.
 */
#include "cardgame/ui/TableBottomUI.h"

#include "cardgame/match/GameManagerBriscola.h"
#include "cardgame/ui/BarTimerMulti.h"
#include "online/profile/PlayerTitle.h"
#include "shell/LangTranslate.h"
#include "shell/Util.h"
#include "state/Globals.h"
#include "state/User.h"
#include "state/model/Player.h"

#include <fmt/format.h>

using Velmora::GameMod;

namespace {

constexpr int longestName = 18;
constexpr int titleMarkSize = 8;

const std::map<std::string, std::string> placeKeyOfWorld{
    {"it", "REGION_VSITED"},      {"eu", "COUNTRY_VSITED"},     {"xms", "REGION_VSITED_XMS"},
    {"hlw", "REGION_VSITED_XMS"}, {"sum", "REGION_VSITED_XMS"}, {"spr", "REGION_VSITED_XMS"}};

} // namespace

void TableBottomUI::OnStart()
{
    GameManagerBriscola::OnTurnIndicatorPlayer.Add(this, &TableBottomUI::OnTurnIndicator);
    labelUserName->SetText(Util::CutOffString(User::ShownName(), longestName));
    // Without a loaded avatar the image keeps the sprite it was built with.
    if (User::AVATAR) imgAvatar->sprite = User::AVATAR;
    playerTitle->SetElement(User::userTitleObject, titleMarkSize);

    if (Globals::CURRENT_GAME_MOD == GameMod::Single) SetRightTextSingle();
    if (Globals::CURRENT_GAME_MOD == GameMod::Multiplayer) {
        barTimerMulti->text->SetText(Tr("YOUR_TURN"));
        rightText->SetText("Online");
    }
}

void TableBottomUI::OnTurnIndicator(bool active)
{
    // Online the timer bar shows the turn; in other modes the plain badge does.
    if (Globals::CURRENT_GAME_MOD == GameMod::Multiplayer)
        barTimerMulti->Indicate(active);
    else
        turnIndicator->SetActive(active);
}

void TableBottomUI::SetRightTextSingle()
{
    // With no game manager the score reads 0 - 0.
    const auto won =
        GameManagerBriscola::instance ? GameManagerBriscola::instance->playersWon : std::array{0, 0};
    rightText->SetText(fmt::format("{}\n{} - {}", Tr("MATCH_WON"), won[0], won[1]));
}

void TableBottomUI::SetRightTextStory(const std::string& cityName)
{
    const auto key = placeKeyOfWorld.find(Tessavo::Game::Player::Instance.WorldID.Value());
    // A world that is not in the table leaves the text as it was.
    if (key != placeKeyOfWorld.end()) rightText->SetText(Tr(key->second, {{"[%name]", cityName}}));
}

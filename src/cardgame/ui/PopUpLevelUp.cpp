/*
 * Reads the level and its rewards from the score reply in the payload, then offers either the
 * single button or the online pair. Each button raises its static event and closes the pop-up.
 */
#include "cardgame/ui/PopUpLevelUp.h"

#include "cardgame/match/GameManagerBriscola.h"
#include "shell/Util.h"
#include "state/Globals.h"
#include "state/payloads/MatchPayloads.h"

void PopUpLevelUp::OnStart()
{
    HandleSounds::instance->PlaySoundFromResources("Audio/LevelUp", audioSource);
    const DataPopUpLevelUp* data = Payload<DataPopUpLevelUp>();
    const JsonView rewards = (data ? JsonView(data->scoreResponse) : JsonView())["data"]["rewards"];
    const std::vector<JsonView> levels = rewards["experienceLevels"].Items();
    // With no level to show, the pop-up acts as if Continue had been pressed, so whoever waits for
    // OnPressBtContinue still goes on.
    if (levels.empty()) return CallbackPressBtContinue();

    textLevel->SetText(levels.front().TextOr());
    ContainerDown->SetActive(bool(rewards["currency"]));
    textCoins->SetText(Util::InserThousandInToString(rewards["currency"]["coins"].TextOr("0")));
    textGems->SetText(Util::InserThousandInToString(rewards["currency"]["gems"].TextOr("0")));
    showWheel = bool(rewards["wheel"]);
    wheelData = rewards["wheel"].CopyObject();

    const bool online = Globals::CURRENT_GAME_MOD == Velmora::GameMod::Multiplayer;
    btContinue->SetActive(!online);
    containerButtonsMulti->SetActive(online);
    btChallengeMulti->interactable = GameManagerBriscola::instance->CanRematch();
}

void PopUpLevelUp::CallbackPressBtContinue()
{
    // The event passes wheelData by reference to this object's own field, so it is raised before
    // the pop-up closes.
    OnPressBtContinue.Raise(showWheel, wheelData);
    ClosePopUp();
}

void PopUpLevelUp::CallbackPressBtChallenge()
{
    OnPressBtChallenge.Raise();
    ClosePopUp();
}

void PopUpLevelUp::CallbackPressBtExit()
{
    OnPressBtExit.Raise();
    ClosePopUp();
}

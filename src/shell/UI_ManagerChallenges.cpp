// A friend's challenge, from the question to the table.
#include "backend/JsonStringServices.h"
#include "online/BrainCloudServicesMulti.h"
#include "online/match/DataMatch.h"
#include "online/match/GameManagerBriscolaMulti.h"
#include "shell/LangTranslate.h"
#include "shell/UI_Manager.h"
#include "shell/menu/PopUp.h"
#include "state/ConstantsApp.h"
#include "state/Globals.h"
#include "state/User.h"
#include "state/payloads/OnlinePayloads.h"

using Online = BrainCloudServicesMulti;

namespace {

// How long the wait for a friend's match may last before it counts as failed.
constexpr float startPatience = 20;
constexpr float tableDelay = 3;

} // namespace

void UI_Manager::CallbackMessageChallengeFriend(const std::string& idUser, const std::string& userName,
                                                const std::string& avatarName)
{
    // Several questions may be open under the one id, so each answer keeps its own pop-up and challenger.
    const auto question = std::make_shared<Ref<PopUp>>();
    // The action is a member pointer, so one helper builds both buttons. The inner lambda copies
    // the id and the shared pointer because it runs long after this call has returned.
    const auto answer = [&](void (UI_Manager::*action)(const std::string&)) {
        return engine::Bind(this, [this, question, action, idUser] {
            if (*question) (*question)->ClosePopUp();
            (this->*action)(idUser);
        });
    };
    // The buttons must exist before the pop-up that shows them. They therefore share an empty
    // reference, which is filled by the assignment below and read only when a button is pressed.
    const DataPopUpChallenge data(Tr("MESSAGE_CHALLENGE_FRIEND", {{"[%nameFoe]", userName}}), Tr("YES"),
                                  Tr("NO"), avatarName, answer(&UI_Manager::ActionYesPopUpChallenge),
                                  answer(&UI_Manager::ActionNoPopUpChallenge));
    *question = InstantiateMenu(PrefabPopUpChallenge, ID_POP_CHALLENGE_RECEIVED, data).As<PopUp>();
}

void UI_Manager::ActionNoPopUpChallenge(const std::string& toId)
{
    // An empty reason marks a plain refusal by the player.
    DeclineChallengeInviteFriend("", toId);
}

void UI_Manager::DeclineChallengeInviteFriend(const std::string& reason, const std::string& idUser)
{
    Online::instance->DeclineChallengeInviteFriend(
        JsonStringServices::FormatDeclineChallengeInviteFriend(User::PLAYER_NAME, idUser, reason));
}

void UI_Manager::ActionYesPopUpChallenge(const std::string& toId)
{
    OpenWaitOverlay();
    // Leaving for a friend carries no penalty.
    if (engine::Scenes::ActiveName() == ConstantsApp::TABLE_SCENE)
        GameManagerBriscolaMulti::SendQuitMatch(false);
    // The timer and both listeners are set before the request, so that every outcome has a
    // handler: success, failure, or silence, which ends in AutoFailStartMatchFriend after 20.
    Invoke(&UI_Manager::AutoFailStartMatchFriend, startPatience);
    Online::OnFailStartMatchFriend.Add(this, &UI_Manager::FailStartMatchFriend);
    Online::OnSuccessMatchMaking.Add(this, &UI_Manager::SuccessStartMatchFriend);
    Online::instance->StartMatchFriend(JsonStringServices::FormatStartMatchFriend(toId, User::PLAYER_NAME));
}

void UI_Manager::StopWaitingForFriendMatch()
{
    // Undoes all three steps of ActionYesPopUpChallenge. Without it the timer could report a
    // failure after a success, or a late success could pull the player to the table after the
    // error was shown.
    CancelInvoke(&UI_Manager::AutoFailStartMatchFriend);
    Online::OnFailStartMatchFriend.Remove(this, &UI_Manager::FailStartMatchFriend);
    Online::OnSuccessMatchMaking.Remove(this, &UI_Manager::SuccessStartMatchFriend);
}

void UI_Manager::SuccessStartMatchFriend(const JsonView& jsonObject)
{
    // First, so that a record that cannot be read still ends in the automatic failure.
    if (Globals::DATA_MATCH_CURRENT) Globals::DATA_MATCH_CURRENT->Initialize(jsonObject.Copy());
    StopWaitingForFriendMatch();
    // The overlay stays up during this delay; GoTable closes it just before the scene changes.
    Invoke(&UI_Manager::GoTable, tableDelay);
}

void UI_Manager::GoTable()
{
    ClosePopUpLoading();
    // Set before the scene loads, and read again on the way back, when
    // UI_ManagerMain::StartLaterEntry picks the screen to open.
    Globals::CURRENT_GAME_MOD = Velmora::GameMod::Multiplayer;
    engine::Scenes::Load(ConstantsApp::TABLE_SCENE);
}

void UI_Manager::AutoFailStartMatchFriend()
{
    // FailStartMatchFriend ignores both arguments, so a timeout needs no real code or message.
    FailStartMatchFriend(0, "");
}

void UI_Manager::FailStartMatchFriend(int, const std::string&)
{
    StopWaitingForFriendMatch();
    ClosePopUpLoading();
    ShowAttention("ERROR_START_MATCH_FRIEND", "ErrorPopChallengeFriend");
}

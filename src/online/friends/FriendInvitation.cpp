/*
 * Sends one friend request from a temporary node under the UI manager. Send stores the request,
 * opens the overlay, subscribes and then calls the service. Either reply passes through Finish,
 * which undoes those steps, before the request's own callback runs. A block leads to a question,
 * and a yes sends a copy of the request with unBlock set.
 */
#include "online/friends/FriendInvitation.h"

#include "backend/BrainCloudServices.h"
#include "backend/JsonStringServices.h"
#include "shell/LangTranslate.h"
#include "shell/UI_Manager.h"
#include "shell/Util.h"
#include "state/User.h"

namespace {

using Service = BrainCloudServices;

constexpr const char* idPopBlocked = "popErrorInviteUserBlocked";

} // namespace

void FriendInvitation::Send(Request request)
{
    UI_Manager& manager = *Util::Get_UI_Manager();
    FriendInvitation& invitation = manager.GetNode().AddChild("invitation").Add<FriendInvitation>();
    // Stored before the service is called, because both reply handlers read it.
    invitation.request = request;

    manager.OpenWaitOverlay();
    Service::OnSuccessInviteFriend.Add(&invitation, &FriendInvitation::Succeed);
    Service::OnFailInviteFriend.Add(&invitation, &FriendInvitation::Fail);
    Service::instance->InviteFriend(JsonStringServices::FormatJsonInviteFriend(
                                        request.toId, User::PLAYER_NAME, User::AVATAR_NAME, request.unBlock),
                                    request.toName, request.toId);
}

void FriendInvitation::Succeed(const std::string&, const std::string&)
{
    Finish();
    // Called without a test, and an empty std::function throws, so a request must bring onSent;
    // onFailed may be null.
    request.onSent();
}

void FriendInvitation::Fail(int, const std::string& error, const std::string&, const std::string&)
{
    Finish();
    if (error == Service::INVITED_USER_BLOCKED_ERROR)
        OfferToUnblock();
    else
        Util::Get_UI_Manager()->ShowAttention(
            error == Service::ALREADY_SENT_ERROR ? "REQUEST_FRIEND_ALREADY_SENT" : "REQUEST_FRIEND_ERROR",
            ID_POP_CONFIRM);
    // Runs for a block too, while the question is still unanswered. A retry then reports through
    // the same callbacks once more.
    if (request.onFailed) request.onFailed();
}

void FriendInvitation::Finish()
{
    Service::OnSuccessInviteFriend.RemoveAll(this);
    Service::OnFailInviteFriend.RemoveAll(this);
    Util::Get_UI_Manager()->ClosePopUpLoading();
    GetNode().Destroy();
}

void FriendInvitation::OfferToUnblock() const
{
    // The lambda holds its own copy, since Finish has already destroyed this node by the time the
    // player answers.
    Request again = request;
    again.unBlock = true;
    const auto unblock = [again] {
        Util::Get_UI_Manager()->ClosePopUp(idPopBlocked);
        Send(again);
    };
    DataPopUpGeneral question(Tr("ATTENTION"), Tr("POP_UP_UNLOCK_PLAYER", {{"[%toName]", request.toName}}),
                              Tr("YES"), Tr("NO"), unblock, nullptr);
    question.showCloseButton = false;
    Util::Get_UI_Manager()->CreatePopUpGeneric(question, idPopBlocked);
}

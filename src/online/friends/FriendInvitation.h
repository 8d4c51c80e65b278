#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>

// One friend request on its way, behind the wait overlay. It explains a failure, and offers to lift a block
// and try again. It belongs to the scene, since that question may outlive the pop-up that sent the request.
class FriendInvitation : public engine::Component {
public:
    static constexpr const char* ID_POP_CONFIRM = "popConfirmInviteFriend";

    struct Request {
        std::string toId, toName;
        bool unBlock = false;
        std::function<void()> onSent, onFailed;
    };

    static void Send(Request request);

private:
    void Succeed(const std::string& toName, const std::string& toId);
    void Fail(int status, const std::string& error, const std::string& toId, const std::string& toName);
    void Finish();
    void OfferToUnblock() const;

    Request request;
};

#pragma once

#include "engine/scene/Component.h"
#include "platform/share/ShareSheet.h"

// Invites a friend: hands the invitation text with the player's id to the share sheet. It goes on the node of
// an invite button.
class HandleShare : public engine::Component {
public:
    void InviteAFriend();
    void ShareResult(platform::ShareSheet::Result result, const std::string& shareTarget);

private:
    engine::Routine Share(std::string invitation);
};

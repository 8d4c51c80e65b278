#pragma once

#include "engine/core/Json.h"
#include "engine/scene/Component.h"

// The three steps of a search for a match, without any screen: enable matchmaking, open the real-time
// channel, ask for an opponent. Each step listens only until it is answered.
class MatchMakingSequence : public engine::Component {
protected:
    void StartSequence();
    void DeregisterCallback();

    virtual void CallbackSuccessAutomaticMatchMaking() = 0;
    virtual void ErrorMultiplayer() {}

private:
    void SuccessEnableMatchMaking();
    void SuccessEnableRTT(bool wasUp);
    void SuccessMatchMaking(const Json& match);
    void FailStep(int status, const std::string& message);
};

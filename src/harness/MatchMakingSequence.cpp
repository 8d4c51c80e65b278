/*
 * Runs a matchmaking search as a chain of callbacks on shared static events. Each success drops
 * the listeners of its step, adds those of the next and only then sends the next call, so even an
 * immediate answer finds its listener. A failure at any step ends the chain.
 */
#include "harness/MatchMakingSequence.h"

#include "backend/JsonStringServices.h"
#include "online/BrainCloudServicesMulti.h"
#include "state/User.h"

using Multi = BrainCloudServicesMulti;

void MatchMakingSequence::StartSequence()
{
    Multi::OnSuccessEnableMatchMaking.Add(this, &MatchMakingSequence::SuccessEnableMatchMaking);
    Multi::OnFailEnableMatchMaking.Add(this, &MatchMakingSequence::FailStep);
    Multi::instance->EnableMatchMaking(JsonStringServices::ENABLE_MATCH_MAKING);
}

void MatchMakingSequence::SuccessEnableMatchMaking()
{
    DeregisterCallback();
    Multi::OnSuccessEnableRTT.Add(this, &MatchMakingSequence::SuccessEnableRTT);
    Multi::OnFailEnableRTT.Add(this, &MatchMakingSequence::FailStep);
    Multi::instance->EnableRTT();
}

// The flag is ignored: the search goes on whether or not the channel was up before.
void MatchMakingSequence::SuccessEnableRTT(bool)
{
    DeregisterCallback();
    Multi::OnSuccessMatchMaking.Add(this, &MatchMakingSequence::SuccessMatchMaking);
    Multi::OnFailMatchMaking.Add(this, &MatchMakingSequence::FailStep);
    Multi::instance->MatchMaking(JsonStringServices::FormatJsonAutoMatchMaking(User::lastSocialAction));
}

void MatchMakingSequence::SuccessMatchMaking(const Json&)
{
    DeregisterCallback();
    CallbackSuccessAutomaticMatchMaking();
}

void MatchMakingSequence::FailStep(int, const std::string&)
{
    // Listeners go before the virtual call, so an override may start a new sequence without being
    // subscribed twice.
    DeregisterCallback();
    ErrorMultiplayer();
}

void MatchMakingSequence::DeregisterCallback()
{
    // Clears all three steps at once, so callers need not know which one is pending.
    Multi::OnSuccessEnableMatchMaking.RemoveAll(this);
    Multi::OnFailEnableMatchMaking.RemoveAll(this);
    Multi::OnSuccessEnableRTT.RemoveAll(this);
    Multi::OnFailEnableRTT.RemoveAll(this);
    Multi::OnSuccessMatchMaking.RemoveAll(this);
    Multi::OnFailMatchMaking.RemoveAll(this);
}

/*
 * Runs a matchmaking search from a button press and, beside it, a timed request for a bot. A
 * successful automatic match or an error cancels the bot request, and an error also shuts the
 * real-time channel.
 */
#include "harness/TestMulti.h"

#include "backend/JsonStringServices.h"
#include "harness/HarnessButton.h"
#include "online/BrainCloudServicesMulti.h"

void TestMulti::Build(ui::Parent page)
{
    auto& test = page->GetNode().Add<TestMulti>();
    HarnessButton(page, "Play", test, &TestMulti::PressButtonPlay);
    HarnessButton(page, "DisableRTT", test, &TestMulti::DisableRTT);
}

void TestMulti::PressButtonPlay()
{
    constexpr float startDelay = 0.2f;
    // A second press clears the pending calls of the first, its bot request among them, before a
    // new start is scheduled.
    CancelInvoke();
    DeregisterCallback();
    Invoke(&TestMulti::CallEnableMatchMaking, startDelay);
}

// The bot is scheduled first, so that a failure inside the call can cancel it.
void TestMulti::CallEnableMatchMaking()
{
    Invoke(&TestMulti::CallMatchMakingBot, BrainCloudServicesMulti::TIMEOUT_FOR_BOT);
    StartSequence();
}

void TestMulti::CallMatchMakingBot()
{
    BrainCloudServicesMulti::instance->MatchMaking(JsonStringServices::AUTO_MATCH_MAKING_BOT);
}

void TestMulti::ErrorMultiplayer()
{
    CancelInvoke(&TestMulti::CallMatchMakingBot);
    DisableRTT();
}

void TestMulti::DisableRTT()
{
    BrainCloudServicesMulti::DisableRTT(false);
}

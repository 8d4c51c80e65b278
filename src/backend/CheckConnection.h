#pragma once

#include "engine/core/Event.h"

// Tells an online match whether the real-time channel is up.
struct CheckConnection {
    static inline engine::Event<bool> OnResponseCheckRTT;

    // Raises the event inside the call.
    static void CheckRTTConnection();
};

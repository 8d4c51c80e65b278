#pragma once

#include "engine/render/Surface.h"

#include <string>

// What tells the three tournament tiers apart on screen. An unknown code looks like the beginners' tier.
struct TierLook {
    const char* type; // the tier's code without "torneo_"
    engine::Color light, dark;

    static const TierLook& Of(const std::string& tCode);

    std::string Trophy() const { return std::string("Trophies/") + type; }
    engine::Surface Strip() const;
};

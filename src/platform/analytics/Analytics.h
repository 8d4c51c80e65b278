/*
 * Declares two interfaces for a platform to implement: one receives consent grants and named usage
 * events, the other the setup for tracing an installation's origin.
 */
#pragma once

#include "engine/core/Current.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// Where the game's usage events go.
class Analytics : public engine::Current<Analytics> {
public:
    struct Parameter {
        std::string name;
        // Text or a whole number; a fraction has to be turned into one of these first.
        std::variant<std::string, std::int64_t> value;
    };
    struct Grants {
        // All start as refused, so a grant that the caller leaves out counts as a no.
        bool adStorage = false, analyticsStorage = false, adUserData = false, adPersonalization = false;
    };

    virtual ~Analytics() = default;

    virtual void SetConsent(Grants grants) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
};

// Learns where an installation came from.
class Attribution : public engine::Current<Attribution> {
public:
    struct Setup {
        std::string sdkKey;
        std::string appStore;
        bool optIn = false;
        std::vector<std::string> optOutParameters;
    };

    virtual ~Attribution() = default;

    virtual void Connect(const Setup& setup) = 0;
};

} // namespace platform

#pragma once

#include "backend/typed/BrainParser.h"
#include "engine/core/Object.h"

namespace Tessavo::Parser {

// Reads the reply of every successful login into typed records, for as long as it lives.
class AuthParser : public BrainParser<General::AuthData>, public engine::Object {
public:
    AuthParser();

    // Throws `JsonError` unless a login's "data" holds all that the typed models need.
    static void Check(const JsonView& loginData);

    void Parse(const std::string& respond, bool /*first*/) { ParseDirect(respond); }
    void ParseDirect(const std::string& respond) override;

protected:
    virtual void OnAuth() = 0;
};

// Hands each login to the player, the story and the reward tunables.
class AuthParsers : public AuthParser {
    void OnAuth() override;
};

} // namespace Tessavo::Parser

/*
 * Listens for successful logins, reads each reply into a typed record and passes it to the player,
 * story and configs. Check tests login data without touching those models.
 */
#include "backend/typed/AuthParsers.h"

#include "backend/HandleLogin.h"
#include "state/config/Configs.h"
#include "state/model/Player.h"
#include "state/model/Story.h"

namespace Tessavo::Parser {

AuthParser::AuthParser()
{
    HandleLogin::OnSuccessAuth.Add(this, &AuthParser::Parse);
}

void AuthParser::Check(const JsonView& loginData)
{
    for (const char* key : {"configs", "attributes", "currency", "statistics"}) loginData[key].Object();
    General::AuthData record;
    Read(loginData, record);
}

void AuthParser::ParseDirect(const std::string& respond)
{
    BrainParser::ParseDirect(respond);
    // Without a record the models keep their present values.
    if (data) OnAuth();
}

void AuthParsers::OnAuth()
{
    Game::Player::Instance.Parse(*data);
    Game::Story::Instance.Parse(*data);
    Configs::Instance.Parse(*data);
}

} // namespace Tessavo::Parser

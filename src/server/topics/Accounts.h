#pragma once

#include "server/core/Call.h"

// Who a caller is: logins, identities and new profiles.
namespace server::Accounts {

Json Authenticate(Call& call, const Json& data);
Json AttachIdentity(Call& call, const Json& data);

} // namespace server::Accounts

#pragma once

#include "server/core/Call.h"

// Support messages and ratings, kept for whoever runs the backend.
namespace server::Feedback {

Json SupportForm(Call& call, const Json& arguments);
Json CheckReview(Call& call, const Json& arguments);

} // namespace server::Feedback

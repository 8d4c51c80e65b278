/*
 * Turns support messages and ratings into rows of one feedback table, holding the sender's id, the
 * time, the kind and the content as JSON text. Both handlers pass the message through
 * WithoutDeviceId before Store sees it.
 */
#include "server/topics/Feedback.h"

namespace server::Feedback {
namespace {

constexpr std::size_t longestMessage = 16'000;
constexpr int bestRating = 5;

// The device report that ends a message holds the device id, which is the secret of the login.
std::string WithoutDeviceId(std::string message)
{
    // Erases from the newline before the marker up to the next newline. On a last line the second
    // find gives npos, the count reaches past the end, and erase cuts the rest.
    for (std::size_t start = 0; (start = message.find("\nDEVICE ID: ")) != message.npos;)
        message.erase(start, message.find('\n', start + 1) - start);
    return message;
}

Json Store(Call& call, const char* kind, const Json& content)
{
    call.db.Execute("INSERT INTO feedback VALUES (?, ?, ?, ?)", call.Caller().id, call.now, kind,
                    content.dump());
    return Result();
}

} // namespace

Json SupportForm(Call& call, const Json& arguments)
{
    return Store(call, "support",
                 {{"email", TextAt(arguments, "email")},
                  {"subject", TextAt(arguments, "subject")},
                  {"message", WithoutDeviceId(TextAt(arguments, "bodyMessage", longestMessage))}});
}

Json CheckReview(Call& call, const Json& arguments)
{
    call.Caller().hasRated = true;
    return Store(call, "rating",
                 {{"rate", IntAt(arguments, "rate", 0, bestRating)},
                  {"message", WithoutDeviceId(TextAt(arguments, "message", longestMessage))}});
}

} // namespace server::Feedback

#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace server {

using Json = nlohmann::ordered_json;

// Ends a call as a failed one; its transaction is rolled back and its events are dropped.
class Refusal : public std::runtime_error {
public:
    struct Code {
        int status, reason;
    };
    static constexpr Code Malformed{400, 40001};
    static constexpr Code IdentityOfAnother{400, 40207};
    static constexpr Code HasSuchIdentity{400, 40211};
    static constexpr Code TooPoor{400, 40385};
    static constexpr Code NotLoggedIn{403, 40304};
    static constexpr Code WrongSecret{403, 40307};
    static constexpr Code Unknown{405, 40500};
    static constexpr Code Banned{406, 40600};
    static constexpr Code Storage{503, 50300};

    explicit Refusal(const std::string& message, Code code = Malformed)
        : std::runtime_error(message), code(code)
    {
    }

    Code code;
};

// The whole reply to a call that ends in `refusal`.
std::string FailureReply(const Refusal& refusal);

// These read what a client sent, and refuse the call when it is absent, of another type or out of range.
Json ParseObject(std::string_view text);
std::string TextAt(const Json& object, const std::string& key, std::size_t mostBytes = 256);
int IntAt(const Json& object, const std::string& key, int least, int most);
bool BoolAt(const Json& object, const std::string& key);

} // namespace server

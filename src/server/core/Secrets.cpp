/*
 * Makes random tokens and ids from OpenSSL's generator, and salted hashes, all written as
 * lower-case hexadecimal digits.
 */
#include "server/core/Secrets.h"

#include <array>
#include <fmt/ranges.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace server {

std::string RandomToken()
{
    std::array<unsigned char, 24> bytes{};
    if (RAND_bytes(bytes.data(), int(bytes.size())) != 1)
        throw std::runtime_error("The system gives no random numbers");
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string RandomUuid()
{
    const std::string digits = RandomToken();
    std::string uuid = "xxxxxxxx-xxxx-4xxx-axxx-xxxxxxxxxxxx";
    // The 48 digits are indexed by place in the text, so those under hyphens and fixed digits go
    // unused and 30 are taken.
    for (std::size_t i = 0; i < uuid.size(); ++i)
        if (uuid[i] == 'x') uuid[i] = digits[i];
    return uuid;
}

std::string Hash(std::string_view salt, std::string_view secret)
{
    // The length marks where the salt ends: "a" with "b:c" gives 1:a:b:c, but "a:b" with "c" gives
    // 3:a:b:c.
    const std::string input = fmt::format("{}:{}:{}", salt.size(), salt, secret);
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(input.data()), input.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

} // namespace server

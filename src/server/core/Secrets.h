#pragma once

#include <string>

namespace server {

// From the system's secure source, as hexadecimal text.
std::string RandomToken();
std::string RandomUuid();

// SHA-256 as hexadecimal text. What is hashed here is long and random, so it needs no slow hash.
std::string Hash(std::string_view salt, std::string_view secret);

} // namespace server

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whether a name from outside can stand for one file: not empty, and without "/", "\", ".." or NUL.
bool IsPlainName(std::string_view name);

// The one way to make a path: `relative` under `folder`, if each of its "/"-separated names is plain.
std::optional<std::filesystem::path> PathWithin(const std::filesystem::path& folder,
                                                std::string_view relative);

std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Replaces the file whole or not at all, readable by its owner only. A failure is logged.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

// From the system's secure source, as hexadecimal text: for ids and secrets.
std::string SecureRandomHex(int bytes);

} // namespace engine

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace server {

// The game's backend over one SQLite file, speaking the texts of docs/PROTOCOL.md. It has no thread and no
// socket: the game embeds it, and `briscola-server` puts it behind HTTP.
class Backend {
public:
    struct Setup {
        std::filesystem::path dataFolder;
        std::filesystem::path contentFolder;
        std::function<std::int64_t()> clock; // milliseconds since 1970-01-01 UTC
        std::uint64_t seed = 0;              // of decks and prizes; never of ids or secrets
        std::string fileUrlPrefix;           // put before "data/NAME" in the address of a file
    };

    static constexpr std::size_t LargestCall = 64 << 10; // bytes

    using ChannelId = std::uint64_t;
    using Sink = std::function<void(const std::string& event)>;

    // Throws, naming the file and the key, for content that cannot be used, and for an unusable database.
    explicit Backend(Setup setup);
    ~Backend();

    // One call in one transaction. Its events reach their sinks after the commit, before this returns.
    std::string Handle(std::string_view call);

    // Nothing for a token that is no login or a banned profile's, or when the database failed. Push messages
    // kept for the player go to `sink` before this returns.
    std::optional<ChannelId> OpenChannel(std::string_view token, Sink sink);
    // Whether `token` is surely no login: it never was one, or it was forgotten or pushed out by newer
    // logins.
    bool IsUnknownLogin(std::string_view token);
    void CloseChannel(ChannelId channel);

    // The file store's file at `relative` ("data/NAME"), if there is one.
    std::optional<std::filesystem::path> FilePath(std::string_view relative) const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

} // namespace server

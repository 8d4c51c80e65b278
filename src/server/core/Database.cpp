#include "server/core/Database.h"

#include <array>
#include <fmt/format.h>

namespace server {
namespace {

constexpr int busyMilliseconds = 2000;

// Entry n takes the schema from version n to n + 1. Append; never change what has been released.
constexpr std::array migrations{R"(
    CREATE TABLE salt (value TEXT NOT NULL);
    INSERT INTO salt VALUES (hex(randomblob(16)));
    CREATE TABLE profiles (id TEXT PRIMARY KEY, name_key TEXT NOT NULL UNIQUE, banned INTEGER NOT NULL DEFAULT 0,
                           state TEXT NOT NULL);
    CREATE TABLE identities (id_hash TEXT PRIMARY KEY, secret_hash TEXT NOT NULL, type TEXT NOT NULL,
                             profile TEXT NOT NULL REFERENCES profiles, UNIQUE (profile, type));
    CREATE TABLE logins (token_hash TEXT PRIMARY KEY, profile TEXT NOT NULL REFERENCES profiles,
                         session TEXT NOT NULL, created INTEGER NOT NULL);
    CREATE TABLE scores (profile TEXT NOT NULL REFERENCES profiles, request TEXT NOT NULL,
                         PRIMARY KEY (profile, request)) WITHOUT ROWID;
    CREATE TABLE feedback (profile TEXT NOT NULL REFERENCES profiles, created INTEGER NOT NULL, kind TEXT NOT NULL,
                           content TEXT NOT NULL);
)"};

} // namespace

Database::Database(const std::filesystem::path& file)
    : connection(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, busyMilliseconds)
{
    namespace fs = std::filesystem;
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    connection.exec("PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON");

    const std::size_t version = connection.execAndGet("PRAGMA user_version").getUInt();
    if (version > migrations.size()) throw std::runtime_error("it was written by a newer version");
    for (std::size_t step = version; step < migrations.size(); ++step) {
        SQLite::Transaction transaction(connection);
        connection.exec(migrations[step]);
        connection.exec(fmt::format("PRAGMA user_version = {}", step + 1));
        transaction.commit();
    }
}

} // namespace server

#include "server/core/Database.h"

#include <array>
#include <cerrno>
#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>

namespace server {
namespace {

namespace fs = std::filesystem;

// How long a statement waits for another connection's lock before it fails as busy.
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
)",
                                R"(
    CREATE INDEX logins_of_profile ON logins (profile);
    CREATE TABLE matches (id TEXT PRIMARY KEY, owner TEXT NOT NULL REFERENCES profiles,
                          guest TEXT NOT NULL REFERENCES profiles, created INTEGER NOT NULL, history TEXT NOT NULL);
    CREATE INDEX matches_of_owner ON matches (owner);
    CREATE INDEX matches_of_guest ON matches (guest);
    CREATE INDEX matches_by_age ON matches (created);
    CREATE TABLE penalties (match TEXT NOT NULL REFERENCES matches ON DELETE CASCADE, profile TEXT NOT NULL,
                            PRIMARY KEY (match, profile));
    CREATE TABLE relations (source TEXT NOT NULL REFERENCES profiles, kind INTEGER NOT NULL,
                            target TEXT NOT NULL REFERENCES profiles, PRIMARY KEY (source, kind, target));
    CREATE INDEX relations_to_target ON relations (target, kind);
    CREATE TABLE messages (id INTEGER PRIMARY KEY AUTOINCREMENT, channel TEXT NOT NULL,
                           sender TEXT NOT NULL REFERENCES profiles, created INTEGER NOT NULL, text TEXT NOT NULL);
    CREATE INDEX messages_of_channel ON messages (channel);
    CREATE TABLE rounds (id INTEGER PRIMARY KEY, tier TEXT NOT NULL, division TEXT NOT NULL,
                         starts INTEGER NOT NULL, ends INTEGER NOT NULL);
    CREATE TABLE standings (round INTEGER NOT NULL REFERENCES rounds, profile TEXT NOT NULL REFERENCES profiles,
                            score INTEGER NOT NULL, reached INTEGER NOT NULL, PRIMARY KEY (round, profile));
)",
                                R"(
    DROP TABLE penalties;
    DROP TABLE matches;
    CREATE TABLE penalties (match TEXT NOT NULL, profile TEXT NOT NULL REFERENCES profiles, PRIMARY KEY (match, profile));
)"};

// A card must not wait for the disk, so this file is never synced. It survives the death of the process; a
// power cut may take it, which ends the running matches in any case.
constexpr const char* matchesSchema = R"(
    PRAGMA play.journal_mode = WAL;
    PRAGMA play.synchronous = OFF;
    CREATE TABLE IF NOT EXISTS play.matches (id TEXT PRIMARY KEY, owner TEXT NOT NULL, guest TEXT NOT NULL,
                                             created INTEGER NOT NULL, history TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS play.matches_of_owner ON matches (owner);
    CREATE INDEX IF NOT EXISTS play.matches_of_guest ON matches (guest);
    CREATE INDEX IF NOT EXISTS play.matches_by_age ON matches (created);
)";

// Kept in memory, but undone with its transaction like everything else.
constexpr const char* passingState = R"(
    PRAGMA temp_store = MEMORY;
    CREATE TEMP TABLE offers (sender TEXT NOT NULL, kind INTEGER NOT NULL, target TEXT NOT NULL,
                              created INTEGER NOT NULL, PRIMARY KEY (sender, kind, target));
)";

void KeepPrivate(const fs::path& file)
{
    // This replaces the permissions instead of adding to them, so group and others lose any access
    // they had.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
}

bool IsDamaged(const fs::path& file)
{
    try {
        // Opened without OPEN_CREATE, so a missing file raises an error instead of being made.
        // That error is neither of the two below, so a first start does not count as damage.
        SQLite::Database probe(file.string(), SQLite::OPEN_READWRITE, busyMilliseconds);
        // The check gives the single row "ok" for a sound file, and otherwise a description of the
        // first problem.
        return probe.execAndGet("PRAGMA quick_check").getString() != "ok";
    } catch (const SQLite::Exception& error) {
        // Other errors, such as a locked file, are no proof of damage, and must not cost the
        // players their matches. They are left for the ATTACH to meet.
        return error.getErrorCode() == SQLITE_CORRUPT || error.getErrorCode() == SQLITE_NOTADB;
    }
}

} // namespace

Database::Database(const std::filesystem::path& file)
    : connection(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, busyMilliseconds)
{
    try {
        // Done before the switch to WAL, because SQLite gives the -wal and -shm files the
        // permissions of the database file.
        KeepPrivate(file);
        // SQLite leaves foreign keys unchecked unless each connection asks for them, and ignores
        // the request inside a transaction, so it is made here, before the first migration.
        connection.exec("PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON");
        Migrate();
        // Comes after Migrate, whose last step drops the main file's own `matches`. SQLite looks
        // in the main file before attached ones, so a table left there would hide play.matches
        // from statements that say just `matches`.
        AttachMatches(fs::path(file).replace_filename("matches.sqlite"));
        connection.exec(passingState);
    } catch (const SQLite::Exception&) {
        // Which says no more than "disk I/O error" when there is no room.
        if (sqlite3_system_errno(connection.getHandle()) == ENOSPC)
            throw std::runtime_error("the disk is full");
        throw;
    }
}

void Database::Migrate()
{
    // A new file has version 0 and runs all three entries, ending at 3; a file at version 2 runs
    // the last entry alone.
    const std::size_t version = connection.execAndGet("PRAGMA user_version").getUInt();
    // Entries are known up to this program's own version, so a higher number means a schema it
    // cannot judge. The file is left as it is.
    if (version > migrations.size()) throw std::runtime_error("it was written by a newer version");
    for (std::size_t step = version; step < migrations.size(); ++step) {
        // The schema change and its version number are committed together. If a step fails, the
        // file stays at the last finished version, and the next start resumes there.
        SQLite::Transaction transaction(connection);
        connection.exec(migrations[step]);
        connection.exec(fmt::format("PRAGMA user_version = {}", step + 1));
        transaction.commit();
    }
}

void Database::AttachMatches(const fs::path& file)
{
    if (IsDamaged(file)) {
        spdlog::warn("{} is damaged; it is set aside, and its matches are over", file.string());
        // The probe was closed when IsDamaged returned, so nothing here still holds the file. An
        // earlier ".damaged" file is replaced.
        fs::rename(file, file.string() + ".damaged");
        // SQLite would take a leftover -wal for the new file's own log. Removing one that does not
        // exist is no error.
        for (const char* companion : {"-wal", "-shm"}) fs::remove(file.string() + companion);
    }
    // This creates the file if there is none, as the connection was opened with OPEN_CREATE; the
    // permissions can be set after that. It must run outside a transaction, where ATTACH is not
    // allowed.
    Execute("ATTACH ? AS play", file.string());
    KeepPrivate(file);
    connection.exec(matchesSchema);
}

} // namespace server

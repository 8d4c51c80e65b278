#pragma once

#include <SQLiteCpp/SQLiteCpp.h>
#include <filesystem>
#include <optional>
#include <vector>

namespace server {

// The backend's SQLite file, brought to the current schema when it is opened. The matches lie in a second
// file beside it.
class Database {
public:
    explicit Database(const std::filesystem::path& file);

    SQLite::Transaction BeginTransaction() { return SQLite::Transaction(connection); }

    template <class... Values>
    SQLite::Statement Query(const char* sql, const Values&... values)
    {
        SQLite::Statement statement(connection, sql);
        [[maybe_unused]] int index = 0;
        (statement.bind(++index, values), ...);
        return statement;
    }

    // Returns the number of rows changed.
    template <class... Values>
    int Execute(const char* sql, const Values&... values)
    {
        return Query(sql, values...).exec();
    }

    // The first column of the first row.
    template <class... Values>
    std::optional<std::string> FindText(const char* sql, const Values&... values)
    {
        SQLite::Statement statement = Query(sql, values...);
        return statement.executeStep() ? std::optional(statement.getColumn(0).getString()) : std::nullopt;
    }

    // The first column of every row.
    template <class... Values>
    std::vector<std::string> FindTexts(const char* sql, const Values&... values)
    {
        std::vector<std::string> texts;
        for (SQLite::Statement statement = Query(sql, values...); statement.executeStep();)
            texts.push_back(statement.getColumn(0));
        return texts;
    }

private:
    void Migrate();
    void AttachMatches(const std::filesystem::path& file);

    SQLite::Database connection;
};

} // namespace server

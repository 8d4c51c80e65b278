#pragma once

#include "driver/ChildProcess.h"
#include "driver/Driver.h"

#include <filesystem>

// The game in a child `briscola-drive`: for restarts, kills and several players. It is killed with this
// object.
class DriverProcess : public Driver {
public:
    explicit DriverProcess(const std::filesystem::path& dataDir, std::vector<std::string> options = {})
        : child("briscola-drive", (options.insert(options.end(), {"--data-dir", dataDir}), options))
    {
    }

    Json Execute(const std::string& line) override
    {
        child.WriteLine(line);
        const std::optional<std::string> answer = child.ReadLine();
        return answer ? Json::parse(*answer) : Json{{"ok", false}, {"error", "the game has ended"}};
    }

private:
    ChildProcess child;
};

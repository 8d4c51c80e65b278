#pragma once

#include "engine/core/Current.h"
#include "engine/storage/Files.h"

namespace engine {

// The folder that outlives a run, held by one game at a time. A name that is not plain is a file that does
// not exist and cannot be written.
class DataFolder : public Current<DataFolder> {
public:
    // Throws, with a line for the player, when the folder cannot be written or another game has it.
    explicit DataFolder(std::filesystem::path path);
    ~DataFolder();

    static const std::filesystem::path& Path() { return Get().path; }
    static bool Has(std::string_view name);
    static std::optional<std::string> Read(std::string_view name);
    static bool Write(std::string_view name, std::string_view bytes);

    // Renames a file that cannot be understood, so that nothing overwrites it.
    static void SetAside(std::string_view name);

    // Random, and the secret of the device login: never log or show it.
    static const std::string& DeviceId();

private:
    std::filesystem::path path;
    std::string deviceId;
    int lock = -1;
};

} // namespace engine

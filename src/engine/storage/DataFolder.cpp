/*
 * Keeps named files in one folder, which a lock on its "lock" file reserves for as long as the
 * object lives. Has, Read and Write first turn the name into a path through PathOf and then leave
 * the work to the file helpers, so a refused name ends as false or no value. DeviceId is built on
 * these calls and keeps its result in memory.
 */
#include "engine/storage/DataFolder.h"

#include "engine/text/Strings.h"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view deviceIdFile = "device-id";
constexpr int deviceIdBytes = 16;

std::optional<fs::path> PathOf(std::string_view name)
{
    return IsPlainName(name) ? PathWithin(DataFolder::Path(), name) : std::nullopt;
}

} // namespace

DataFolder::DataFolder(fs::path folder) : path(std::move(folder))
{
    std::error_code ignored; // the lock file tells whether the folder can be used
    fs::create_directories(path, ignored);
    lock = open((path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (lock < 0) throw std::runtime_error("cannot write to the data folder " + path.string());
    // LOCK_NB makes a second game fail at once instead of waiting for the first to end.
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run when a constructor throws, so the descriptor is closed here.
        close(lock);
        throw std::runtime_error("another game is using the data folder " + path.string());
    }
}

DataFolder::~DataFolder()
{
    close(lock);
}

bool DataFolder::Has(std::string_view name)
{
    std::error_code ignored;
    const auto file = PathOf(name);
    return file && fs::exists(*file, ignored);
}

std::optional<std::string> DataFolder::Read(std::string_view name)
{
    const auto file = PathOf(name);
    return file ? ReadFile(*file) : std::nullopt;
}

bool DataFolder::Write(std::string_view name, std::string_view bytes)
{
    const auto file = PathOf(name);
    return file && ReplaceFile(*file, bytes);
}

void DataFolder::SetAside(std::string_view name)
{
    if (!Has(name)) return;
    std::string spare;
    // The empty spare forces the first pass. If "a.damaged-1" is taken, the next pass tries
    // "a.damaged-2".
    for (int number = 1; spare.empty() || Has(spare); ++number)
        spare = fmt::format("{}.damaged-{}", name, number);
    std::error_code error;
    fs::rename(Path() / name, Path() / spare, error);
    spdlog::warn("{} cannot be read; {}", name, error ? error.message() : "it is kept as " + spare);
}

const std::string& DataFolder::DeviceId()
{
    std::string& id = Get().deviceId;
    if (!id.empty()) return id;
    id = Trim(Read(deviceIdFile).value_or(""));
    // 16 bytes make 32 digits, in upper case as ToHex writes them; text of another form is set
    // aside and replaced.
    if (id.size() != 2 * std::size_t{deviceIdBytes} || id.find_first_not_of("0123456789ABCDEF") != id.npos) {
        SetAside(deviceIdFile);
        id = SecureRandomHex(deviceIdBytes);
        Write(deviceIdFile, id);
    }
    return id;
}

} // namespace engine

/*
 * Checks names from outside, and reads and replaces files whole. PathWithin holds each piece of a
 * relative path to IsPlainName before joining it to the folder. ReadFile and ReplaceFile report
 * failure by their result, while SecureRandomHex throws.
 */
#include "engine/storage/Files.h"

#include "engine/text/Strings.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <openssl/rand.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

bool IsPlainName(std::string_view name)
{
    // The explicit length keeps the NUL in the set; without it the view would end before that
    // character.
    constexpr std::string_view forbidden("/\\\0", 3);
    return !name.empty() && name != "." && name.find_first_of(forbidden) == name.npos &&
           !Contains(name, "..");
}

std::optional<fs::path> PathWithin(const fs::path& folder, std::string_view relative)
{
    // Empty pieces are kept so that they are refused: "/a" splits into "" and "a". Were the first
    // one dropped, the join would take the absolute path and leave the folder.
    if (!std::ranges::all_of(Split(relative, '/', EmptyPieces::Keep), IsPlainName)) return std::nullopt;
    return folder / relative;
}

std::optional<std::string> ReadFile(const fs::path& path)
{
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // A file that shrank after it was measured gives a short read and so no value; an empty file
    // gives an empty string.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::streamsize(size))) return std::nullopt;
    return bytes;
}

bool ReplaceFile(const fs::path& path, std::string_view bytes)
{
    const fs::path temporary = path.string() + ".tmp";
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    bool good = file >= 0;
    while (good && !bytes.empty()) {
        // A write may take fewer bytes than offered, so the loop goes on with the rest.
        const ssize_t written = write(file, bytes.data(), bytes.size());
        good = written > 0;
        if (good) bytes.remove_prefix(written);
    }
    // The bytes must be on the disk before the rename puts them under the real name, or a crash
    // could leave a damaged file there.
    good = good && fsync(file) == 0 && rename(temporary.c_str(), path.c_str()) == 0;
    if (!good) {
        spdlog::error("Cannot write {}: {}", path.string(), std::strerror(errno));
        unlink(temporary.c_str());
    }
    if (file >= 0) close(file);
    return good;
}

std::string SecureRandomHex(int bytes)
{
    std::string random(bytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(random.data()), bytes) != 1)
        throw std::runtime_error("The system gives no random numbers");
    return ToHex(random);
}

} // namespace engine

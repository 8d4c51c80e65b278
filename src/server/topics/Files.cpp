#include "server/topics/Files.h"

namespace server::Files {

Json FileInfo(Call& call, const Json& data)
{
    const std::string folder = TextAt(data, "folder"), name = TextAt(data, "name");
    const bool isListed = (folder == "/data/" || folder == "/banners/") && name.find('/') == name.npos;
    const auto file = isListed ? call.content.FilePath(folder.substr(1) + name) : std::nullopt;
    if (!file) throw Refusal("There is no such file");
    // The size stands in for a version: a picture that was drawn again hardly keeps it.
    return {{"fileDetails",
             {{"url", call.world.fileUrlPrefix + folder.substr(1) + name},
              {"version", std::filesystem::file_size(*file)}}}};
}

Json RemoteConfig(Call& call, const Json&)
{
    return {{"values", call.content.remote}};
}

} // namespace server::Files

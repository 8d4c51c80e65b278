/*
 * Chooses between a remote server and a backend that runs inside the game's own process. A named
 * server wins outright, so the content folder and the seed are not looked at on that path.
 * Otherwise the content folder is settled first, since both the file serving and the backend's
 * setup derive from it, and the backend is then joined to the transport through four bound
 * handlers.
 */
#include "app/BackendTransport.h"

#include "app/Options.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataFolder.h"
#include "engine/time/Time.h"
#include "platform/backend/EmbeddedTransport.h"
#include "platform/backend/NetworkTransport.h"
#include "server/Backend.h"

#include <random>

std::unique_ptr<platform::Transport> MakeBackendTransport(const Options& options)
{
    if (!options.server.empty()) return std::make_unique<platform::NetworkTransport>(options.server);

    const auto content = std::filesystem::absolute(
        options.contentDir.empty() ? engine::Resources::InstalledFolder() / "backend" : options.contentDir);
    const auto files = content / "files";
    engine::Web::ServeFilesFrom(files);
    const auto backend = std::make_shared<server::Backend>(
        server::Backend::Setup{.dataFolder = engine::DataFolder::Path(),
                               .contentFolder = content,
                               .clock = engine::Time::WallMilliseconds,
                               .seed = options.seed ? *options.seed : std::random_device()(),
                               .fileUrlPrefix = "file://" + files.string() + '/'});
    // Each handler holds its own share of the backend, which therefore lives as long as the
    // transport keeps one of them.
    return std::make_unique<platform::EmbeddedTransport>(
        platform::EmbeddedTransport::Host{std::bind_front(&server::Backend::Handle, backend),
                                          std::bind_front(&server::Backend::OpenChannel, backend),
                                          std::bind_front(&server::Backend::CloseChannel, backend),
                                          std::bind_front(&server::Backend::IsUnknownLogin, backend)});
}

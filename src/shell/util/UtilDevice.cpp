/*
 * Collects the game version, the player and the hardware into a text block for support messages.
 * DataUserDevice takes one device description, pairs each value with its label and joins them line
 * by line; the device id enters only through DeviceFingerprint.
 */
#include "engine/storage/DataFolder.h"
#include "engine/text/Strings.h"
#include "platform/device/Device.h"
#include "shell/LangTranslate.h"
#include "shell/Util.h"
#include "state/ConstantsApp.h"
#include "state/User.h"

#include <openssl/sha.h>

namespace {

// The id itself signs the player in, so whoever reads support messages gets only a digest of it.
std::string DeviceFingerprint()
{
    constexpr std::size_t bytesShown = 8;
    // The prefix makes this digest differ from a plain SHA-256 of the id.
    const std::string text = "report:" + engine::DataFolder::DeviceId();
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    // The first 8 of the 32 digest bytes are kept, which gives 16 hex digits.
    return engine::ToHex({reinterpret_cast<const char*>(digest), bytesShown});
}

} // namespace

std::string Util::DataUserDevice()
{
    const platform::Device::Description device = platform::Device::Describe();
    // The lines appear in the report in this order, and each label brings its own colon and space.
    const std::pair<std::string, std::string> lines[] = {
        {"VERSION GAME: ", ConstantsApp::VERSION},
        {"USER ID: ", User::PROFILE_ID},
        {"PLAYER NAME: ", User::PLAYER_NAME},
        {"LANG: ", LangTranslate::LanguagePrefix},
        {"DEVICE MODEL: ", device.model},
        {"DEVICE NAME: ", device.name},
        {"DEVICE OS: ", device.operatingSystem},
        {"DEVICE TYPE: ", device.type},
        {"GRAPHICS DEVICE NAME: ", device.graphicsName},
        {"GRAPHICS DEVICE VENDOR: ", device.graphicsVendor},
        {"GRAPHICS DEVICE VERSION: ", device.graphicsVersion},
        {"GRAPHICS MEMORY SIZE: ", std::to_string(device.graphicsMegabytes)},
        {"PROCESSOR TYPE: ", device.processor},
        {"DEVICE ID: ", DeviceFingerprint()},
    };
    // Each line starts with its own break, so the report opens with two blank lines when added to
    // a text.
    std::string report = "\n\n";
    for (const auto& [label, value] : lines) report += "\n" + label + value;
    return report;
}

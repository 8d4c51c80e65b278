/*
 * Finds a tier's fixed pair of colours by searching a small table for its code, and paints a panel
 * surface with them.
 */
#include "online/tournament/TierLook.h"

#include "engine/ui/Theme.h"
#include "state/config/ConfigTorneo.h"

namespace {

constexpr TierLook looks[] = {{"principianti", engine::Color::Hex(0xA5622F), engine::Color::Hex(0x6E3C1A)},
                              {"regionale", engine::Color::Hex(0x3F6E9C), engine::Color::Hex(0x24466B)},
                              {"nazionale", theme::redLight, theme::redDark}};

} // namespace

const TierLook& TierLook::Of(const std::string& tCode)
{
    for (const TierLook& look : looks)
        if (ConfigTorneo::CodeOf(look.type) == tCode) return look;
    // The fallback is whichever row stands first, so reordering the table changes it.
    return looks[0];
}

engine::Surface TierLook::Strip() const
{
    engine::Surface strip = theme::wood;
    strip.top = light;
    strip.bottom = dark;
    strip.border = theme::brass;
    return strip;
}

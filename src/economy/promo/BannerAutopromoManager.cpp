/*
 * Turns the configured list into a table of banners by position and builds a banner into a
 * container on request. Initialize has to run after the list has come, or CreateBannerAutopromo
 * finds nothing to place.
 */
#include "economy/promo/BannerAutopromoManager.h"

#include "economy/promo/BannerAutopromo.h"
#include "engine/ui/Kit.h"
#include "shell/LangTranslate.h"

#include <spdlog/spdlog.h>

void BannerAutopromoManager::Initialize()
{
    // Returns before the clear, so a missing list leaves the earlier table standing.
    if (CONFIG_LIST.is_null()) return spdlog::warn("CONFIG LIST NULL");
    dictDataBanner.clear();
    for (const JsonView& element : JsonView(CONFIG_LIST).Items()) {
        const JsonView banner = element[LangTranslate::LanguagePrefix];
        if (!banner) continue;
        // Inside the loop, so that one malformed record costs only its own banner.
        try {
            const DataBannerAutopromo record{
                banner["idPosition"].Text(),      banner["imgName"].Text(),         banner["type"].Text(),
                banner["externalLinkAND"].Text(), banner["externalLinkIOS"].Text(), banner["version"].Text()};
            dictDataBanner.emplace(record.idPosition, record);
        } catch (const JsonError& error) {
            spdlog::warn("Skipping a promotion banner: {}", error.what());
        }
    }
}

void BannerAutopromoManager::CreateBannerAutopromo(const std::string& position,
                                                   const engine::Ref<ui::Box>& containerAutopromo)
{
    const auto entry = dictDataBanner.find(position);
    if (entry == dictDataBanner.end() || entry->second.typeBanner == BannerAutopromo::NONE) return;
    // The children are the sign of a banner already placed, which makes repeated calls harmless.
    if (!containerAutopromo || containerAutopromo->GetNode().ChildCount() > 0) return;
    BannerAutopromo::Build(containerAutopromo).Initialize(entry->second);
}

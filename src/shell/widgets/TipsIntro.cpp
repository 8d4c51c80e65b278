/*
 * Shows a tip from the current language's file, or from the English one when that is not found.
 */
#include "shell/widgets/TipsIntro.h"

#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Settings.h"
#include "shell/LangTranslate.h"
#include "state/UserLocalData.h"

#include <nlohmann/json.hpp>

using engine::Random;

namespace {

int ChooseTip(int count)
{
    constexpr int seasoned = 4; // sessions
    // Positions in the tips list, so a file needs at least seven tips for 6 to be valid.
    constexpr std::array beginnerTips{0, 5, 6, 2};
    if (engine::Settings::GetInt(UserLocalData::KEY_SESSION_FROM_INSTALLATION) >= seasoned)
        return Random::Below(0, count);
    return beginnerTips[Random::Below(0, int(beginnerTips.size()))];
}

} // namespace

void TipsIntro::OnStart()
{
    const auto text = engine::Resources::FindText("Tips/" + LangTranslate::LanguagePrefix + "/tips");
    // With exceptions off, malformed text gives a discarded value, which contains no "tip", and
    // the label is left alone.
    const auto file = nlohmann::ordered_json::parse(
        text ? *text : engine::Resources::LoadText("Tips/en/tips"), nullptr, false);
    if (!file.contains("tip")) return;

    const auto& tips = file["tip"];
    const int position = ChooseTip(int(tips.size()));
    // An entry is keyed by its own position: tip 5 is read from `tips[5]["5"]`.
    textTips->SetText(tips.at(position).at(std::to_string(position)).get<std::string>());
}

/*
 * Builds a small badge with an optional trophy and win count beside a title. The `SetElement` that
 * takes a record turns it into a tier, a text and a count, and the other overload writes these to
 * the labels.
 */
#include "online/profile/PlayerTitle.h"

#include "engine/core/Json.h"
#include "engine/text/Strings.h"
#include "shell/LangTranslate.h"
#include "state/ConstantsApp.h"
#include "state/config/ConfigTorneo.h"

#include <fmt/format.h>

namespace {

constexpr float trophySize = 18;

// A tier's name has two words: the tier comes second in Italian and first in English.
std::string TitleOf(const DataTorneoConfig& tier)
{
    const std::vector<std::string> words = engine::Split(tier.nameTorneo, ' ', engine::EmptyPieces::Keep);
    // `titlePrefix` takes the place of one word of the name. For the name "A B" and the prefix "P"
    // this gives "A P", and in Italian "P B"; a one-word name gives an empty title in Italian.
    if (!LangTranslate::IsItalian()) return words.front() + ' ' + tier.titlePrefix;
    return words.size() < 2 ? "" : tier.titlePrefix + ' ' + words[1];
}

} // namespace

PlayerTitle& PlayerTitle::Build(ui::Parent parent, ui::Justify justify)
{
    const auto row = ui::Row(parent, theme::gapTiny).Name("playerTitle").Justify(justify);
    PlayerTitle& badge = row.Node().Add<PlayerTitle>();
    badge.goTrophy = ui::Row(row).Hidden();
    badge.imgTrophy = ui::Picture(badge.goTrophy).Size(trophySize);
    badge.nWin = ui::Text(badge.goTrophy, theme::overline).Rich().OneLine();
    badge.title = ui::Text(row, theme::overline).Ellipsis();
    return badge;
}

void PlayerTitle::SetElement(const JsonView& userTitleObject, int sizeX)
{
    // An absent count reads as 0 and leads to the default title without a trophy.
    const int wins = userTitleObject["count"].IntOr(0);
    if (wins <= 0)
        return SetElement(ConstantsApp::T_PRINCIPIANTI, ConfigTorneo::ShownDefaultTitle(), 0, sizeX);
    const auto tier =
        ConfigTorneo::dictDataTorneo.find(ConfigTorneo::CodeOf(userTitleObject["type"].TextOr()));
    // A type with no entry in the dictionary leaves the badge as it was.
    if (tier != ConfigTorneo::dictDataTorneo.end())
        SetElement(tier->first, TitleOf(tier->second), wins, sizeX);
}

void PlayerTitle::SetElement(const std::string& tCode, std::string text, int wins, int sizeX)
{
    count = wins;
    title->SetText(std::move(text));
    goTrophy->SetActive(wins > 0);
    // The trophy row is hidden now, so its picture and number can keep their old values.
    if (wins <= 0) return;
    // The size of `CodeOf("")` is taken as the length of the prefix in front of each code; the
    // file name is what follows it.
    if (ConfigTorneo::IsSupported(tCode))
        imgTrophy->sprite = engine::LoadSprite("Trophies/" + tCode.substr(ConfigTorneo::CodeOf("").size()));
    // With `sizeX` 11 and three wins this shows an "x" in size 11, then a 3 in the label's own
    // size.
    nWin->SetText(fmt::format("<size={}>x</size>{}", sizeX, wins));
}

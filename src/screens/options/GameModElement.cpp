/*
 * Shows one rule variant as a tile and records it when it is chosen. Settings fills the tile from
 * a table indexed by the variant's type, and Select updates the shared option, saves it and raises
 * OnSelected so that the owning menu can unmark the other tiles.
 */
#include "screens/options/GameModElement.h"

#include "engine/storage/Settings.h"
#include "screens/ScreenPieces.h"
#include "state/OptionsGame.h"
#include "state/UserLocalData.h"

namespace {

struct Variant {
    const char* storedName;
    const char* label; // null for one that is translated
};

// In the order of `TypeGame`.
constexpr std::array<Variant, GameModElement::VARIANT_COUNT> variants{{
    {OptionsGame::CLASSICA, nullptr},
    {OptionsGame::NAPOLA, "Napola"},
    {OptionsGame::REBELLO, "Rebello"},
    {OptionsGame::ASSO, "Asso\nPiglia\nTutto"},
    {OptionsGame::NAP_REB, "Napola\nRebello"},
    {OptionsGame::ASSO_NAP, "Asso\nNapola"},
    {OptionsGame::ASSO_NAP_REB, "Asso\nNapola\nRebello"},
    {OptionsGame::ASSO_REB, "Asso\nRebello"},
}};

} // namespace

GameModElement& GameModElement::Build(ui::Parent parent, Velmora::TypeGame typeGame)
{
    const auto tile = ui::Stack(parent).Surface(theme::wood).Padding(theme::gapSmall);
    GameModElement& element = tile.Node().Add<GameModElement>();
    element.typeGame = typeGame;
    element.label = ui::Text(tile, theme::heading).Centered();
    element.imgSelected = view::ChosenMark(tile, 26, theme::gap);
    return element;
}

void GameModElement::Settings()
{
    // The enum value is the table index, so value 1 gives the Napola entry; at() throws if a type
    // has no entry.
    const Variant& variant = variants.at(std::size_t(typeGame));
    VALUE_REF = variant.storedName;
    label->SetText(variant.label ? variant.label : Tr(variant.storedName));
    imgSelected->SetActive(typeGame == OptionsGame::OPTIONS_RULES_SINGLE);
}

void GameModElement::Select()
{
    imgSelected->SetActive(true);
    // The exchange returns the previous choice, so the setting is written only on a real change.
    // The event follows in either case, once the global is up to date, because its listener
    // compares tiles against it.
    if (std::exchange(OptionsGame::OPTIONS_RULES_SINGLE, typeGame) != typeGame)
        engine::Settings::SetString(UserLocalData::KEY_TYPE_GAME, VALUE_REF);
    OnSelected.Raise();
}

void GameModElement::Deselect()
{
    imgSelected->SetActive(false);
}

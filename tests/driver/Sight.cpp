/*
 * Reads the running scene and turns it into what a player could see and tap: a JSON answer, a list
 * of menus or a tap point. Describe and FindControl share the snapshot that Inspect takes, so they
 * agree on which controls exist. Nothing is kept between calls; each one walks the scene again.
 */
#include "driver/Sight.h"

#include "cardgame/table/CCardInput.h"
#include "cardgame/table/CPoints.h"
#include "cardgame/table/CSetLayoutBriscola.h"
#include "engine/core/Boundary.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Stage.h"
#include "engine/world/Quad.h"
#include "engine/world/WorldText.h"
#include "shell/menu/Menu.h"

#include <nlohmann/json.hpp>

using namespace engine;
using Json = nlohmann::ordered_json;

namespace {

Json ToJson(Rect rect)
{
    return {std::lround(rect.x), std::lround(rect.y), std::lround(rect.w), std::lround(rect.h)};
}

ui::Inspection Inspect()
{
    ui::Inspection seen = ui::Stage::Get().Inspect();
    for (const Ref<WorldText>& text : Scenes::FindComponents<WorldText>())
        if (text->visible && !text->Text().empty())
            seen.texts.push_back({text->Text(), text->Place().Bounds()});
    // Cards count as controls only while a throw is accepted. Otherwise the loop runs over an
    // empty list and no card can be found by name.
    for (const Ref<CCard>& card :
         CCardInput::AcceptsThrow() ? Scenes::FindComponents<CCard>() : std::vector<Ref<CCard>>()) {
        const std::optional<Placement> place = card->front->Place();
        // The ray must hit this card's own front and the stage must not block the touch, so a card
        // whose centre is covered is left out.
        if (place && Camera::Raycast(place->center) == card->front &&
            !ui::Stage::Get().BlocksTouchAt(place->center))
            seen.controls.push_back({card->cardName, "", place->Bounds(), place->center});
    }
    return seen;
}

Json CardsBySlot()
{
    Json slots = Json::object();
    const Ref<CSetLayoutBriscola> table = Scenes::FindComponent<CSetLayoutBriscola>();
    if (!table) return slots;
    for (const Ref<Node>& slot : table->GetNode().Children()) {
        if (slot->Get<CPoints>()) continue;
        // Assigning the array first keeps a slot without cards in the answer as []. A second slot
        // of the same name would replace the first.
        Json& names = slots[slot->name] = Json::array();
        for (const Ref<CCard>& card : slot->GetAllInChildren<CCard>(true)) names.push_back(card->cardName);
    }
    return slots;
}

} // namespace

Json Sight::Describe()
{
    const ui::Inspection seen = Inspect();
    Json texts = Json::array(), controls = Json::array();
    for (const auto& text : seen.texts)
        texts.push_back({{"text", text.text}, {"rect", ToJson(text.rect)}, {"overflow", text.overflow}});
    for (const auto& control : seen.controls)
        controls.push_back({{"name", control.name}, {"text", control.text}, {"rect", ToJson(control.rect)}});

    return {{"scene", Scenes::ActiveName()}, {"menus", Sight::OpenMenus()},
            {"texts", std::move(texts)},     {"controls", std::move(controls)},
            {"cards", CardsBySlot()},        {"missing", Resources::Missing()},
            {"errors", Boundary::Errors()}};
}

std::vector<std::string> Sight::OpenMenus()
{
    std::vector<Ref<Menu>> menus = Scenes::FindComponents<Menu>();
    // This has to come before the sort, which reads sortOrder through canvasScaler.
    std::erase_if(menus, [](const Ref<Menu>& menu) { return !menu->isOpenMenu || !menu->canvasScaler; });
    std::ranges::stable_sort(menus, {}, [](const Ref<Menu>& menu) { return menu->canvasScaler->sortOrder; });
    std::vector<std::string> ids;
    for (const Ref<Menu>& menu : menus) ids.push_back(menu->idMenu);
    return ids;
}

std::optional<Vec2> Sight::FindControl(const std::string& name)
{
    std::optional<Vec2> point;
    // There is no early exit because the last match wins. Inspect appends cards after the stage's
    // controls, so a card beats a stage control of the same name.
    for (const auto& control : Inspect().controls)
        if (control.name == name) point = control.point;
    return point;
}

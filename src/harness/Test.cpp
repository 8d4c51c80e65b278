/*
 * Builds a scrollable prototype map with dotted path, numbered cities and a player pin. The path
 * is computed once from the city positions; `Build` lays the dots, and `OnStart` adds cities and
 * pin and scrolls to the pin.
 */
#include "harness/Test.h"

#include "harness/HarnessButton.h"

using engine::Vec2;

namespace Tessavo::UI::Manager::Story {
namespace {

// Points count from the map's centre, so x may reach 620 and y 750 to either side.
constexpr Vec2 mapSize{1240, 1500};
constexpr float dotSize = 6, playerSize = 44;

// From its first bends on, the path runs straight from city to city.
std::array<Vec2, Test::PathLength> LayPath(const std::array<Vec2, Test::CityCount>& cities)
{
    // Pairs of path index and position. These fixed bends already pass the first three cities,
    // near indices 0, 11 and 15.
    std::vector<std::pair<int, Vec2>> corners{{0, {169.4f, -631.824f}},    {1, {212.3f, -636.599f}},
                                              {2, {250.888f, -629.357f}},  {3, {249.643f, -617.135f}},
                                              {11, {500.618f, -330.412f}}, {15, {469.617f, -157.506f}}};
    constexpr int citiesPassed = 3;
    const int start = corners.back().first;
    // Leg 1 leads to `cities[3]`. Multiplying before dividing spreads the remainder over the legs
    // and lands the last one exactly on the final index. There must be at least as many steps as
    // legs, or two corners share an index and the interpolation divides by zero.
    for (int leg = 1, legs = Test::CityCount - citiesPassed; leg <= legs; ++leg)
        corners.emplace_back(start + (Test::PathLength - 1 - start) * leg / legs,
                             cities[citiesPassed + leg - 1]);

    std::array<Vec2, Test::PathLength> path{};
    for (std::size_t corner = 1; corner < corners.size(); ++corner) {
        const auto [first, from] = corners[corner - 1];
        const auto [last, to] = corners[corner];
        // Index 7 lies halfway between the corners at 3 and 11, at about (375.1, -473.8). Both
        // ends are included, so a shared corner is written twice with the same point.
        for (int index = first; index <= last; ++index)
            path[index] = glm::mix(from, to, float(index - first) / float(last - first));
    }
    return path;
}

} // namespace

const std::array<Vec2, Test::CityCount> Test::citiesPoints{
    {{169.4f, -631.8f}, {500.6f, -330.4f}, {469.6f, -157.5f}, {558.6f, -91.7f}, {400, -30},
     {250, -90},        {110, -20},        {-30, -80},        {-170, 0},        {-60, 110},
     {90, 160},         {210, 260},        {70, 340},         {-90, 300},       {-250, 250},
     {-400, 330},       {-470, 470},       {-320, 560},       {-150, 530},      {10, 630}}};

// Must stay below `citiesPoints`: statics of one source file are initialised in order of
// definition.
const std::array<Vec2, Test::PathLength> Test::pathPoints = LayPath(citiesPoints);

void Test::Build(ui::Parent page)
{
    const auto window = ui::List(page).Surface(theme::well);
    window->horizontal = true;
    const auto map = ui::Stack(ui::Piece(window->Content()).Width(mapSize.x)).Height(mapSize.y);
    // Sits on the map inside the list's content, which lets `OnStart` find the scroll view among
    // its parents.
    auto& test = map.Node().Add<Test>();
    test.map = map;
    for (const Vec2 point : pathPoints)
        ui::Stack(map).Size(dotSize).Surface(theme::filling).Anchor(ui::anchor::Center, point);
    HarnessButton(page, "BuildList", test, &Test::BuildList);
}

void Test::OnStart()
{
    BuildList();
    player = ui::Icon(map, "Icons/pin", playerSize, theme::redLight).Anchor(ui::anchor::Center);
    GetNode().GetInParents<ui::ScrollView>()->ScrollTo(*player);
}

void Test::BuildList()
{
    // Old cities go first, so pressing the button again replaces them instead of stacking
    // duplicates.
    for (const auto& city : std::exchange(itemList, {})) city->GetNode().Destroy();
    for (const Vec2 point : citiesPoints) {
        const auto city = ui::Stack(map).Name("city").Size(CitySize.x, CitySize.y).Surface(theme::wood);
        itemList.push_back(city.Anchor(ui::anchor::Center, point));
        // The size is read after the push, so numbering starts at 1.
        ui::Text(city, theme::number, std::to_string(itemList.size())).Centered();
    }
}

void Test::TransformPlayer(Vec2 point)
{
    // Adds half the pin's size, 44 / 2 = 22, to the vertical shift. `player` is set in `OnStart`,
    // so this must not be called earlier.
    player->GetNode().SetOffset(point + Vec2(ShiftPlayerX, ShiftPlayerY + playerSize / 2));
}

} // namespace Tessavo::UI::Manager::Story

/*
 * Builds the library's story scene in code: the map screen, the list of opponents and the loading
 * overlay. The map's layout comes from a JSON resource and is turned into points around the middle
 * of the picture, which is also where the markers are anchored. CityMap makes the markers through
 * the two template functions and hands them to StoryManager::Instance, so the manager must exist
 * before the map starts. The manager in turn looks for the screens among its children, so they are
 * built before it.
 */
#include "story/library/StoryManager.h"

#include "engine/core/Geometry.h"
#include "engine/core/Json.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "shell/LangTranslate.h"
#include "shell/menu/Layers.h"
#include "shell/view/Scaffold.h"
#include "state/ConstantsApp.h"
#include "state/model/Player.h"
#include "story/kit/SceneLoader.h"
#include "story/library/CityMenuManager.h"

#include <vector>

using engine::Vec2;
using engine::Vec3;

namespace Tessavo::UI::Manager::Story {
namespace {

// Scales the picture's size and its points alike, so the road and the cities stay on their places
// in the picture.
constexpr float pointsPerPixel = 0.6f;
constexpr float citySize = 44, dotSize = 5, playerSize = 48;
constexpr float mapHeight = 560;
constexpr int opponentsOfACity = 4; // the last is the boss
constexpr const char* mapLayout = "Story/Maps/it_layout";

// clang-format off
constexpr engine::Surface cityDisc{.top = theme::redLight, .bottom = theme::redDark, .radius = theme::round,
                                   .border = theme::brassLight, .borderWidth = 3};
// clang-format on

struct MapPoints {
    std::string picture;
    Vec2 size{0};
    std::vector<Vec3> path, cities;
};

// Italy's picture with its road and cities, from the middle of the picture, y up.
MapPoints ReadMapPoints()
{
    const Json document = ParseJson(engine::Resources::LoadText(mapLayout));
    const JsonView layout = document;
    MapPoints points{.picture = layout["picture"].Text(),
                     .size = Vec2(layout["width"].Float(), layout["height"].Float()) * pointsPerPixel};
    // Pixels count from the top left with y down. In a picture of 1000 by 800, shown as 600 by
    // 480, pixel (100, 100) becomes (60, 60), then (-240, -180) from the middle, and (-240, 180)
    // once y is turned up.
    const auto fromMiddle = [&](const JsonView& pixel) {
        const auto xy = pixel.List();
        const Vec2 place = (Vec2(xy.at(0).Float(), xy.at(1).Float()) * pointsPerPixel - points.size / 2.f);
        return Vec3(place * Vec2(1, -1), 0);
    };
    for (const JsonView& handle : layout["handles"].List()) points.path.push_back(fromMiddle(handle));
    for (const JsonView& city : layout["cities"].List()) points.cities.push_back(fromMiddle(city));
    return points;
}

// Hands the markers that it makes to the screen root, which lets only the current city be pressed.
class CityMap : public MapManager {
public:
    using MapManager::MapManager;

private:
    // The base class makes the markers; this adds their state and passes their buttons on. With a
    // current ID of 2, cities 0 to 2 are unlocked and the later ones show their lock. The node
    // names count from 1, but the buttons are pushed in the order of the IDs, which the manager
    // uses as indices.
    void CreateCities() override
    {
        MapManager::CreateCities();
        const int current = Game::Player::Instance.CityID.Value();
        for (int i = 0; i < int(cities.size()); ++i) {
            cities[i]->GetNode().name = "city" + std::to_string(i + 1);
            cities[i]->SetUnlocked(i <= current);
            cities[i]->UpdateUi();
            StoryManager::Instance->cities.push_back(cities[i]->GetNode().Get<ui::Button>());
        }
    }

    // The manager is a MapWalker of its own, so it needs the marker and the scroll view too. The
    // marker is placed through the manager, and so with its shift rather than the map's.
    void CreateAvatar() override
    {
        MapManager::CreateAvatar();
        StoryManager& root = *StoryManager::Instance;
        root.player = player;
        root.scrollRect = scrollRect;
        // Without cities there is no current one to look up, and the lookup would throw.
        if (!cities.empty()) root.TransformPlayer(GetCurrentCityPosition());
    }
};

// Template of a city's marker. It subscribes the manager to the click, so it may run only once
// Instance is set.
void BuildCity(engine::Node& node)
{
    ui::Button& button = node.Add<ui::Button>();
    ui::Piece(engine::Ref<ui::Button>(&button)).Size(citySize).Surface(cityDisc);
    // Cities other than the current one are disabled too, even unlocked ones; the lock, not a
    // faded disc, tells which are closed.
    button.fadesWhenDisabled = false;
    button.OnClick.Add(&*StoryManager::Instance, &StoryManager::PressCityMenuButton);
    node.Add<CityManager>().Lock = ui::Icon(button, "Icons/lock", theme::iconSize, theme::ivory);
}

// Template of the player's marker. AvatarManager fills in the picture when it starts, and changes
// it with the player's avatar.
void BuildPlayer(engine::Node& node)
{
    const auto face =
        ui::Piece(engine::Ref<ui::Box>(&node.Add<ui::Box>())).Size(playerSize).Pivot(ui::anchor::Center);
    node.Add<AvatarManager>().Avatar = view::Avatar(face, playerSize);
}

void BuildMap(ui::Parent column)
{
    // The points stay in this local until CityMap has copied them; the dots of the road are drawn
    // from the same list.
    MapPoints points = ReadMapPoints();
    const auto scroll = ui::Make<ui::ScrollView>(ui::Piece(column).Height(mapHeight), "cityMap");
    scroll->horizontal = true;
    const auto map =
        ui::Picture(ui::Piece(scroll->Content()).Size(points.size.x, points.size.y), points.picture)
            .Size(points.size.x, points.size.y);
    for (const Vec3& point : points.path)
        ui::Stack(map).Size(dotSize).Surface(theme::filling).Anchor(ui::anchor::Center, Vec2(point));

    // The map sits on the picture's own node, so its markers share the origin of the points.
    // Scroll view and templates are set right after it is added, because Init uses them when the
    // map starts.
    CityMap& cities = map.Node().Add<CityMap>(points.path, points.cities);
    cities.scrollRect = scroll;
    cities.CityTemplate = &BuildCity;
    cities.PlayerTemplate = &BuildPlayer;
}

void BuildStoryMenu(engine::Node& root)
{
    auto [menu, content] = view::BareScreen<StoryMenu>(root, Velmora::NameMenu::RuntimeMenu);
    // The screen is built switched off; StoryManager opens it in OnStart.
    menu.GetNode().Parent()->SetActive(false);
    view::Backdrop(content);
    const auto page = ui::Column(content, theme::gap).SafeArea().Padding(theme::pageMargin, theme::gap);
    ui::Text(page, theme::title, Tr("TAB_STORYMODE")).Centered();
    BuildMap(page);
    ui::TextButton(page, "btBack", theme::secondaryButton, Tr("CLOSE")).OnClick(menu, [] {
        // Looks the loader up at the time of the press, and does nothing when there is none.
        if (Rivak::SceneLoader::Instance)
            Rivak::SceneLoader::Instance->LoadScene(ConstantsApp::MAIN_MENU_SCENE);
    });
}

// Three challengers with made-up names, the first of them beaten, and the boss.
void BuildCityMenu(engine::Node& root)
{
    auto [menu, content] = view::BareScreen<CityMenuManager>(root, Velmora::NameMenu::RuntimeMenu);
    menu.GetNode().Parent()->SetActive(false);
    const auto page = view::Page(content);
    ui::Text(page, theme::title, Tr("TAB_STORYMODE")).Centered();
    for (int i = 0; i < opponentsOfACity; ++i) {
        // Of the four rows, 0 is beaten, 1 and 2 are open, and 3 is the boss.
        const bool isBoss = i == opponentsOfACity - 1;
        const auto row = ui::Pressable(page, "opponent" + std::to_string(i + 1)).AsRow(theme::gap);
        CityMenuItem& item = row.Node().Add<CityMenuItem>();
        // The references must be filled before InitItem, whose setters write to the panel, the
        // picture, the label and the icon straight away.
        item.panel = row;
        item.avatarContainer = ui::Stack(row);
        item.avatarImage = view::Avatar(item.avatarContainer, citySize);
        item.AInameLabel = ui::Text(row, theme::body).Grow();
        item.defeatedIcon = ui::Icon(row, "Icons/check", theme::iconSize, theme::green);
        menu.InitItem(row.Node(), isBoss ? "Boss" : CityMenuManager::GetRandomName(),
                      CityMenuManager::GetRandomImage(), i == 0, isBoss);
    }
    ui::TextButton(page, "btCloseCityMenu", theme::secondaryButton, Tr("CLOSE")).OnClick(menu, [] {
        StoryManager::Instance->CloseCityMenu();
    });
}

void BuildLoader(engine::Node& root)
{
    engine::Node& node = root.AddChild("SceneLoader");
    const auto canvas = ui::MakeCanvas(node, layer::WaitOverlay);
    // Covers the screen and holds back touches while shown; it starts hidden, and the loader
    // receives the group and the bar below.
    const auto group = ui::Stack(canvas).Surface({theme::dimming}).BlockTouches().Hidden();
    const auto column =
        ui::Column(group, theme::gap).Justify(ui::Justify::Center).Padding(theme::pageMargin, 0);
    ui::Text(column, theme::title, Tr("WAITING")).Centered();
    const auto bar = ui::ProgressBar(column);
    node.Add<Rivak::DontDestroyObj>();
    Rivak::SceneLoader& loader = node.Add<Rivak::SceneLoader>();
    loader.LoadGroup = group;
    loader.loadingBar = bar;
}

} // namespace

void StoryManager::BuildScene(engine::Node& root)
{
    engine::Node& manager = root.AddChild("StoryManager");
    BuildStoryMenu(manager.AddChild("StoryMenu"));
    BuildCityMenu(manager.AddChild("CityMenuManager"));
    // The order matters: the component comes after both screens, as OnCreate searches the children
    // for them.
    manager.Add<StoryManager>();
    BuildLoader(root);
}

} // namespace Tessavo::UI::Manager::Story

/*
 * Builds a world's map out of its layout file: a scrolling picture, a button for each listed city,
 * a curve made from the handles, and the player's marker. MapController::Build turns the layout's
 * pixels into points measured from the picture's middle, while AddCity and AddMarker make the
 * pieces and fill in the references that LevelButton and RotateAvatar hold. Cities start locked
 * and the marker starts hidden, so both wait for later code to reveal them.
 */
#include "story/map/MapController.h"

#include "engine/core/Geometry.h"
#include "engine/core/Json.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "shell/UI_Manager.h"
#include "shell/menu/Layers.h"
#include "shell/view/Scaffold.h"
#include "state/User.h"
#include "state/model/Story.h"
#include "state/model/TypedRecords.h"
#include "story/StoryPieces.h"
#include "story/StoryWorlds.h"
#include "story/curve/MCurve.h"
#include "story/curve/SceneCurve.h"
#include "story/map/LevelButton.h"
#include "story/map/MapMaker.h"
#include "story/map/PressButtonAvatar.h"
#include "story/map/RotateAvatar.h"

using engine::Vec2;

namespace Rivak {
namespace {

constexpr float pointsPerPixel = 0.6f;
constexpr float openingZoom = 0.64f;
constexpr float citySize = 48, cityStarSize = 19;
constexpr float nameSize = 11, widestName = 96;
constexpr float faceSize = 54, tipSize = 20, markerHeight = 66;
// The negative y puts the pivot 0.17 * 66, about 11 points, below the marker's lower edge. A
// marker placed on a city's centre therefore ends that far above it.
constexpr Vec2 aboveNumber{0.5f, -0.17f}; // the marker's pivot: its tip leaves the city's number free
constexpr int starsOfAnUnknownCity = 3;

// clang-format off
constexpr engine::Surface lockedCity{.top = theme::walnutLight, .bottom = theme::walnut, .radius = theme::round,
                                     .border = theme::ivoryDark, .borderWidth = 2,
                                     .shadow = theme::black.WithAlpha(0.45f), .shadowBlur = 4, .shadowDrop = 2};
constexpr engine::Surface openCity{.top = theme::redLight, .bottom = theme::redDark, .radius = theme::round,
                                   .border = theme::brassLight, .borderWidth = 3};
constexpr engine::Surface namePlate{.top = theme::ivory.WithAlpha(0.92f), .radius = theme::round,
                                    .border = theme::walnutLight, .borderWidth = 1};
// clang-format on

int StarsOf(const Tessavo::Parser::General::City* city)
{
    // A city has one star more than it has sublevels: 2 sublevels give 3 stars. A null city gets
    // the fallback, so callers may pass on a failed lookup unchecked.
    return city ? city->sublevels + 1 : starsOfAnUnknownCity;
}

// `level` counts from 0 while the node's name counts from 1, so level 0 becomes "city1". A place
// for which the story has no city still gets a locked disc with stars, but no name plate.
LevelButton& AddCity(ui::Parent section, const std::string& idWorld, int level, Vec2 place)
{
    const auto* city = Tessavo::Game::Story::Instance.GetCity(idWorld, level);
    const auto disc = ui::Pressable(section, "city" + std::to_string(level + 1))
                          .Size(citySize)
                          .Anchor(ui::anchor::Center, place)
                          .Surface(lockedCity);
    // The disc cannot be pressed until something unlocks it, and it keeps its full colours
    // meanwhile, because the lock shows the state.
    disc->fadesWhenDisabled = disc->interactable = false;

    LevelButton& button = disc.Node().Add<LevelButton>();
    button.button = disc;
    button.Lock = ui::Icon(disc, "Icons/lock", theme::iconSize, theme::ivoryDark);
    // The number is a child of this hidden layer, so showing the layer reveals the open look and
    // the number together.
    button.imgUnlock = ui::Stack(disc).Surface(openCity).Hidden();
    button.numberText = ui::Text(button.imgUnlock, theme::number).Centered();
    button.stars = story::StarsIn(ui::Row(disc).Anchor(ui::anchor::Top, {0, cityStarSize / 2}), StarsOf(city),
                                  cityStarSize);
    if (!city) return button;

    // The plate sticks out beyond the disc, so it ignores touches and cannot take those meant for
    // what lies beneath it.
    const auto plate = ui::Row(disc).Surface(namePlate).Padding(theme::gapTiny + 1, 1).IgnoreTouches();
    plate.Anchor(ui::anchor::Bottom, {0, -nameSize});
    const std::string& name = story::LocalName(*city);
    ui::Text(plate, {engine::Font::BodyBold, nameSize, theme::ink}, name).OneLine();
    // The plate is wider than the disc that it hangs from.
    plate.Margin(-widestName, 0);
    return button;
}

RotateAvatar& AddMarker(ui::Parent map, int starCount)
{
    const auto pin = ui::Pressable(map, "btAvatar")
                         .Size(faceSize, markerHeight)
                         .Anchor(ui::anchor::Center)
                         .Pivot(aboveNumber)
                         .Hidden();
    pin->fadesWhenDisabled = false;
    PressButtonAvatar& press = pin.Node().Add<PressButtonAvatar>();
    press.button = pin.OnClick(press, &PressButtonAvatar::PressButton);

    // A square turned by 45 degrees makes the tip. Half its diagonal is about 14.1 points and its
    // centre sits 14 above the pin's lower edge, so its lowest corner just meets that edge.
    const auto tip = ui::Stack(pin).Size(tipSize).Surface(
        {.top = theme::brass, .border = theme::brassDark, .borderWidth = 1});
    tip.Anchor(ui::anchor::Bottom, {0, tipSize * 0.7f})
        .Pivot(ui::anchor::Center)
        .Node()
        .SetLocalAngles({0, 0, 45});

    RotateAvatar& marker = pin.Node().Add<RotateAvatar>();
    // Hung by its centre at half its height below the top, the face fills the upper 54 of the
    // pin's 66 points. It also turns about its own middle when RotateAvatar sets its angles.
    marker.maskRect =
        ui::Stack(pin).Size(faceSize).Anchor(ui::anchor::Top, {0, -faceSize / 2}).Pivot(ui::anchor::Center);
    const auto face = view::Avatar(marker.maskRect, faceSize);
    // Runs now and again at each saved change of avatar. The lambda outlives this function, so it
    // holds its own copy of `face`; without an avatar the sprite already there stays.
    const auto showFace = [face] {
        if (User::AVATAR) face->sprite = User::AVATAR;
    };
    showFace();
    UI_Manager::OnChangeAvatarSave.Add(&marker, showFace);
    // The stars hang from the mask and not from the pin, so they turn with the face instead of
    // tilting with the marker.
    marker.containerStars = ui::Row(marker.maskRect).Anchor(ui::anchor::Top, {0, cityStarSize * 0.7f});
    marker.stars = story::StarsIn(marker.containerStars, starCount, cityStarSize);
    return marker;
}

} // namespace

void MapController::Build(engine::Node& root, const std::string& idWorld)
{
    // The view below reads from this value, so it is kept in a local that lasts until the end of
    // Build.
    const Json document = ParseJson(engine::Resources::LoadText("Story/Maps/" + idWorld + "_layout"));
    const JsonView layout = document;
    const Vec2 size = Vec2(layout["width"].Float(), layout["height"].Float()) * pointsPerPixel;
    // Layout pixels count from the upper left corner with y downward; the result counts from the
    // middle with y upward. In a layout of 1000 by 2000, the size is 600 by 1200, pixel (0, 0)
    // becomes (-300, 600) and pixel (500, 1000) becomes (0, 0).
    const auto fromMiddle = [size](const std::vector<JsonView>& pixel) {
        return (Vec2(pixel.at(0).Float(), pixel.at(1).Float()) * pointsPerPixel - size / 2.f) * Vec2(1, -1);
    };

    // One layer below the canvas of TopBarStoryMode, so that the bar stays above the map.
    const auto scroll = ui::Make<ui::ScrollView>(ui::MakeCanvas(root, layer::Bars - 1), "map");
    scroll->horizontal = true;
    scroll->showsThumb = false;
    const auto content = ui::Piece(scroll->Content()).Size(size.x, size.y);
    const auto section = ui::Picture(content, layout["picture"].Text()).Size(size.x, size.y);

    Biome& biome = section.Node().Add<Biome>();
    std::vector<MCurve::Point> handles;
    // A handle holds x, y and a third number. Only the first two are converted to points; the
    // third goes to the curve unscaled.
    for (const JsonView& handle : layout["handles"].List())
        handles.emplace_back(fromMiddle(handle.List()), handle.List().at(2).Float());
    biome.sceneCurve = section.Node().Add<SceneCurve>();
    biome.sceneCurve->curve.emplace(std::move(handles));
    // The order in the layout sets the level: the count of buttons made so far is the index of the
    // next one, starting at 0.
    for (const JsonView& place : layout["cities"].List())
        biome.levelButtons.push_back(
            AddCity(section, idWorld, int(biome.levelButtons.size()), fromMiddle(place.List())));

    content.Node().Add<MapMaker>().biomes = {biome};
    MapController& map = content.Node().Add<MapController>();
    map.zoom = openingZoom;
    map.audioSource = content.Node().Add<engine::AudioSource>();
    // The marker needs as many stars as the city with this index. Where the story has no such
    // city, StarsOf supplies the fallback.
    map.Avatar = AddMarker(
        content, StarsOf(Tessavo::Game::Story::Instance.GetCity(idWorld, topPassedLevel + doMoveAvatar)));
}

} // namespace Rivak

#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Particles.h"
#include "engine/ui/Piece.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

// The themed pieces that views are composed of. Each function adds one as the last child of `parent`:
//
//     auto row = ui::Row(page, theme::gap).Surface(theme::well).Padding(theme::gap);
//     ui::Icon(row, "Icons/chat");
//     menu.title = ui::Text(row, theme::heading).Grow().OneLine();
//     menu.btSend = ui::TextButton(row, "btSend", theme::primaryButton).OnClick(menu,
//     &ChatMenu::PressBtSend);
//
// A control's name is what the driver taps.
namespace ui {

using Parent = const Ref<Box>&;

// Any widget, unthemed.
template <class T, class... Arguments>
Piece<T> Make(Parent parent, std::string name, Arguments&&... arguments)
{
    return parent->GetNode().AddChild(std::move(name)).Add<T>(std::forward<Arguments>(arguments)...);
}

// Makes `node` a canvas.
Piece<Canvas> MakeCanvas(engine::Node& node, int sortOrder);

// A box filled by `build`, whose components are created once it is whole: for rows that a list adds later.
Piece<Box> Instantiate(Parent parent, std::string name, const std::function<void(Piece<Box>)>& build);

Piece<Box> Stack(Parent parent);
Piece<Box> Row(Parent parent, float gap = 0);
Piece<Box> Column(Parent parent, float gap = 0);
Piece<Box> Grid(Parent parent, int columns, float gap = 0);
// A padded column on a surface.
Piece<Box> Panel(Parent parent, const engine::Surface& surface = theme::panel);
// Takes the room that is left in a row or a column.
Piece<Box> Spacer(Parent parent);
// A thin line across a column.
Piece<Box> Divider(Parent parent);

Piece<Label> Text(Parent parent, const TextStyle& style = theme::body, std::string text = {});

// The packaged picture at `path`; an empty path leaves the sprite to be set later. Give it a size.
Piece<Image> Picture(Parent parent, std::string_view path = {});
Piece<Image> Icon(Parent parent, std::string_view path, float size = theme::iconSize,
                  Color tint = theme::ivory);

// A button with nothing in it, to be filled like any box.
Piece<Button> Pressable(Parent parent, std::string name);
// A label, after a glyph if `icon` names one.
Piece<Button> TextButton(Parent parent, std::string name, const ButtonStyle& style, std::string text = {},
                         std::string_view icon = {});
// A round button with a glyph.
Piece<Button> IconButton(Parent parent, std::string name, std::string_view icon,
                         const ButtonStyle& style = theme::secondaryButton);

// An on/off switch.
Piece<Toggle> Switch(Parent parent, std::string name);
// A row for `Tab`s, of which one is on.
Piece<Box> TabBar(Parent parent);
// Joins the nearest `ToggleGroup` at or above `parent`.
Piece<Toggle> Tab(Parent parent, std::string name, std::string text = {});

Piece<Slider> ProgressBar(Parent parent);
Piece<Slider> KnobSlider(Parent parent, std::string name, float least, float most);

Piece<InputField> LineInput(Parent parent, std::string name);
Piece<InputField> TextArea(Parent parent, std::string name);

// A scrolling column that takes the room left in its own column; rows go into its `Content()`.
Piece<ScrollView> List(Parent parent, float gap = theme::gapSmall);

} // namespace ui

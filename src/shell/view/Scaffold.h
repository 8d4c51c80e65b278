#pragma once

#include "engine/ui/Kit.h"
#include "engine/ui/Motion.h"
#include "shell/LangTranslate.h"
#include "shell/menu/Layers.h"
#include "shell/menu/PopUp.h"

// The frames that every screen and pop-up is built in. A view starts with one and fills its content column:
//
//     void HelpMenu::Build(engine::Node& root)
//     {
//         auto [menu, content] = view::Screen<HelpMenu>(root, Velmora::NameMenu::HelpMenu, "HELP");
//         menu.rows = ui::List(content);
//         ui::TextButton(content, "btWrite", theme::primaryButton, Tr("WRITE_US")).OnClick(menu,
//         &HelpMenu::PressBtWrite);
//     }
//
// Each gives the canvas, the safe area and the motion; a named screen starts closed.
namespace view {

using Box = ui::Piece<ui::Box>;

template <class T>
struct Frame {
    T& menu;
    Box content;
};

// A pop-up's card. `title` and `btClose` are for those that change or hide them.
template <class T>
struct Card {
    T& menu;
    Box content;
    ui::Piece<ui::Label> title;
    ui::Piece<ui::Button> btClose;
};

namespace detail {

engine::Node& AddMenuNode(engine::Node& root, int sortOrder);
Box WireMenu(Menu& menu, Velmora::NameMenu name, ui::Motion::Style motion);
Box WirePopUp(PopUp& popUp, Velmora::NameMenu name, ui::Motion::Style motion);
Box FillScreen(Menu& menu, Box whole, std::string_view titleKey);
Card<PopUp> FillDialog(PopUp& popUp, Box whole, std::string_view titleKey);

} // namespace detail

constexpr const char* logo = "Logo/logo";
// Stands for a downloaded picture until it comes, and for good when it does not.
constexpr const char* missingPicture = "Daily/gift";
constexpr ui::Motion::Style dialogMotion{.closedScale = 0.88f};

// A named screen with nothing in it, not even the safe area: `content` is a stack over the whole window.
template <std::derived_from<Menu> T>
Frame<T> BareScreen(engine::Node& root, Velmora::NameMenu name, ui::Motion::Style motion = {})
{
    T& menu = detail::AddMenuNode(root, layer::Screens).Add<T>();
    return {menu, detail::WireMenu(menu, name, motion)};
}

// A full screen: the felt, `menu.navigationBar` with the translated title and the back button, and a padded
// column below it.
template <std::derived_from<Menu> T>
Frame<T> Screen(engine::Node& root, Velmora::NameMenu name, std::string_view titleKey)
{
    const Frame<T> bare = BareScreen<T>(root, name);
    return {bare.menu, detail::FillScreen(bare.menu, bare.content, titleKey)};
}

// A pop-up with only its dimming: `content` is a stack over the whole window. `Page` makes it a full screen.
template <std::derived_from<PopUp> T>
Frame<T> BarePopUp(engine::Node& root, ui::Motion::Style motion = {},
                   Velmora::NameMenu name = Velmora::NameMenu::RuntimeMenu, int sortOrder = layer::PopUps)
{
    T& popUp = detail::AddMenuNode(root, sortOrder).Add<T>();
    return {popUp, detail::WirePopUp(popUp, name, motion)};
}

// A framed card in the middle of the window, as high as its content column, with the translated title (if
// there is a key) and a button "btClose" that calls `ClosePopUp`. `keepClearBelow` points at the foot of the
// window stay free, for a card that may open over the banner.
template <std::derived_from<PopUp> T>
Card<T> Dialog(engine::Node& root, std::string_view titleKey = {}, float keepClearBelow = 0)
{
    const Frame<T> bare = BarePopUp<T>(root, dialogMotion);
    const Box whole =
        keepClearBelow > 0 ? ui::Stack(bare.content).Padding({.bottom = keepClearBelow}) : bare.content;
    const Card<PopUp> card = detail::FillDialog(bare.menu, whole, titleKey);
    return {bare.menu, card.content, card.title, card.btClose};
}

// A message above everything, which opens at its start, lets touches through, and is destroyed once `motion`
// has closed it. `content` is a stack over the whole window.
struct NoticeFrame {
    ui::Motion& motion;
    Box content;
};
NoticeFrame Notice(engine::Node& root, ui::Motion::Style style);

// The felt over all of `parent`; it stops touches.
ui::Piece<ui::Image> Backdrop(ui::Parent parent);

// The felt, and on it a column over the safe area that stays a readable width on a tablet.
Box Page(ui::Parent whole);

// The card of a dialog: a padded column in a walnut frame.
Box FramedCard(ui::Parent parent);

// A brass rule with a lozenge in its middle, to set off a title.
Box Ornament(ui::Parent parent);

// A round picture in a brass ring, showing the placeholder. Its node's parent is the ring.
ui::Piece<ui::Image> Avatar(ui::Parent parent, float size);

} // namespace view

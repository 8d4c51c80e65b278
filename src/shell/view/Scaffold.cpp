/*
 * Builds the node trees in which screens, pop-ups and notices sit. A menu starts as a canvas with
 * one stack in it; the header's templates add the menu component to that stack, a wiring function
 * joins it to its motion, and a filling function adds bar, card or backdrop. The component must be
 * on its node before wiring, which finds the node and its canvas through the component. Pieces are
 * laid down from back to front, so the order of the calls decides what covers what.
 */
#include "shell/view/Scaffold.h"

#include "shell/UI_Manager.h"
#include "shell/widgets/NavigationBar.h"

using engine::Node;
using Velmora::NameMenu;

namespace view {

namespace {

constexpr float widestPage = 520;
// The frame's outer radius, width limit and padding, and the close button's offset, are all
// reckoned from this rim, so they stay matched when it changes.
constexpr float cardRim = 6;
constexpr float closeButtonOverhang = 14;
constexpr float lozengeSide = 8;

// clang-format off
constexpr engine::Surface cardFrame{.top = theme::walnutLight, .bottom = theme::walnut, .radius = theme::radiusLarge + cardRim,
                                    .border = theme::brassDark, .borderWidth = 1,
                                    .shadow = theme::black.WithAlpha(0.6f), .shadowBlur = 24, .shadowDrop = 10,
                                    .sheen = theme::ivory.WithAlpha(0.25f)};
constexpr engine::Surface cardFace{.top = theme::feltLight, .bottom = theme::feltDark, .radius = theme::radiusLarge,
                                   .border = theme::brass, .borderWidth = 1.5f};
constexpr engine::Surface avatarRing{.top = theme::brassLight, .bottom = theme::brassDark, .radius = theme::round,
                                     .shadow = theme::black.WithAlpha(0.4f), .shadowBlur = 5, .shadowDrop = 2};
// clang-format on

Box ContentColumn(ui::Parent parent)
{
    return ui::Column(parent, theme::gap).MaxWidth(widestPage).Padding(theme::pageMargin, theme::gap);
}

} // namespace

// Returns the stack, not the canvas. The wiring relies on the canvas being this node's direct
// parent.
Node& detail::AddMenuNode(Node& root, int sortOrder)
{
    return ui::Stack(ui::MakeCanvas(root, sortOrder)).Name("menu").Node();
}

Box detail::WireMenu(Menu& menu, NameMenu name, ui::Motion::Style style)
{
    Node& node = menu.GetNode();
    menu.nameMenu = name;
    menu.canvasGroup = node.Get<ui::Box>();

    ui::Motion& motion = node.Add<ui::Motion>(style);
    motion.OnOpenStart.Add(&menu, &Menu::OnOpenStart);
    motion.OnOpenEnd.Add(&menu, &Menu::OnOpenEnd);
    motion.OnCloseStart.Add(&menu, &Menu::OnCloseStart);
    motion.OnCloseEnd.Add(&menu, &Menu::OnCloseEnd);
    menu.EM_Motion = motion;

    // A `RuntimeMenu` stays active and keeps the node name "menu". For other names the canvas is
    // switched off, not just the menu node, so that what lies beside the node, such as a pop-up's
    // dimming, goes with it.
    if (name != NameMenu::RuntimeMenu) {
        node.name = menu.idMenu = ToString(name);
        node.Parent()->SetActive(false);
    }
    return menu.canvasGroup;
}

Box detail::WirePopUp(PopUp& popUp, NameMenu name, ui::Motion::Style motion)
{
    const Box canvas = popUp.GetNode().Parent()->Get<ui::Box>();
    canvas.BlockTouches();
    popUp.isPopUp = true;
    // The dimming is a sibling of the menu node, which carries the motion, so it is not scaled or
    // moved with the card. It was added after that node, hence the move to index 0 to lie behind
    // it.
    popUp.blackBackground = ui::Stack(canvas).Name("blackBackground").Surface({theme::dimming}).Hidden();
    popUp.blackBackground->GetNode().SetSiblingIndex(0);
    return WireMenu(popUp, name, motion);
}

Box detail::FillScreen(Menu& menu, Box whole, std::string_view titleKey)
{
    // The backdrop goes on the whole window while the page keeps to the safe area, so the felt
    // also fills the margins outside it.
    Backdrop(whole);
    const Box page = ui::Column(whole).SafeArea();
    menu.navigationBar = NavigationBar::Build(page, titleKey.empty() ? "" : Tr(titleKey));
    return ContentColumn(page).Grow();
}

Card<PopUp> detail::FillDialog(PopUp& popUp, Box whole, std::string_view titleKey)
{
    const Box stage =
        ui::Column(whole).SafeArea().Justify(ui::Justify::Center).Padding(theme::pageMargin, theme::gapLarge);
    const Box content = FramedCard(stage);
    const Box header = ui::Column(content, theme::gapSmall).Name("header").Margin(theme::gap, 0);
    // The label is made even without a title key, so `Card::title` can be used in both cases; an
    // empty key hides the header around it, ornament included.
    const auto title = ui::Text(header, theme::title).Centered().OneLine();
    Ornament(header);
    if (titleKey.empty())
        header.Hidden();
    else
        title->SetText(Tr(titleKey));

    // Hung on the frame, the parent of the content column, so that it takes no row among the
    // card's contents. The offset is 14 across and 14 + 6 = 20 in height.
    const auto btClose =
        ui::IconButton(content->ParentBox(), "btClose", "Icons/close")
            .Anchor(ui::anchor::TopRight, ui::Vec2(closeButtonOverhang, closeButtonOverhang + cardRim))
            .OnClick(popUp, &PopUp::ClosePopUp);
    return {popUp, content, title, btClose};
}

NoticeFrame Notice(Node& root, ui::Motion::Style style)
{
    constexpr float lingerTime = 0.1f;
    // Starts transparent and is opened by the motion itself, through `opensAtStart`.
    const Box whole = ui::Stack(ui::MakeCanvas(root, layer::Notices).IgnoreTouches()).Alpha(0);
    ui::Motion& motion = whole.Node().Add<ui::Motion>(style);
    motion.opensAtStart = true;
    // Destroys the caller's `root`, not just the canvas made here, so `root` should hold nothing
    // that must outlast the notice. The lambda refers to the node itself, not to the parameter,
    // and remains valid after the return.
    motion.OnCloseEnd.Add(&root, [&root] { root.DestroyAfter(lingerTime); });
    return {motion, whole};
}

ui::Piece<ui::Image> Backdrop(ui::Parent parent)
{
    return ui::Picture(parent, "Backgrounds/room")
        .Name("backdrop")
        .Cover()
        .Surface({theme::felt, theme::night})
        .FillParent()
        .BlockTouches();
}

Box Page(ui::Parent whole)
{
    Backdrop(whole);
    return ContentColumn(whole).SafeArea();
}

// Returns the inner column; the frame is its parent. The limit is widened by a rim on both sides,
// so the face can still reach the full `dialogWidth`.
Box FramedCard(ui::Parent parent)
{
    const Box frame =
        ui::Stack(parent).MaxWidth(theme::dialogWidth + 2 * cardRim).Surface(cardFrame).Padding(cardRim);
    return ui::Column(frame, theme::gap)
        .Name("card")
        .Surface(cardFace)
        .Padding(theme::gapLarge)
        .BlockTouches();
}

Box Ornament(ui::Parent parent)
{
    // Turned by 45 degrees, a lozenge of side 8 is about 11.3 high, which fits the row's 16. The
    // two growing dividers keep it in the middle.
    const Box row = ui::Row(parent, theme::gapSmall).Height(2 * lozengeSide);
    ui::Divider(row).Grow();
    ui::Stack(row)
        .Size(lozengeSide)
        .Surface({theme::brassLight, theme::brass})
        .Node()
        .SetLocalAngles({0, 0, 45});
    ui::Divider(row).Grow();
    return row;
}

ui::Piece<ui::Image> Avatar(ui::Parent parent, float size)
{
    // The rim grows with the picture but is at least 2: size 52 gives 2, size 104 gives 4, and
    // smaller avatars stay at 2.
    const float rim = std::max(2.f, size / 26);
    const Box ring = ui::Stack(parent).Name("avatar").Size(size).Surface(avatarRing).Padding(rim);
    return ui::Picture(ring, UI_Manager::AVATAR_PLACEHOLDER)
        .Cover()
        .Rounded(theme::round)
        .Surface({.top = theme::feltDark, .radius = theme::round});
}

} // namespace view

/*
 * Builds themed widgets out of a few base pieces: `Make` puts the component on a new child node,
 * and chained setters then write its layout and look. `Row`, `Column`, `Grid` and the boxes based
 * on them start as a `Stack`, the text and icon buttons as a `Pressable`. A later setter
 * overwrites what an earlier one wrote, so a caller can still adjust the piece it gets back. A
 * `TabBar` has to exist before its `Tab`s.
 */
#include "engine/ui/Kit.h"

namespace ui {

using engine::Node;

namespace {

constexpr Vec2 switchSize{56, 32};
constexpr float switchInset = 3;
constexpr float progressBarHeight = 14;
constexpr float textAreaHeight = 150;

} // namespace

Piece<Canvas> MakeCanvas(Node& node, int sortOrder)
{
    Canvas& canvas = node.Add<Canvas>();
    canvas.sortOrder = sortOrder;
    return canvas;
}

Piece<Box> Instantiate(Parent parent, std::string name, const std::function<void(Piece<Box>)>& build)
{
    return parent->GetNode()
        .Instantiate([&](Node& node) { build(node.Add<Box>()); }, std::move(name))
        .Get<Box>();
}

Piece<Box> Stack(Parent parent)
{
    return Make<Box>(parent, "box");
}

Piece<Box> Row(Parent parent, float gap)
{
    return Stack(parent).AsRow(gap);
}

Piece<Box> Column(Parent parent, float gap)
{
    return Stack(parent).AsColumn(gap);
}

Piece<Box> Grid(Parent parent, int columns, float gap)
{
    return Stack(parent).AsGrid(columns, gap);
}

Piece<Box> Panel(Parent parent, const engine::Surface& surface)
{
    return Column(parent, theme::gap).Surface(surface).Padding(theme::pageMargin).BlockTouches();
}

Piece<Box> Spacer(Parent parent)
{
    // Two spacers in one row have equal shares, so they split the room that is left evenly.
    return Stack(parent).Grow();
}

Piece<Box> Divider(Parent parent)
{
    // Only the height is set. The width comes from the stretch of a column; a `Row` centres its
    // children instead and would leave the line without a width.
    return Stack(parent).Height(1).Surface(theme::rule);
}

Piece<Label> Text(Parent parent, const TextStyle& style, std::string text)
{
    const Piece<Label> label = Make<Label>(parent, "label", style);
    label->SetText(std::move(text));
    return label;
}

Piece<Image> Picture(Parent parent, std::string_view path)
{
    const Piece<Image> image = Make<Image>(parent, "image");
    // Without a path nothing is loaded and the sprite stays as it was constructed.
    if (!path.empty()) image->sprite = engine::LoadSprite(path);
    return image;
}

Piece<Image> Icon(Parent parent, std::string_view path, float size, Color tint)
{
    return Picture(parent, path).Size(size).Tint(tint);
}

Piece<Button> Pressable(Parent parent, std::string name)
{
    return Make<Button>(parent, std::move(name)).MinHeight(theme::touchSize);
}

Piece<Button> TextButton(Parent parent, std::string name, const ButtonStyle& style, std::string text,
                         std::string_view icon)
{
    const Piece<Button> button =
        Pressable(parent, std::move(name)).AsRow(theme::gapSmall).Justify(Justify::Center);
    // This `MinHeight` replaces the one that `Pressable` has set.
    button.Padding(theme::pageMargin, theme::gapTiny).MinHeight(theme::buttonHeight).Surface(style.surface);
    if (!icon.empty()) Icon(button, icon, theme::iconSize, style.text.color);
    // Added after the glyph, so it stands to its right. It does not grow, so `Justify` centres
    // glyph and text together.
    button->label = Text(button, style.text, std::move(text)).Centered().OneLine();
    return button;
}

Piece<Button> IconButton(Parent parent, std::string name, std::string_view icon, const ButtonStyle& style)
{
    const Piece<Button> button =
        Pressable(parent, std::move(name)).Size(theme::touchSize).Surface(style.surface);
    // Has to follow `Surface`, which replaces the whole surface and would undo the radius.
    button->surface->radius = theme::round;
    Icon(button, icon, theme::iconSize, style.text.color);
    return button;
}

Piece<Toggle> Switch(Parent parent, std::string name)
{
    const Piece<Toggle> toggle = Make<Toggle>(parent, std::move(name)).Size(switchSize.x, theme::touchSize);
    const Piece<Box> track = Stack(toggle).Size(switchSize.x, switchSize.y).Padding(switchInset);
    // The knob is 32 - 2 * 3 = 26 points square, which just fills the padded height of the track.
    const Piece<Box> knob = Stack(track).Size(switchSize.y - 2 * switchInset).Surface(theme::knob);
    // The handles are captured by value because the look outlives this call.
    toggle->SetLook([track, knob](bool on) {
        track.Surface(on ? theme::filling : theme::pill);
        // The anchor is also the pivot, so the knob's own edge meets the padded edge of the track:
        // its left side is at 3 when off and at 56 - 3 - 26 = 27 when on.
        knob.Anchor(on ? anchor::Right : anchor::Left);
    });
    return toggle;
}

Piece<Box> TabBar(Parent parent)
{
    // `Stretch` replaces the centring of `Row`, so the tabs take the full height of the bar.
    const Piece<Box> bar = Row(parent).Surface(theme::well).Align(Align::Stretch);
    bar.Node().Add<ToggleGroup>();
    return bar;
}

Piece<Toggle> Tab(Parent parent, std::string name, std::string text)
{
    const Piece<Toggle> tab = Make<Toggle>(parent, std::move(name)).Grow().MinHeight(theme::touchSize);
    // `Padding` changes the tab itself and hands it back, so the label becomes a child of the tab.
    tab->label = Text(tab.Padding(theme::gapSmall, 0), theme::strong, std::move(text)).Centered().OneLine();
    tab->SetLook([tab](bool on) {
        tab->SetStyle(on ? theme::brassButton : ButtonStyle{{}, theme::quietButton.text});
    });
    // The group is used without a check, so one must exist at or above `parent` by now.
    parent->GetNode().GetInParents<ToggleGroup>()->Add(*tab);
    return tab;
}

Piece<Slider> ProgressBar(Parent parent)
{
    return Make<Slider>(parent, "progress").Height(progressBarHeight);
}

Piece<Slider> KnobSlider(Parent parent, std::string name, float least, float most)
{
    const Piece<Slider> slider =
        Make<Slider>(parent, std::move(name)).Height(theme::touchSize).BlockTouches();
    slider->hasKnob = true;
    slider->minValue = least;
    slider->maxValue = most;
    // Comes after the range, so that the slider starts at the low end of its own range.
    slider->SetValueSilently(least);
    return slider;
}

Piece<InputField> LineInput(Parent parent, std::string name)
{
    return Make<InputField>(parent, std::move(name)).Height(theme::touchSize).Padding(theme::gap, 0);
}

Piece<InputField> TextArea(Parent parent, std::string name)
{
    // A least height rather than a fixed one, so the area may be taller than 150.
    const Piece<InputField> area =
        Make<InputField>(parent, std::move(name)).MinHeight(textAreaHeight).Padding(theme::gap);
    area->multiLine = true;
    return area;
}

Piece<ScrollView> List(Parent parent, float gap)
{
    // The gap and the padding below go on the content box, which holds the rows, and not on the
    // view.
    const Piece<ScrollView> list = Make<ScrollView>(parent, "list").Grow();
    // The padding leaves room for the rows' shadows and the scroll thumb.
    Piece(list->Content()).Gap(gap).Padding(theme::gapSmall, theme::gapSmall);
    return list;
}

} // namespace ui

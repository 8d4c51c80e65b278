/*
 * Builds the widgets of the settings screen and hands them to the menu that drives them. One
 * helper makes the three switch rows and ties each slider to the same handler, which tells them
 * apart by name. The speed carousel and the two buttons call member functions of the same menu. No
 * switch gets its value from a stored setting here.
 */
#include "screens/ScreenPieces.h"
#include "screens/options/OnPressSlider.h"
#include "screens/options/OptionsMenu.h"

using view::Box;

namespace {

constexpr float rowHeight = 58;
constexpr float closeOverhang = 16;

// Build keeps the slider of all three rows, the icon of the sounds row alone, and the row's node
// for the points and the chat.
struct SwitchRow {
    Box row;
    engine::Ref<ui::Image> icon;
    engine::Ref<OnPressSlider> slider;
};

SwitchRow AddSwitch(OptionsMenu& menu, ui::Parent card, const char* name, const char* icon, const char* key)
{
    const Box row = ui::Row(card, theme::gap).Height(rowHeight).Surface(theme::well).Padding(theme::gap, 0);
    const auto glyph = ui::Icon(row, icon, 26, theme::brassLight);
    ui::Text(row, theme::strong, Tr(key)).Grow().OneLine();
    const auto slider = ui::Make<OnPressSlider>(row, name).Size(58, theme::touchSize);
    // The lambda holds the bare pointer `name`, not a copy of the text, and a reference to the
    // menu, so both must outlive the slider; the literals in Build do. The slider's new value is
    // dropped, and the handler gets the name only.
    slider->OnValueChanged.Add(&menu, [&menu, name](float) { menu.OnChangeSlider(name); });
    return {row, glyph, slider};
}

void AddSpeeds(OptionsMenu& menu, ui::Parent card)
{
    view::SectionTitle(card, "labelAnimation", "ANIMATION_CARDS");
    const Box track = ui::Stack(card).Height(rowHeight).Surface(theme::well).Padding(theme::gapTiny).Clip();
    // The highlight is a child of the track and not of the carousel, so it does not count as one
    // of the speed panels.
    ui::Stack(track).Width(124).Surface(theme::highlight);
    menu.carouselSpeed = ui::Make<ui::Carousel>(track, "carouselSpeed");
    menu.carouselSpeed->panelFraction = 0.34f;
    menu.carouselSpeed->loops = true;
    menu.carouselSpeed->OnPanelSelected.Add(&menu, &OptionsMenu::OnAnimationsSelected);
    for (const char* key : {"SLOW", "NORMAL", "FAST"})
        ui::Text(menu.carouselSpeed, theme::heading, Tr(key)).Centered().OneLine();
}

} // namespace

void OptionsMenu::Build(engine::Node& root)
{
    auto [menu, whole] = view::BareScreen<OptionsMenu>(root, Velmora::NameMenu::OptionsMenu);
    const Box stage = ui::Column(whole).Surface({theme::dimming}).BlockTouches().SafeArea();
    const Box card = view::FramedCard(stage.Justify(ui::Justify::Center).Padding(theme::gapLarge));
    ui::Text(card, theme::title, Tr("OPTIONS")).Centered().OneLine();
    view::Ornament(card).Margin(theme::gap, 0);
    // Hung on the box around the card, so that the card's column does not lay it out as one more
    // row.
    ui::IconButton(card->ParentBox(), "btClose", "Icons/close")
        .Anchor(ui::anchor::TopRight, ui::Vec2(closeOverhang))
        .OnClick(menu, &OptionsMenu::PressCloseButton);

    // Both pictures are loaded once and kept by the menu. The row itself starts with `sound_on`,
    // whatever the stored setting is.
    menu.soundsOn = engine::LoadSprite("Icons/sound_on");
    menu.soundsOff = engine::LoadSprite("Icons/sound_off");
    const SwitchRow sounds = AddSwitch(menu, card, "sliderSounds", "Icons/sound_on", "SOUNDS");
    const SwitchRow points = AddSwitch(menu, card, "sliderCardsRotation", "Icons/eye", "ROTATION_CARDS");
    const SwitchRow chat = AddSwitch(menu, card, "sliderChat", "Icons/chat", "MESSAGES_GAME");
    menu.sliderSounds = sounds.slider;
    menu.iconSoundS = sounds.icon;
    menu.sliderCardsRotation = points.slider;
    menu.GO_ShowPoints = points.row.Node();
    menu.sliderChat = chat.slider;
    menu.GO_Chat = chat.row.Node();

    AddSpeeds(menu, card);
    ui::TextButton(card, "btGameOptions", theme::brassButton, Tr("GAME_OPTIONS"), "Icons/cards")
        .Margin({0, theme::gapSmall, 0, 0})
        .OnClick(menu, &OptionsMenu::PressBtGameOptions);
}

/*
 * Defines the text and button styles and, built from them, the constants that give the interface
 * its look. Colours and measures come first, and the text styles, surfaces and buttons below are
 * composed from them, so a change to a base value spreads to everything that names it. A constant
 * has to be declared before the ones that use it.
 */
#pragma once

#include "engine/render/Surface.h"
#include "engine/render/TextBlock.h"

namespace ui {

// The styles below fill this by position, as font, size, colour and shadow; reordering the members
// would break them.
struct TextStyle {
    engine::Font font = engine::Font::Body;
    float size = 16;
    engine::Color color = engine::Color::White();
    engine::Color shadow; // a copy drawn just below, for text over pictures
};

// Also filled by position, the surface first and then the text.
struct ButtonStyle {
    engine::Surface surface;
    TextStyle text;
};

} // namespace ui

// The look of an Italian card room: every colour, size, radius and duration. Sizes are in points.
// Screens and panels are dark and carry light text; only `paper` and text fields carry `ink`.
namespace theme {

using engine::Color;
using engine::Font;
using engine::Surface;

constexpr Color night = Color::Hex(0x081F16);
constexpr Color feltDark = Color::Hex(0x0E3323);
constexpr Color felt = Color::Hex(0x14452F);
constexpr Color feltLight = Color::Hex(0x1D6444);
constexpr Color walnut = Color::Hex(0x3B2416);
constexpr Color walnutLight = Color::Hex(0x5C3A22);
constexpr Color ivory = Color::Hex(0xF7EFDC);
constexpr Color ivoryDark = Color::Hex(0xE6D8B8);
constexpr Color sage = Color::Hex(0xB9CDB8);
// Lighter and darker tones of one family are paired as the top and bottom of a surface, as in
// filling, badge and wood, so they are best changed together.
constexpr Color brassLight = Color::Hex(0xF0D083);
constexpr Color brass = Color::Hex(0xD4A843);
constexpr Color brassDark = Color::Hex(0x8F6A1E);
constexpr Color red = Color::Hex(0xB8352B);
constexpr Color redLight = Color::Hex(0xD24D3C);
constexpr Color redDark = Color::Hex(0x9A271F);
constexpr Color green = Color::Hex(0x5FC578);
constexpr Color ink = Color::Hex(0x2A1D14);
constexpr Color inkFaint = Color::Hex(0x85755F);
// Used below through WithAlpha, as a shadow or as a tint that darkens what lies under it.
constexpr Color black = Color::Hex(0x000000);
// Carries its own alpha, unlike the colours above, which get theirs where they are used.
constexpr Color dimming = Color::Hex(0x020A06, 0.68f);

constexpr float gapTiny = 4;
constexpr float gapSmall = 8;
constexpr float gap = 12;
constexpr float gapLarge = 20;
constexpr float pageMargin = 16;
constexpr float touchSize = 48;
constexpr float buttonHeight = 52;
constexpr float iconSize = 24;
constexpr float dialogWidth = 372;
constexpr float radiusSmall = 8;
constexpr float radius = 14;
constexpr float radiusLarge = 22;
// Far more than half the height of a small shape, such as 14 for the slider's 28-point knob, so it
// stands for fully rounded ends and not for a measured radius.
constexpr float round = 1000;

constexpr float quick = 0.12f;
constexpr float openTime = 0.24f;
constexpr float closeTime = 0.16f;
// A factor and not a time, unlike the three values above: at 0.95 a button 52 high measures 49.4.
constexpr float pressedScale = 0.95f;
constexpr float disabledAlpha = 0.45f;

// Only display and title name a shadow; the styles after them leave it at the default of
// TextStyle.
constexpr ui::TextStyle display{Font::TitleBlack, 40, brassLight, black.WithAlpha(0.5f)};
constexpr ui::TextStyle title{Font::TitleBold, 26, brassLight, black.WithAlpha(0.4f)};
constexpr ui::TextStyle heading{Font::TitleBold, 20, ivory};
constexpr ui::TextStyle number{Font::TitleBold, 19, ivory};
constexpr ui::TextStyle body{Font::Body, 17, ivory};
constexpr ui::TextStyle strong{Font::BodyBold, 17, ivory};
constexpr ui::TextStyle caption{Font::Body, 14, sage};
constexpr ui::TextStyle overline{Font::BodyBold, 13, brass};
// The dark counterpart of body, with the same font and size, for light surfaces.
constexpr ui::TextStyle onPaper{Font::Body, 17, ink};

// clang-format off
constexpr Surface panel{.top = feltLight, .bottom = felt, .radius = radius,
                        .border = brass.WithAlpha(0.35f), .borderWidth = 1,
                        .shadow = black.WithAlpha(0.35f), .shadowBlur = 8, .shadowDrop = 3};
// Stands out more than panel through a border twice as wide and a shadow blur of 22 instead of 8.
constexpr Surface dialog{.top = feltLight, .bottom = feltDark, .radius = radiusLarge,
                         .border = brass, .borderWidth = 2,
                         .shadow = black.WithAlpha(0.55f), .shadowBlur = 22, .shadowDrop = 8};
constexpr Surface wood{.top = walnutLight, .bottom = walnut, .radius = radius,
                       .border = brassDark, .borderWidth = 1,
                       .shadow = black.WithAlpha(0.4f), .shadowBlur = 8, .shadowDrop = 3,
                       .sheen = ivory.WithAlpha(0.15f)};
constexpr Surface bar{.top = walnutLight, .bottom = walnut,
                      .shadow = black.WithAlpha(0.45f), .shadowBlur = 8, .shadowDrop = 2};
constexpr Surface paper{.top = ivory, .bottom = ivoryDark, .radius = radius,
                        .shadow = black.WithAlpha(0.35f), .shadowBlur = 8, .shadowDrop = 3};
// Mostly transparent, so its look depends on the surface beneath; quietButton shares it.
constexpr Surface well{.top = black.WithAlpha(0.26f), .radius = radius,
                       .border = ivory.WithAlpha(0.08f), .borderWidth = 1};
constexpr Surface highlight{.top = brass.WithAlpha(0.22f), .radius = radius, .border = brass, .borderWidth = 1.5f};
// The default track of a Slider. Its filling is drawn 2 points inside it, which leaves the border
// visible.
constexpr Surface pill{.top = black.WithAlpha(0.42f), .radius = round, .border = brass.WithAlpha(0.5f), .borderWidth = 1};
constexpr Surface badge{.top = redLight, .bottom = redDark, .radius = round, .border = ivory, .borderWidth = 1.5f};
constexpr Surface filling{.top = brassLight, .bottom = brass, .radius = round};
constexpr Surface knob{.top = ivory, .bottom = ivoryDark, .radius = round,
                       .shadow = black.WithAlpha(0.4f), .shadowBlur = 3, .shadowDrop = 1};
// The radius comes to 8 + 2 = 10 and follows radiusSmall.
constexpr Surface field{.top = ivory, .radius = radiusSmall + 2, .border = brassDark, .borderWidth = 1};
constexpr Surface rule{.top = brass.WithAlpha(0.3f)};
constexpr Surface scrollThumb{.top = brass.WithAlpha(0.55f), .radius = round};

// The named members must keep the order in which Surface declares them, or the initializer does
// not compile.
constexpr ui::ButtonStyle primaryButton{
    {.top = redLight, .bottom = redDark, .radius = radius, .border = brassLight.WithAlpha(0.8f), .borderWidth = 1.5f,
     .shadow = black.WithAlpha(0.4f), .shadowBlur = 6, .shadowDrop = 3, .sheen = ivory.WithAlpha(0.3f)},
    {Font::BodyBlack, 18, ivory, black.WithAlpha(0.3f)}};
// Takes over wood as a whole, so a change to that surface also changes these buttons.
constexpr ui::ButtonStyle secondaryButton{wood, {Font::BodyBold, 17, ivory}};
constexpr ui::ButtonStyle brassButton{
    {.top = brassLight, .bottom = brass, .radius = radius, .border = brassDark, .borderWidth = 1,
     .shadow = black.WithAlpha(0.35f), .shadowBlur = 6, .shadowDrop = 3, .sheen = ivory.WithAlpha(0.6f)},
    {Font::BodyBlack, 17, ink}};
constexpr ui::ButtonStyle quietButton{well, {Font::BodyBold, 16, ivory}};
// The empty braces leave the surface at its defaults; only the text is styled.
constexpr ui::ButtonStyle linkButton{{}, {Font::BodyBold, 16, brassLight}};
// clang-format on

} // namespace theme

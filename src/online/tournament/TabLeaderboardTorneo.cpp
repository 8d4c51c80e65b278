/*
 * Builds the tab of one tier and switches it between its selected and unselected look. The tab
 * stores its tier's code and uses it to fetch the name on each enable and the type on each press.
 * Selection is set from outside: a press only raises the event with the type.
 */
#include "online/tournament/TabLeaderboardTorneo.h"

#include "online/tournament/TierLook.h"
#include "state/config/ConfigTorneo.h"

namespace {

constexpr float trophySize = 46;
constexpr float lineWidth = 44, lineHeight = 4;
constexpr float nameSize = 15;
constexpr engine::Surface veil{.top = theme::night.WithAlpha(0.4f), .radius = theme::radius};

} // namespace

TabLeaderboardTorneo& TabLeaderboardTorneo::Build(ui::Parent row, const std::string& tCode)
{
    const TierLook& look = TierLook::Of(tCode);
    const auto button = ui::Pressable(row, look.type).Grow().AsColumn().Padding(theme::gapSmall);
    auto& tab = button.Node().Add<TabLeaderboardTorneo>();
    button.OnClick(tab, &TabLeaderboardTorneo::PressButton);
    tab.tCode = tCode;
    // Made before the picture and the label, with the veil made last, so that the highlight lies
    // beneath them and the veil covers them.
    tab.highlight = ui::Stack(button).FillParent().Surface(theme::highlight);
    ui::Picture(button, look.Trophy()).Size(trophySize);
    tab.label = ui::Text(button, theme::strong).FontSize(nameSize).Centered().OneLine();
    tab.lineHighlight = ui::Stack(button)
                            .Size(lineWidth, lineHeight)
                            .Surface(theme::filling)
                            .Anchor(ui::anchor::Bottom, {0, -theme::gapSmall - lineHeight / 2});
    tab.grey = ui::Stack(button).FillParent().Surface(veil);
    // Starts the three layers in a consistent state: veil on, highlight and line off.
    tab.Selected(false);
    return tab;
}

// The tiers' names come with the login, long after the screen was built.
void TabLeaderboardTorneo::OnEnable()
{
    label->SetText(ConfigTorneo::ShortNameOf(tCode));
}

void TabLeaderboardTorneo::Selected(bool value)
{
    grey->SetActive(!value);
    lineHighlight->SetActive(value);
    highlight->SetActive(value);
}

void TabLeaderboardTorneo::PressButton()
{
    OnPress.Raise(TierLook::Of(tCode).type);
}

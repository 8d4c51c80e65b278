/*
 * Builds the device's own dialogs and toasts on canvases that hang under the scenes' kept root. A
 * dialog's constructor lays out the card and leaves an empty body and an empty row, which the
 * caller fills through Body and AddAnswer. Each dialog or toast has a canvas of its own, and
 * destroying that canvas's node is what ends it: an answer does so for a dialog, a timed motion
 * for a toast.
 */
#include "platform/device/SystemUi.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Motion.h"
#include "platform/device/Device.h"

namespace platform::SystemUi {

std::string Phrase::operator()() const
{
    return Device::Language() == "it" ? italian : english;
}

ui::Piece<ui::Canvas> Overlay(std::string name, int sortOrder)
{
    return ui::MakeCanvas(engine::Scenes::KeptRoot().AddChild(std::move(name)), sortOrder);
}

Dialog::Dialog(std::string name, Phrase title, Phrase message) : canvas(Overlay(std::move(name), FrontOrder))
{
    canvas.Surface({theme::dimming}).BlockTouches();
    const auto stage = ui::Column(canvas).SafeArea().Justify(ui::Justify::Center).Padding(theme::gapLarge);
    const auto card = ui::Panel(stage, theme::paper).MaxWidth(theme::dialogWidth).Padding(theme::gapLarge);
    ui::Text(card, theme::heading, title()).FontSize(23).TextColor(theme::ink).Centered();
    ui::Text(card, theme::onPaper, message()).Centered();
    body = ui::Column(card, theme::gap);
    answers = ui::Row(card, theme::gap);
}

ui::Piece<ui::Button> Dialog::AddAnswer(std::string name, const ui::ButtonStyle& style, Phrase text,
                                        std::function<void()> chosen) const
{
    // The handler holds its own copy of the canvas handle and not `this`, because callers keep the
    // Dialog as a local that is gone long before the click. The canvas is told to go before
    // `chosen` runs, so `chosen` may open another dialog.
    return ui::TextButton(answers, std::move(name), style, text())
        .Grow()
        .OnClick(*canvas, [canvas = canvas, chosen] {
            canvas.Node().Destroy();
            chosen();
        });
}

void Toast(Phrase text)
{
    constexpr float shownFor = 2.5f;
    constexpr float aboveBottom = 96;
    const auto canvas = Overlay("systemToast", FrontOrder).IgnoreTouches();
    const auto bubble =
        ui::Stack(canvas).Anchor(ui::anchor::Bottom, {0, aboveBottom}).MaxWidth(theme::dialogWidth);
    ui::Text(bubble.Surface(theme::paper).Padding(theme::gapLarge, theme::gap), theme::onPaper, text())
        .Centered();

    ui::Motion& motion = bubble.Node().Add<ui::Motion>();
    motion.autoCloseTime = shownFor;
    // The motion starts closing after 2.5 seconds, and the canvas goes only when the closing has
    // ended. Without this the empty canvas would stay under the kept root.
    motion.OnCloseEnd.Add(&motion, [canvas] { canvas.Node().Destroy(); });
    motion.Open();
}

} // namespace platform::SystemUi

/*
 * Lays out the consent panel and ties its buttons to the handlers of PopUpDisclaimer. The labels
 * get no wording here: Build keeps references to them, and OnCreate later fills in the texts of
 * the chosen language.
 */
#include "shell/startup/PopUpDisclaimer.h"
#include "shell/view/Scaffold.h"

void PopUpDisclaimer::Build(engine::Node& root)
{
    PopUpDisclaimer& panel = root.Add<PopUpDisclaimer>();
    const auto page = view::Page(ui::MakeCanvas(root, layer::Screens)).Justify(ui::Justify::Center);
    ui::Picture(page, view::logo).Height(250).Shrink(120);

    const auto card = view::FramedCard(page);
    panel.title = ui::Text(card, theme::title).FontSize(30).Centered().OneLine();
    view::Ornament(card);
    panel.message = ui::Text(card).FontSize(18).Centered();

    const auto links = ui::Column(card, theme::gapSmall).Margin(0, theme::gapTiny);
    // `->label` picks the text out of the finished button, which is the one part that OnCreate has
    // to reach.
    panel.terms = ui::TextButton(links, "btTerms", theme::quietButton)
                      .OnClick(panel, &PopUpDisclaimer::PressBtTerms)
                      ->label;
    panel.privacy = ui::TextButton(links, "btPrivacy", theme::quietButton)
                        .OnClick(panel, &PopUpDisclaimer::PressBtPrivacy)
                        ->label;
    panel.labelButton = ui::TextButton(card, "btAccept", theme::primaryButton)
                            .OnClick(panel, &PopUpDisclaimer::PressBtAccept)
                            ->label;
}

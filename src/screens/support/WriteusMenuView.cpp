/*
 * Lays out the contact screen from top to bottom: address, hint, message, acceptance and send
 * button. Build stores the inputs in the menu and AddAcceptance stores the toggle, and these are
 * what PressSendButton reads and OnDisable clears.
 */
#include "screens/support/WriteusMenu.h"
#include "shell/view/Scaffold.h"

using view::Box;

namespace {

constexpr int longestAddress = 120;
constexpr int longestMessage = 2000;

// Puts the switch beside a sentence whose second row is made of two link buttons with plain text
// between them.
void AddAcceptance(WriteusMenu& menu, ui::Parent page)
{
    const Box panel = ui::Row(page, theme::gap).Surface(theme::well).Padding(theme::gap, 0);
    menu.toggle = ui::Switch(panel, "togglePrivacy");
    const Box sentence = ui::Column(panel).Grow().Padding({0, theme::gap, 0, 0});
    ui::Text(sentence, theme::body, Tr("CONTACT_US_DISCLAIMER_1")).FontSize(16);

    // The negative margin pulls the links up towards the first line, so that the two rows read as
    // one sentence.
    const Box links = ui::Row(sentence, theme::gapTiny).Margin({0, -theme::gapSmall, 0, 0});
    // Takes a pointer to a member function, so the same code wires both links. Without padding the
    // words sit close to the text around them, while the height of 44 leaves room to tap.
    const auto link = [&](const char* name, const char* key, void (WriteusMenu::*handler)()) {
        ui::TextButton(links, name, theme::linkButton, Tr(key))
            .Padding(0)
            .MinHeight(44)
            .OnClick(menu, handler);
    };
    link("btTerms", "CONTACT_US_TERMS", &WriteusMenu::PressButtonTerms);
    ui::Text(links, theme::body, Tr("CONTACT_US_DISCLAIMER_2")).FontSize(16).OneLine();
    link("btPrivacy", "CONTACT_US_PRIVACY", &WriteusMenu::PressButtonPrivacy);
}

} // namespace

void WriteusMenu::Build(engine::Node& root)
{
    auto [menu, page] = view::Screen<WriteusMenu>(root, Velmora::NameMenu::WriteusMenu, "CONTACT_US");
    page.Padding(theme::gapLarge);

    menu.ifMail = ui::LineInput(page, "ifMail");
    menu.ifMail->SetPlaceholder(Tr("PLACEHOLDER_MAIL"));
    menu.ifMail->characterLimit = longestAddress;
    ui::Text(page, theme::caption, Tr("ALERT_MAIL"))
        .Name("alertMail")
        .Margin({theme::gapTiny, 0, 0, theme::gapSmall});

    // Grows to take the height that the other rows leave over.
    menu.ifMessage = ui::TextArea(page, "ifMessage").Grow();
    menu.ifMessage->SetPlaceholder(Tr("PLACEHOLDER_MESSAGE"));
    menu.ifMessage->characterLimit = longestMessage;

    AddAcceptance(menu, page);
    ui::TextButton(page, "btSend", theme::primaryButton, Tr("SEND"), "Icons/send")
        .OnClick(menu, &WriteusMenu::PressSendButton);
}

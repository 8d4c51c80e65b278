/*
 * Lays out the information screen as one list: the logo, the text with the player's id, then the
 * link buttons.
 */
#include "BuildSettings.h"
#include "screens/help/InfoMenu.h"
#include "shell/view/Scaffold.h"

void InfoMenu::Build(engine::Node& root)
{
    auto [menu, page] = view::Screen<InfoMenu>(root, Velmora::NameMenu::InfoMenu, "INFO");
    const auto content = ui::List(page.Padding(theme::gapSmall), theme::gap)->Content();
    ui::Picture(content, view::logo).Height(190);

    const view::Box about = ui::Panel(content);
    menu.message = ui::Text(about).Centered().Rich();
    view::Ornament(about);
    menu.userId = ui::Text(about, theme::caption).Centered();

    // Makes one button of the list and returns it, so that the caller can keep the button or just
    // its label.
    const auto link = [&, &menu = menu](const char* name, const char* icon, std::string text,
                                        void (InfoMenu::*handler)()) {
        return ui::TextButton(content, name, theme::secondaryButton, std::move(text), icon)
            .OnClick(menu, handler);
    };
    // Built without text, since InitLabelsLangauge fills in both legal labels.
    menu.terms = link("btTerms", "Icons/document", {}, &InfoMenu::PressButtonTerms)->label;
    menu.privacy = link("btPrivacy", "Icons/shield", {}, &InfoMenu::PressButtonPrivacy)->label;
    menu.btConsent = link("btConsent", "Icons/options", Tr("BUTTON_CONSENT"), &InfoMenu::PressBtConsent);
    menu.goButtonConsent = menu.btConsent->GetNode();
    // An empty LinkSite leaves the button out.
    if (*BuildSettings::LinkSite) link("btSite", "Icons/globe", Tr("VISIT_SITE"), &InfoMenu::PressBtSite);
}

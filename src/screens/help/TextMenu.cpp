/*
 * Shows whichever packaged text typeContent names, and forgets it on closing.
 */
#include "screens/help/TextMenu.h"

#include "engine/text/Utf8.h"
#include "screens/help/HelpTexts.h"
#include "shell/view/Scaffold.h"

void TextMenu::Build(engine::Node& root)
{
    auto [menu, page] = view::Screen<TextMenu>(root, Velmora::NameMenu::TextMenu, "HELP");
    menu.contentScroll = ui::List(page.Padding(theme::gapSmall));
    const auto sheet =
        ui::Column(menu.contentScroll->Content()).Surface(theme::paper).Padding(theme::gapLarge);
    menu.textContent = ui::Text(sheet, theme::onPaper).Rich();
}

bool TextMenu::HasText(std::string_view typeContent)
{
    // Case matters: "Rules" is found, "rules" is not. Each name needs a packaged text under its
    // lower-case form.
    constexpr std::array texts{"Rules", "Story", "Friends", "Leaderboards", "Info"};
    return std::ranges::find(texts, typeContent) != texts.end();
}

void TextMenu::OnEnable()
{
    if (HasText(typeContent)) textContent->SetText(LoadHelpText(engine::Utf8::ToLower(typeContent)));
}

void TextMenu::OnDisable()
{
    // Cleared so that an opening without a new choice shows an empty sheet instead of the last
    // text.
    typeContent.clear();
    textContent->SetText({});
    contentScroll->ScrollToTop();
}

/*
 * Fills the help index from packaged JSON at each opening and routes a pressed row to its screen.
 * OnEnable listens to the event shared by the rows and builds them; OnDisable undoes both, so a
 * reopening starts from an empty list.
 */
#include "screens/help/HelpMenu.h"

#include "engine/core/Json.h"
#include "screens/help/FaqMenu.h"
#include "screens/help/HelpTexts.h"
#include "screens/help/InfoMenu.h"
#include "screens/help/RowHelp.h"
#include "screens/help/TextMenu.h"
#include "shell/UI_Manager.h"
#include "shell/view/Scaffold.h"
#include "state/payloads/RowPayloads.h"

void HelpMenu::Build(engine::Node& root)
{
    auto [menu, page] = view::Screen<HelpMenu>(root, Velmora::NameMenu::HelpMenu, "HELP");
    menu.content = ui::List(page.Padding(theme::gapSmall), theme::gap)->Content();
}

void HelpMenu::OnEnable()
{
    RowHelp::OnPressButton.Add(this, &HelpMenu::PressButton);
    const Json help = ParseJson(LoadHelpText("help"));
    for (const JsonView& section : JsonView(help)["sections"].Items()) {
        // A section that lacks one of these four keys gets no row.
        if (!section["title"] || !section["subTitle"] || !section["img"] || !section["callToAction"])
            continue;
        RowHelp::Build(content).Initialize({section["title"].TextOr(), section["subTitle"].TextOr(),
                                            section["img"].TextOr(), section["callToAction"].TextOr()});
    }
}

void HelpMenu::OnDisable()
{
    RowHelp::OnPressButton.RemoveAll(this);
    DestroyElementsList();
}

void HelpMenu::DestroyElementsList()
{
    content->GetNode().DestroyChildren();
}

void HelpMenu::PressButton(const std::string& callToAction)
{
    if (IsTransitioning()) return;
    if (callToAction == "Faq") return SwapTo(*uiManager->faqMenu);
    // Comes before the HasText check, which accepts "Info" too: the information has a screen of
    // its own.
    if (callToAction == "Info") return SwapTo(*uiManager->infoMenu);
    if (!TextMenu::HasText(callToAction)) return;
    // Set before the swap, because TextMenu reads it in OnEnable.
    uiManager->textMenu->typeContent = callToAction;
    SwapTo(*uiManager->textMenu);
}

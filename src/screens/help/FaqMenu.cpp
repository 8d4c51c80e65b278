/*
 * Shows the questions of one category at a time. Enabling the menu loads the help text, makes a
 * button for each category and sorts the questions into lists by category, then fills the scroll
 * view from the general list. A press on the bar rebuilds the rows from those lists without
 * reading the text again. Disabling clears it all, so that the next enabling starts from nothing.
 */
#include "screens/help/FaqMenu.h"

#include "engine/core/Json.h"
#include "screens/help/ButtonBarFaq.h"
#include "screens/help/FaqRow.h"
#include "screens/help/HelpTexts.h"
#include "shell/view/Scaffold.h"
#include "shell/widgets/NavigationBar.h"

void FaqMenu::Build(engine::Node& root)
{
    auto [menu, page] = view::Screen<FaqMenu>(root, Velmora::NameMenu::FaqMenu, {});
    menu.navigationBar->title->SetText("FAQ");
    page.Padding({theme::gapSmall, theme::pageMargin, theme::gapSmall, theme::gapSmall}).Gap(theme::gapTiny);
    menu.contentBar = ui::Row(page).Surface(theme::well).Margin(theme::gapSmall, 0);
    menu.goScrollView = ui::List(page);
    menu.contentFaq = menu.goScrollView->Content();
}

void FaqMenu::OnEnable()
{
    ButtonBarFaq::OnPress.Add(this, &FaqMenu::PressButtonBar);
    FaqRow::OnPress.Add(this, &FaqMenu::PressFaqButton);

    const Json faq = ParseJson(LoadHelpText("faq"));
    for (const auto& [key, label] : JsonView(faq)["categories"].Members()) {
        listButtonBarFaq.push_back(ButtonBarFaq::Build(contentBar));
        listButtonBarFaq.back()->Initialize(key, label.TextOr(), key == FaqRow::GENERAL);
    }
    // The lists must be complete before the first rows are built from them. The order in the text
    // becomes the order on the screen.
    for (const JsonView& entry : JsonView(faq)["faq"].Items()) AddQuestion(entry);
    PopulateFaqScroll(FaqRow::GENERAL);
}

// Each question goes into the general list and into that of its own category, and records its
// position in both. If two questions came before it, none of them in its category, it gets 2 for
// the general list and 0 for its own, and only the second "first in the list" flag is true.
void FaqMenu::AddQuestion(const JsonView& entry)
{
    const std::string category = entry["category"].TextOr();
    std::vector<DataFaqRow>& all = dictList[FaqRow::GENERAL];
    std::vector<DataFaqRow>& own = dictList[category];
    const DataFaqRow row{all.empty(),
                         own.empty(),
                         entry["question"].TextOr(),
                         entry["answer"].TextOr(),
                         {{FaqRow::GENERAL, int(all.size())}, {category, int(own.size())}}};
    all.push_back(row);
    // For a general question both references name the same list, and a second push would show it
    // twice.
    if (category != FaqRow::GENERAL) own.push_back(row);
}

void FaqMenu::OnDisable()
{
    // The press events are shared, so without this a disabled menu would go on reacting, and
    // enabling it again would add a second set of listeners.
    ButtonBarFaq::OnPress.RemoveAll(this);
    FaqRow::OnPress.RemoveAll(this);
    contentBar->GetNode().DestroyChildren();
    listButtonBarFaq.clear();
    dictList.clear();
    DeleteFaqScroll();
}

void FaqMenu::PopulateFaqScroll(const std::string& category)
{
    // The category is passed along because a row's position depends on the list it is shown in.
    for (const DataFaqRow& row : dictList[category]) FaqRow::Build(contentFaq).Initialize(row, category);
    goScrollView->ScrollToTop();
}

void FaqMenu::DeleteFaqScroll()
{
    contentFaq->GetNode().DestroyChildren();
}

void FaqMenu::PressButtonBar(const std::string& category)
{
    // The pressed button is left alone, as it selects itself once this event has been handled.
    for (const engine::Ref<ButtonBarFaq>& button : listButtonBarFaq)
        if (button->category != category) button->Deselect();
    DeleteFaqScroll();
    PopulateFaqScroll(category);
}

void FaqMenu::PressFaqButton(const std::map<std::string, int>& dictId, const std::string& category)
{
    // Closes every row but the pressed one. Positions are compared within the category on show,
    // where each is unique. `at` throws for a missing key, but each row built here has one for the
    // general list and one for its own category.
    for (const engine::Ref<FaqRow>& row : contentFaq->GetNode().GetAllInChildren<FaqRow>())
        if (row->dataFaq.dictId.at(category) != dictId.at(category)) row->Close();
}

/*
 * Builds one pressable question and folds its answer in and out of a single rich-text label. Build
 * makes the bare row, and Initialize must follow it, since it supplies the question and draws the
 * closed state.
 */
#include "screens/help/FaqRow.h"

#include "engine/ui/Kit.h"

namespace {

constexpr float questionSize = 21; // just above the answers' 20

// The first row has a brighter rim, as the head of the list.
constexpr engine::Surface firstBack = [] {
    engine::Surface surface = theme::panel;
    surface.border = theme::brass.WithAlpha(0.6f);
    return surface;
}();

} // namespace

FaqRow& FaqRow::Build(ui::Parent parent)
{
    const auto button = ui::Pressable(parent, "question").AsRow(theme::gapSmall).Align(ui::Align::Start);
    FaqRow& row = button.Node().Add<FaqRow>();
    row.imgBack = button.Surface(theme::panel).Padding(theme::pageMargin).OnClick(row, &FaqRow::PressButton);
    row.label =
        ui::Text(button, theme::body).FontSize(questionSize).TextColor(theme::brassLight).Grow().Rich();
    row.chevron = ui::Icon(button, "Icons/down", theme::iconSize, theme::brass);
    return row;
}

void FaqRow::Initialize(DataFaqRow data, std::string shownCategory)
{
    dataFaq = std::move(data);
    category = std::move(shownCategory);
    // The category must be a key of dictId, as at() throws otherwise.
    GetNode().name = "question" + std::to_string(dataFaq.dictId.at(category));
    // The general list has its own flag, since the question that heads it need not head its
    // category.
    if (category == GENERAL ? dataFaq.isFirstGeneral : dataFaq.isFirstCategory) imgBack->surface = firstBack;
    Close();
}

void FaqRow::PressButton()
{
    // Listeners run before isOpen is read, so the toggle starts from whatever state they leave
    // this row in.
    OnPress.Raise(dataFaq.dictId, category);
    Show(!isOpen);
}

void FaqRow::Show(bool open)
{
    isOpen = open;
    const std::string answer = "\n\n<size=20><color=#DBDBDB>" + dataFaq.answer + "</color></size>";
    label->SetText(open ? dataFaq.question + answer : dataFaq.question);
    chevron->GetNode().SetLocalAngles({0, 0, open ? 180 : 0});
}

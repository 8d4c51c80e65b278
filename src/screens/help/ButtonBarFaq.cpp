/*
 * Makes one category button and switches it between its two looks, a brass surface with ink text
 * or plain ivory text. Build creates the widgets and must come before Initialize, which sets the
 * key, the text and the first look. A press is announced through an event shared by all the
 * buttons, and the listener has to deselect the others.
 */
#include "screens/help/ButtonBarFaq.h"

#include "engine/ui/Kit.h"

namespace {

constexpr engine::Color selectedColor = theme::ink;
constexpr engine::Color normalColor = theme::ivory;

} // namespace

ButtonBarFaq& ButtonBarFaq::Build(ui::Parent parent)
{
    const auto button = ui::Pressable(parent, "category").Grow().Padding(6, 0);
    ButtonBarFaq& entry = button.Node().Add<ButtonBarFaq>();
    button.OnClick(entry, &ButtonBarFaq::PressButton);
    entry.goSelected = ui::Stack(button).FillParent().Surface(theme::brassButton.surface).Node();
    entry.label = ui::Text(button, theme::strong).FontSize(16).Centered().OneLine();
    return entry;
}

void ButtonBarFaq::Initialize(std::string newCategory, std::string text, bool active)
{
    category = std::move(newCategory);
    // The node's name is made from the key, not the shown text, so it stays the same in every
    // language.
    GetNode().name = "faq" + category;
    label->SetText(std::move(text));
    active ? Selected() : Deselect();
}

void ButtonBarFaq::Selected()
{
    label->SetColor(selectedColor);
    goSelected->SetActive(true);
}

void ButtonBarFaq::Deselect()
{
    label->SetColor(normalColor);
    goSelected->SetActive(false);
}

void ButtonBarFaq::PressButton()
{
    // Listeners run first, while this button may still look unselected; it then selects itself, so
    // they need only deselect the rest.
    OnPress.Raise(category);
    Selected();
}

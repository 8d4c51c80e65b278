/*
 * Builds the widgets shared by the screens of friends and chat: player rows, presence dots, input
 * fields and message bubbles. The builders add their nodes under a given parent and return
 * handles, which the caller fills with names, texts and pictures. In both input fields, Enter and
 * the button lead to the same action, bound to the owning menu.
 */
#include "online/SocialPieces.h"

#include "shell/LangTranslate.h"

namespace view {

namespace {

constexpr float rowAvatarSize = 52;
constexpr float rowButtonWidth = 84;
constexpr float widestBubble = 290;
constexpr int longestSearch = 20;
// A character takes at most 4 bytes in UTF-8, and 500 times 4 is 2000.
constexpr int longestMessage = 500; // within the backend's 2000 bytes, whatever the characters

constexpr engine::Surface sprOnline{
    .top = theme::green, .radius = theme::round, .border = theme::night, .borderWidth = 2};
constexpr engine::Surface sprOffline{
    .top = theme::inkFaint, .radius = theme::round, .border = theme::night, .borderWidth = 2};

} // namespace

Box PresenceMark(const engine::Ref<ui::Image>& avatar, float size)
{
    // The dot is placed in the avatar's parent box rather than in the image, and is anchored to
    // that box's lower right corner.
    return ui::Stack(avatar->ParentBox()).Size(size).Anchor(ui::anchor::BottomRight).Surface(sprOffline);
}

void ShowPresence(ui::Box& mark, bool online)
{
    mark.surface = online ? sprOnline : sprOffline;
}

PlayerRow AddPlayerRow(ui::Parent list)
{
    const auto button = ui::Pressable(list, "row").AsRow(theme::gapSmall);
    button.Surface(theme::panel).Padding(theme::gapSmall);
    const auto avatar = Avatar(button, rowAvatarSize);
    // The column takes the free width, so a button added to the row later ends up at its far side.
    // A name too long for the column is cut with an ellipsis.
    const Box details = ui::Column(button, 2).Grow().Margin(2, 0);
    return {button, avatar, details, ui::Text(details, theme::strong).Ellipsis()};
}

ui::Piece<ui::Button> RowButton(ui::Parent row, std::string name, const ui::ButtonStyle& style,
                                std::string_view key)
{
    // The width is a minimum, so short labels share one size while a longer translation can still
    // widen its button.
    return ui::TextButton(row, std::move(name), style, Tr(key))
        .MinHeight(theme::touchSize)
        .MinWidth(rowButtonWidth)
        .Padding(theme::gap, 0);
}

ui::Piece<ui::InputField> SearchField(ui::Parent parent, std::string_view placeholderKey, Menu& owner,
                                      std::function<void()> search)
{
    const Box row = ui::Row(parent, theme::gapSmall).Margin(theme::gapSmall, 0);
    const auto field = ui::LineInput(row, "ifSearchUser").Grow();
    field->characterLimit = longestSearch;
    field->SetPlaceholder(Tr(placeholderKey));
    // The submitted text is not passed on: `search` reads it from the field that this function
    // returns.
    field->OnSubmit.Add(&owner, [search](const std::string&) { search(); });
    ui::IconButton(row, "btSearch", "Icons/search", theme::brassButton).OnClick(owner, search);
    return field;
}

ui::Piece<ui::InputField> MessageField(ui::Parent parent, Menu& owner, std::function<void()> submit)
{
    const Box row = ui::Row(parent, theme::gapSmall);
    const auto field = ui::LineInput(row, "ifMessage").Grow();
    field->characterLimit = longestMessage;
    field->SetPlaceholder(Tr("WRITE_MESSAGE"));

    const auto send = [field, submit] {
        if (!field->Text().empty()) submit();
        // Enter gives the keyboard up after this handler.
        field->After(0, [field] {
            // This runs after `submit`, which may have closed the screen, so a field that is no
            // longer active does not take the keyboard back.
            if (field->IsActive()) field->Activate();
        });
    };
    field->OnSubmit.Add(&owner, [send](const std::string&) { send(); });
    RowButton(row, "btWrite", theme::primaryButton, "WRITE").OnClick(owner, send);
    return field;
}

Bubble AddBubble(Box row, bool isOwn)
{
    row.AsRow(theme::gapSmall).Align(ui::Align::End).Justify(isOwn ? ui::Justify::End : ui::Justify::Start);
    const Box bubble = ui::Column(row, 2).MaxWidth(widestBubble).Padding(theme::gap, theme::gapSmall);
    bubble.Surface(isOwn ? theme::paper : theme::wood);
    // The footnote is only a style, with no label behind it; a caller who wants one creates it
    // with this style.
    return {
        ui::Text(bubble, theme::overline).TextColor(isOwn ? theme::redDark : theme::brassLight).Ellipsis(),
        ui::Text(bubble, isOwn ? theme::onPaper : theme::body),
        {theme::caption.font, 12, isOwn ? theme::inkFaint : theme::ivoryDark}};
}

} // namespace view

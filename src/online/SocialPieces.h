#pragma once

#include "shell/view/Scaffold.h"

// What the screens of friends and chat are made of, beyond the kit.
namespace view {

// A dot at the foot of an avatar, grey until `ShowPresence` says otherwise.
Box PresenceMark(const engine::Ref<ui::Image>& avatar, float size);
void ShowPresence(ui::Box& mark, bool online);

// A row of a list of players, with the avatar and a column that starts with the name.
struct PlayerRow {
    ui::Piece<ui::Button> button;
    ui::Piece<ui::Image> avatar;
    Box details;
    ui::Piece<ui::Label> name;
};
PlayerRow AddPlayerRow(ui::Parent list);
// A button that fits into such a row.
ui::Piece<ui::Button> RowButton(ui::Parent row, std::string name, const ui::ButtonStyle& style,
                                std::string_view key);

// The field "ifSearchUser" with its button. Either one calls `search`.
ui::Piece<ui::InputField> SearchField(ui::Parent parent, std::string_view placeholderKey, Menu& owner,
                                      std::function<void()> search);

// The field "ifMessage" with its button, in a row of their own. Either one calls `submit` when there is a
// text, and leaves the cursor in the field.
ui::Piece<ui::InputField> MessageField(ui::Parent parent, Menu& owner, std::function<void()> submit);

// A chat message in `row`: the user's on the right, the other player's on the left.
struct Bubble {
    ui::Piece<ui::Label> name, message;
    ui::TextStyle footnote; // for whatever else is written on it
};
Bubble AddBubble(Box row, bool isOwn);

} // namespace view

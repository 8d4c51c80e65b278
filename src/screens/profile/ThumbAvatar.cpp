/*
 * Builds one entry of the avatar chooser, binds its press to the given action and lets it remove
 * itself when hidden.
 */
#include "screens/profile/ThumbAvatar.h"

#include "screens/ScreenPieces.h"

ThumbAvatar& ThumbAvatar::Build(ui::Parent parent)
{
    const auto button = ui::Pressable(parent, "avatar");
    ThumbAvatar& thumb = button.Node().Add<ThumbAvatar>();
    thumb.button = button;
    thumb.imageAvatar = view::Avatar(button, 80);
    thumb.GO_Selected = view::ChosenMark(thumb.imageAvatar->ParentBox(), 28, theme::gapTiny).Node();
    return thumb;
}

void ThumbAvatar::Initialize(const DataThumbAvatar& data)
{
    if (data.sprite) imageAvatar->sprite = data.sprite;
    // The node takes the short code as its name, which is how ProfileMenu finds the pressed
    // thumbnail in the list.
    GetNode().name = shortCode = data.filename;
    button->OnClick.Add(this, [this, action = data.action] { action(shortCode); });
}

void ThumbAvatar::OnDisable()
{
    if (destroy) GetNode().Destroy();
}

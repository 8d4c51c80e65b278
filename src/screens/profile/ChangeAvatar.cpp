/*
 * Copies the player's avatar to an image on enabling and after each announced save; without an
 * avatar the image stays unchanged.
 */
#include "screens/profile/ChangeAvatar.h"

#include "engine/ui/Image.h"
#include "shell/UI_Manager.h"
#include "state/User.h"

void ChangeAvatar::OnEnable()
{
    UI_Manager::OnChangeAvatarSave.Add(this, &ChangeAvatar::OnChangeAvatarImage);
    OnChangeAvatarImage();
}

void ChangeAvatar::OnDisable()
{
    UI_Manager::OnChangeAvatarSave.RemoveAll(this);
}

void ChangeAvatar::OnChangeAvatarImage()
{
    if (User::AVATAR) imgAvatar->sprite = User::AVATAR;
}

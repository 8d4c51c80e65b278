/*
 * Requests the opponent's picture for `imgFoe` and, when the load event comes, passes the sprite
 * on to `DataMatch`.
 */
#include "online/match/PopUpWithOpponent.h"

#include "engine/ui/Image.h"
#include "online/match/DataMatch.h"
#include "shell/UI_Manager.h"

void PopUpWithOpponent::LoadOpponentPicture(const std::string& avatarName)
{
    // Added before the request, so that a picture ready at once is not missed.
    UI_Manager::OnLoadAvatar.Add(this, &PopUpWithOpponent::OnLoadAvatarImage);
    uiManager->SetAvatarImage(avatarName, false, imgFoe);
}

void PopUpWithOpponent::OnLoadAvatarImage()
{
    UI_Manager::OnLoadAvatar.Remove(this, &PopUpWithOpponent::OnLoadAvatarImage);
    DataMatch::KeepOpponentPicture(imgFoe->sprite);
}

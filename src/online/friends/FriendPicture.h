#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <string>

namespace ui {
class Image;
}

// The pictures of friends. One from the social network is downloaded, unless it was kept earlier.
namespace FriendPicture {

enum class Download { Keep, Discard };

// `done` runs once the picture or the placeholder is shown, perhaps inside the call; never when `img` is
// gone.
void Show(
    const std::string& avatarName, const std::string& idUser, const engine::Ref<ui::Image>& img,
    Download download, std::function<void()> done = [] {});

} // namespace FriendPicture

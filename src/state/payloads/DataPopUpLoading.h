#pragma once

#include "engine/render/Sprite.h"

#include <functional>
#include <string>

// What the wait overlay shows. When it is not animated, a download's percentage follows the message.
struct DataPopUpLoading {
    engine::Sprite sprite;
    std::string msg, textButton;
    bool showButton;
    std::function<void()> action;
    bool isAnimated;
    bool isStandard = true;

    explicit DataPopUpLoading(std::string msg, std::string textButton = {}, bool showButton = false,
                              std::function<void()> action = nullptr, engine::Sprite sprite = {},
                              bool isAnimated = true)
        : sprite(std::move(sprite)), msg(std::move(msg)), textButton(std::move(textButton)),
          showButton(showButton), action(std::move(action)), isAnimated(isAnimated)
    {
    }
};

// What the rows and thumbnails of the help, profile and game options screens are filled with.
#pragma once

#include "engine/render/Sprite.h"

#include <functional>
#include <map>
#include <string>

namespace ui {
class Button;
}

struct DataRowHelp {
    std::string title, subTitle, icon, callToAction;
};

struct DataFaqRow {
    bool isFirstGeneral = false;  // the row opens the general list
    bool isFirstCategory = false; // the row opens a category
    std::string question, answer;
    std::map<std::string, int> dictId;
};

struct DataThumbAvatar {
    engine::Sprite sprite;
    std::string filename;
    std::function<void(const std::string& filename)> action;
};

struct DataThumbCard {
    engine::Sprite sprite;
    std::string name, filename;
    std::function<void(const std::string& filename, ui::Button& pressed)> action;
};

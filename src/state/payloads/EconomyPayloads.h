// What the pop-ups of the store and of the prize wheel are opened with.
#pragma once

#include <functional>
#include <map>
#include <string>

struct DataPopUpStore {
    std::map<std::string, std::string> dictCategories;
    std::string title, message;
};

struct DataPopUpWheel {
    std::function<void(bool)> endAction; // runs when the wheel closes
    bool showNavBar = false;
};

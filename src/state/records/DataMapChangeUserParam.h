#pragma once

// Which values of the profile a request changes.
struct DataMapChangeUserParam {
    bool changeName = false;
    bool changeAvatar = false;
    bool changeDeck = false;
};

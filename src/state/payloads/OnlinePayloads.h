// What the pop-ups of online play and of the tournaments are opened with.
#pragma once

#include "engine/render/Sprite.h"

#include <functional>
#include <string>

// A friend's challenge. The challenger is shown by a picture or by the name of an avatar.
struct DataPopUpChallenge {
    using Action = std::function<void()>;

    Action actionBtYes, actionBtNo;
    std::string message, textBtYes, textBtNo;
    engine::Sprite spriteAvatar;
    std::string nameAvatar;

    DataPopUpChallenge(std::string message, std::string textBtYes, std::string textBtNo,
                       engine::Sprite spriteAvatar, Action actionBtYes, Action actionBtNo)
        : actionBtYes(std::move(actionBtYes)), actionBtNo(std::move(actionBtNo)), message(std::move(message)),
          textBtYes(std::move(textBtYes)), textBtNo(std::move(textBtNo)),
          spriteAvatar(std::move(spriteAvatar))
    {
    }

    DataPopUpChallenge(std::string message, std::string textBtYes, std::string textBtNo,
                       std::string nameAvatar, Action actionBtYes, Action actionBtNo)
        : DataPopUpChallenge(std::move(message), std::move(textBtYes), std::move(textBtNo), engine::Sprite(),
                             std::move(actionBtYes), std::move(actionBtNo))
    {
        this->nameAvatar = std::move(nameAvatar);
    }
};

struct DataPopUpChallengeRandom {
    std::string userNameFoe, avatarNameFoe;
};

struct DataPopUpOfflineMulti {
    std::function<void()> actionBtPlayOffline;
};

struct DataPopUpPlayerProfile {
    std::string idPlayer;
    int sortOrder = 0;
};

struct DataPopUpClaimRewardTorneo {
    float delay = 0; // seconds before it shows
    std::string typeTorneo, nameTorneo;
    int coins = 0, gems = 0, pos = 0;
};

struct DataPopUpLostTorneo {
    float delay = 0;
    std::string typeTorneo, nameTorneo;
    int pos = 0;
};

struct DataPopUpNoCoinsTorneo {
    bool enableCoins = false, enableGems = false; // which currency is short
    std::string nameTorneo;
};

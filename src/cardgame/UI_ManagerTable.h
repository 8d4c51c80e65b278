#pragma once

#include "shell/UI_Manager.h"

class TableBottomUI;
class TableTopUI;
struct DataPopUpLevelUp;
struct DataPopUpOfflineMulti;
struct DataPopUpWin;

// The UI manager of scene "table". It brings the match of the current mode, and opens the pop-ups that follow
// a game.
class UI_ManagerTable : public UI_Manager {
public:
    static inline Ref<UI_ManagerTable> instance;

    std::map<Velmora::GameMod, engine::Template> matchTemplates;
    engine::Template PrefabPopUpWin, PrefabPopUpLevelUp, PrefabPopWaitingChallenge, PrefabPopUpOfflineMulti;
    Ref<TableBottomUI> tableBottomUI;
    Ref<TableTopUI> tableTopUI;

    // Adds the bars, the end panel and the templates that every mode uses.
    void AddTableScreens();

    void CreatePopUpWin(const DataPopUpWin& data, std::string idPopUp);
    void CreatePopUpLevelUp(const DataPopUpLevelUp& data, std::string idPopUp);
    void CreatePopUpWaitingChallenge(std::string idPopUp);
    void CreatePopUpOfflineMulti(const DataPopUpOfflineMulti& data, std::string idPopUp);

    void SuccesAuthentication(const std::string& responseData, bool firstAttempt) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void FixedUpdate() override { ProcessPushNotification(); }
};

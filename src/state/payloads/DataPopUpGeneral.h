#pragma once

#include <functional>
#include <string>

// What the general dialog shows. A button without an action (`nullptr`) closes the dialog; one with an
// action leaves that to the action. An action may outlive its maker: wrap it in `engine::Bind`.
struct DataPopUpGeneral {
    using Action = std::function<void()>;

    Action actionBtOk, actionBtYes, actionBtNo;
    std::string message;
    bool hasOneButton = false;
    std::string textBtOk, textBtYes, textBtNo;
    bool withoutButton = false;
    bool hasHeader = false;
    std::string textHeader;
    bool showCloseButton = true;

    DataPopUpGeneral(std::string message, std::string textBtOk, Action action);
    DataPopUpGeneral(std::string message, std::string textBtYes, std::string textBtNo, Action actionYes,
                     Action actionNo);
    DataPopUpGeneral(std::string textHeader, std::string message, std::string textBtOk, Action action);
    DataPopUpGeneral(std::string textHeader, std::string message, std::string textBtYes, std::string textBtNo,
                     Action actionYes, Action actionNo);

    // A dialog without buttons that runs `automaticAction` as it starts.
    static DataPopUpGeneral WithoutButtons(std::string textHeader, std::string message,
                                           Action automaticAction);

    // The translation of `messageKey` under "ATTENTION", with one button "CLOSE".
    static DataPopUpGeneral Attention(std::string_view messageKey, Action action = nullptr);
};

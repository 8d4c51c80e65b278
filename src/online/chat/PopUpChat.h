#pragma once

#include "online/chat/DataChat.h"
#include "shell/menu/PopUp.h"

namespace ui {
class Image;
class InputField;
class Label;
class ScrollView;
} // namespace ui

// The conversation with one player outside a match; its payload is a `DataChat`. The user's messages are
// shown as they are sent, and their echo from the channel updates the chat list and the friends table.
class PopUpChat : public PopUp {
public:
    static constexpr const char* ID = "PopUpChat";

    std::string idUser; // the peer

    static void Build(engine::Node& root);

    void CorrectionCanvasScaler() override;

private:
    void OnEnable() override;
    void OnStart() override { HandleDataRuntime(); }
    void OnDestroy() override;
    void AddHeader(const engine::Ref<ui::Box>& page);
    void HandleDataRuntime();
    void PopulateList();
    void CreateMyRow(const std::string& message);
    void CreateRow(const DataChatMessage& dataChatMessage);
    void Refresh();
    void OnSubmit();
    void SendMessageChat(const std::string& message);
    void OnReceiveChatMessage(const DataChatMessage& dataMessage);
    void UpdateLastChatMessage(const DataChatMessage& dataChatMessage);
    void CallbackStatusFriendOnline(const std::string& id, const std::string& name, bool online);
    void ShowPresence(bool online);
    void PressBtAvatar();
    void PressBtDeleteChat();
    void CallbackDeleteChat(bool result);

    DataChat dataChat;
    std::string shortIdChat;
    bool flagOrder = true; // the conversation's row of the chat list is still to be moved to the top

    engine::Ref<ui::Image> avatar;
    engine::Ref<ui::Label> userName, statusOnlineText;
    engine::Ref<ui::Box> imgOnline;
    engine::Ref<ui::ScrollView> scrollView;
    engine::Ref<ui::InputField> ifMessage;
};

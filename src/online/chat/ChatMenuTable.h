#pragma once

#include "engine/core/Event.h"
#include "online/chat/DataChat.h"
#include "shell/menu/Menu.h"

namespace engine {
class Animator;
}
namespace ui {
class InputField;
class ScrollView;
} // namespace ui

// The chat of an online match: a panel that slides over the table, and is there for as long as the table is.
// Against the bot only the first message leaves the device.
class ChatMenuTable : public Menu {
public:
    // Whether the panel is open, and the opponent's name and message; both are empty when it opens or closes.
    static inline engine::Event<bool, const std::string&, const std::string&> OnReceiveFoeMessage;

    bool isOpen = false;
    engine::Ref<ui::Box> Go_ButtonOnTable;

    static void Build(engine::Node& root);
    // Adds `Go_ButtonOnTable`, hidden until a game starts.
    void AddButtonTo(const engine::Ref<ui::Box>& bar);

    void Initialize() override;
    void PressBtOpenChat();
    void PressBtCloseChat();

private:
    void OnEnable() override;
    void OnDestroy() override;
    void SetOpen(bool open);
    void EnableChat() { SwitchChat(true); }
    void DisableChat() { SwitchChat(false); }
    void SwitchChat(bool on);
    void OnSubmit();
    void SendMessageChat(const std::string& message);
    void CallbackSendChatMessage(bool result, const std::string& messageSent);
    void ReportUnsent();
    void OnReceiveChatMessage(const DataChatMessage& dataMessage);
    void CreateMyRow(const std::string& message);
    void CreateFoeRow(const std::string& userName, const std::string& message);
    void Refresh();

    bool localEnableChat = true;
    bool isChannelConnect = false; // a message has been sent or received in this match
    bool awaitsAnswer = false;     // the field keeps its text meanwhile, which must not go out twice
    DataChat dataChat;

    engine::Ref<ui::InputField> ifMessage;
    engine::Ref<ui::ScrollView> scrollView;
    engine::Ref<engine::Animator> animatorChat;
    engine::Ref<ui::Box> go_OutElement, Go_ButtonEnable, Go_ButtonDisable, Go_InputField;
};

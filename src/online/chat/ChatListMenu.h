#pragma once

#include "shell/menu/Menu.h"

#include <vector>

class RowConversationChat;
class UserChoice;
struct DataFriend;
struct DataTopNotification;
namespace ui {
class InputField;
class ScrollView;
} // namespace ui

// The player's conversations with friends, newest first, and a search among the friends to start a new one.
// It is built from `Globals::friendsDict`; push messages and the chat pop-up keep it current while it is
// open.
class ChatListMenu : public Menu {
public:
    using Row = engine::Ref<RowConversationChat>;

    static void Build(engine::Node& root);

    void CreateNewRow(const DataFriend& dataFriend);
    // Absent when there is no conversation with that player.
    Row FindRow(const std::string& idUser) const;
    void RemoveRow(const std::string& idUser);
    void CloseChoiceUsers();

private:
    void OnEnable() override;
    void OnDisable() override;
    void PopulateList();
    void AddRow(const DataFriend& dataFriend);
    void SortByTimestamp();
    void RemoveAllElements();
    void SearchUserConversation();
    void Search(const std::string& searchString);
    void CallbackStatusFriendOnline(const std::string& id, const std::string& userName, bool online);
    void ReceiveChatNotification(const DataTopNotification& datNotification);

    std::vector<Row> listRowsConversations;
    engine::Ref<ui::ScrollView> ContentList;
    engine::Ref<ui::InputField> ifSearchUser;
    engine::Ref<UserChoice> containerChoiceUsers;
};

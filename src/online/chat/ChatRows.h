#pragma once

#include "engine/ui/Kit.h"
#include "state/records/ListRecords.h"

// One message of the chat at the table.
class RowChatTable : public engine::Component {
public:
    static RowChatTable& Build(ui::Parent list, bool isOwn);

    void Initialize(std::string strUserName, std::string strMessage);

private:
    engine::Ref<ui::Label> userName, message;
};

// One message of a conversation, with its time and its sender's picture. Times are milliseconds since 1970.
class RowChat : public engine::Component {
public:
    static RowChat& Build(ui::Parent list, bool isOwn);
    // In local time: "14:05 - Today", or "14:05 - 3/3/24".
    static std::string FormatDateField(std::int64_t timeStamp);

    void Initialize(std::string name, std::string text, std::int64_t timeStamp, engine::Sprite sprAvatar);

private:
    engine::Ref<ui::Label> userName, message, date;
    engine::Ref<ui::Image> avatar;
};

// One conversation of the chat list, which a press opens. Its node is named after the friend's id.
class RowConversationChat : public engine::Component {
public:
    DataFriend dataFriend;

    static RowConversationChat& Build(ui::Parent list);

    void Initialize(const DataFriend& data);
    // Changes what the row shows, but not its record.
    void ShowLastMessage(const std::string& text, std::int64_t timeStamp);
    void SetOnline(bool isOnline);

private:
    void UpdateDateTime(std::int64_t timeStamp);
    void PressButton();

    engine::Ref<ui::Label> userName, message, date;
    engine::Ref<ui::Image> imgAvatar;
    engine::Ref<ui::Box> online;
};

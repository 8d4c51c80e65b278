#pragma once

#include "engine/ui/Kit.h"
#include "state/records/ListRecords.h"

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

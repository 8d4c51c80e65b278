#pragma once

#include "engine/ui/Kit.h"

// One message of the chat at the table.
class RowChatTable : public engine::Component {
public:
    static RowChatTable& Build(ui::Parent list, bool isOwn);

    void Initialize(std::string strUserName, std::string strMessage);

private:
    engine::Ref<ui::Label> userName, message;
};

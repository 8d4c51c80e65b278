#pragma once

#include "engine/ui/Kit.h"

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

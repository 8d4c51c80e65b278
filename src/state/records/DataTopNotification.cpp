/*
 * Turns a push message into banner content, replacing keys missing from its data map with
 * defaults.
 */
#include "state/records/DataTopNotification.h"

#include "engine/text/Strings.h"
#include "platform/PushMessage.h"

DataTopNotification::DataTopNotification(const platform::PushMessage& push) : title(push.title), ready(true)
{
    const auto valueOr = [&](const char* key, const std::string& absent = {}) {
        const auto found = push.data.find(key);
        return found == push.data.end() ? absent : found->second;
    };
    nameAvatar = valueOr("fromAvatar");
    type = valueOr("type", type);
    fromId = valueOr("fromId");
    fromName = valueOr("fromName");
    // A missing key reads as "false" and shows the banner, while text that ParseBool can't read
    // hides it.
    isHidden = engine::ParseBool(valueOr("isHidden", "false")).value_or(true);
    hasExtraMessage = !valueOr("extraMessage").empty();
    message = hasExtraMessage ? valueOr("extraMessage") : push.body;
}

#pragma once

#include "platform/ads/ConsentDialog.h"
#include "platform/ads/HouseAds.h"
#include "platform/analytics/EventFile.h"
#include "platform/notifications/StoredNotifications.h"
#include "platform/share/ClipboardShare.h"
#include "platform/social/LocalSocial.h"

namespace platform {

// The desktop form of each service that a phone would give. A service that is created later takes the place
// of its kind, which is how tests choose outcomes.
struct DesktopServices {
    HouseAds ads;
    ConsentDialog consent;
    EventFile events;
    StoredNotifications notifications;
    ClipboardShare share;
    LocalSocial social;
};

} // namespace platform

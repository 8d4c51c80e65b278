#pragma once

#include "platform/share/ShareSheet.h"

namespace platform {

// The desktop's share sheet: the text goes to the clipboard, and a toast says so.
class ClipboardShare : public ShareSheet {
public:
    void Share(const std::string& text, Done onDone) override;
};

} // namespace platform

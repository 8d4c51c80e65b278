#pragma once

#include "engine/core/Current.h"

#include <functional>
#include <string>

namespace platform {

// Hands a text to another application.
class ShareSheet : public engine::Current<ShareSheet> {
public:
    enum class Result { Unknown, Shared, NotShared };
    // The part of the target before its first "/" names the application.
    using Done = std::function<void(Result, const std::string& target)>;

    virtual ~ShareSheet() = default;

    virtual void Share(const std::string& text, Done onDone) = 0;
};

} // namespace platform

#pragma once

#include "platform/device/Device.h"

// The operating system's version record.
namespace AndroidVersion {

inline int SDK_INT()
{
    return platform::Device::Describe().systemLevel;
}

} // namespace AndroidVersion

/*
 * Registers the component as the kept instance on creation; the connection itself follows in
 * OnStart, with the build's key.
 */
#include "economy/analytics/HandleAttribution.h"

#include "BuildSettings.h"
#include "engine/scene/Persistent.h"
#include "platform/analytics/Analytics.h"

void HandleAttribution::OnCreate()
{
    engine::BecomeKeptInstance(instance, *this);
}

void HandleAttribution::Connect()
{
    platform::Attribution::Get().Connect(
        {.sdkKey = BuildSettings::AttributionKey, .appStore = "android", .optIn = true});
}

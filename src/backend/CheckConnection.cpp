/*
 * Answers a connection check at once with the channel's enabled state.
 */
#include "backend/CheckConnection.h"

#include "platform/backend/BackendClient.h"

void CheckConnection::CheckRTTConnection()
{
    OnResponseCheckRTT.Raise(platform::BackendClient::Get().Channel().IsEnabled());
}

#pragma once

#include "backend/queue/DataRequestQueue.h"

#include <optional>
#include <vector>

// Each profile's queue as a text file in the data folder: one request a line, oldest first.
namespace QueuePersistor {

// The backend object's name and the profile id.
constexpr const char* DataFileName = "bc_{0}_{1}.dat";

// The data folder refuses the name when the id would lead out of it.
std::string GetFileName(const std::string& profileId);

// Replaces the file whole; a failure is logged and leaves the old one.
void Write(const std::string& profileId, const std::vector<DataRequestQueue>& requests);

// Lines that cannot be sent are skipped.
std::vector<DataRequestQueue> Read(const std::string& profileId);
std::optional<DataRequestQueue> StringToDataRequest(const std::string& line);

} // namespace QueuePersistor

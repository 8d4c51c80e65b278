#pragma once

// The tags by which nodes are found.
namespace Tags {

constexpr const char* Manager = "Manager";
constexpr const char* FacebookManager = "FacebookManager";
constexpr const char* ScreenPresentation = "ScreenPresentation";

} // namespace Tags

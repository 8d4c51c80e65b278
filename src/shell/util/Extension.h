#pragma once

#include "shell/Util.h"

// The number and date texts of the typed records.
namespace Extension {

std::string Format(Util::DateTime date);

// At least two whole digits, grouped by ",", and at most two decimals: "05", "1,234.5".
std::string FormatNumber(double number);
std::string Percent(double number);

} // namespace Extension

/*
 * Formats dates, numbers and percentages as text.
 */
#include "shell/util/Extension.h"

#include <cmath>
#include <fmt/format.h>

std::string Extension::Format(Util::DateTime date)
{
    return Util::StrDateUTC_FromDateTime(date);
}

std::string Extension::FormatNumber(double number)
{
    if (!std::isfinite(number)) return fmt::format("{}", number);
    const double rounded = std::round(std::abs(number) * 100) / 100;
    // The width of 5 pads to two whole digits: 5 becomes "05.00" and ends as "05", while 1234.5
    // becomes "1,234.50" and then "1,234.5".
    std::string text = fmt::format("{:05.2f}", rounded);
    for (int position = int(text.find('.')) - 3; position > 0; position -= 3) text.insert(position, ",");
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    // A value that rounds to zero, such as -0.001, gets no minus sign.
    return number < 0 && rounded > 0 ? "-" + text : text;
}

std::string Extension::Percent(double number)
{
    return FormatNumber(number) + "%";
}

/*
 * Turns the exception in flight into a message, logs it and keeps the latest 100, dropping the
 * oldest first.
 */
#include "engine/core/Boundary.h"

#include <spdlog/spdlog.h>

namespace engine::Boundary {
namespace {

constexpr std::size_t keptErrors = 100;
std::vector<std::string> errors;

std::string DescribeCurrentException()
{
    try {
        // Rethrows the current exception to learn its type, so this may run only inside a catch
        // block; elsewhere it would end the program.
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "An exception of an unknown type";
    }
}

} // namespace

void ReportCurrentException()
{
    if (errors.size() == keptErrors) errors.erase(errors.begin());
    errors.push_back(DescribeCurrentException());
    spdlog::error("A handler stopped: {}", errors.back());
}

const std::vector<std::string>& Errors()
{
    return errors;
}

void ClearErrors()
{
    errors.clear();
}

} // namespace engine::Boundary

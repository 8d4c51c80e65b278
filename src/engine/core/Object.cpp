/*
 * Releases the liveness record that handles share and words the error for absent objects.
 */
#include "engine/core/Object.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string>

namespace engine {
namespace {

std::string ReadableName(const std::type_info& type)
{
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : type.name();
}

} // namespace

// The object holds one share itself, so the record lasts until the object and its handles are all
// gone.
Life::~Life()
{
    if (state && --state->holders == 0) delete state;
}

AbsentObject::AbsentObject(const std::type_info& pointerType)
    : std::logic_error("Use of an absent " + ReadableName(pointerType))
{
}

} // namespace engine

/*
 * Logs which type is missing and who asked for it, using the raw type name when demangling fails.
 */
#include "platform/core/Expect.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/core/Log.h"

namespace engine::detail {

void ReportMissing(const char* type, const char* asker) {
    int status = 0;
    // The demangler allocates with malloc, hence free.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type, nullptr, nullptr, &status), std::free);
    Log::Error(std::string("no ") + (status == 0 && name ? name.get() : type) + " for " + asker);
}

} // namespace engine::detail

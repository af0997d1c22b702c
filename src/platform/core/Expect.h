#pragma once
// The object a caller cannot do its work without (a scene's manager): the object when it is alive;
// otherwise none, and an error in the developer log naming what is missing and who asked, so that a
// scene built without it is seen rather than skipped in silence.
#include <typeinfo>

#include "platform/core/Object.h"

namespace engine {

namespace detail {
void ReportMissing(const char* type, const char* asker);
} // namespace detail

template <class T>
T* Expect(const Ref<T>& ref, const char* asker) {
    if (T* p = ref.TryGet()) return p;
    detail::ReportMissing(typeid(T).name(), asker);
    return nullptr;
}

} // namespace engine

#pragma once
// Lazily created single instances: the configuration tables and the board geometry record.
#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/core/Log.h"
#include "platform/core/Statics.h"

namespace game {

// One T per process, made on first access; making it runs the virtual Init (a table loads there).
// A failing Init leaves no instance behind (the error goes on to the caller and to the developer
// log), so the next access tries again.
template <typename T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static T& Instance() {
        static engine::StaticReset reset_("Singleton<" + TypeName() + ">", [] { _Instance.reset(); });
        if (!_Instance) {
            auto created = std::make_unique<T>();
            try {
                created->Init();
            } catch (const std::exception& e) {
                engine::Log::Warning(TypeName() + " could not be loaded: " + e.what());
                throw;
            }
            _Instance = std::move(created);
        }
        return *_Instance;
    }

    // Whether the instance exists (tests, diagnostics).
    static bool HasInstance() { return _Instance != nullptr; }

    virtual void Init() {}

protected:
    Singleton() = default;

private:
    static std::string TypeName() {
        int status = 0;
        char* plain = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
        std::string name = status == 0 && plain ? plain : typeid(T).name();
        std::free(plain);
        return name;
    }

    static inline std::unique_ptr<T> _Instance = nullptr;
};

} // namespace game

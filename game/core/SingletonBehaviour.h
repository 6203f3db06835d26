#pragma once
// Base of every manager component: `T::instance()` hands out the scene's one T. It finds the
// first active T in the scene when it holds none (a destroyed one counts as none) and, failing
// that, makes an emergency object "<T>_EMERGENCY_SINGLETON" with a new T, so that a release plays
// on; the scene builds every manager itself, so each emergency object is reported as a fault.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/scene/Scene.h"
#include "game/core/EmergencySingletons.h"

namespace game {

template <class T>
class SingletonBehaviour : public engine::Component {
public:
    static T* instance() {
        if (!_instance) {
            engine::Scene& scene = *engine::Scene::Current();
            if (T* found = scene.FindFirstObjectOfType<T>()) {
                _instance = found;
            } else {
                const std::string name = TypeName() + "_EMERGENCY_SINGLETON";
                EmergencySingletons::Report(name);
                engine::GameObject& object = scene.CreateGameObject(name);
                T& created = object.AddComponent<T>();
                if (!_instance) _instance = &created;
            }
        }
        return _instance.get();
    }

private:
    static std::string TypeName() {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> demangled(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
        std::string name = status == 0 && demangled ? demangled.get() : typeid(T).name();
        const auto colon = name.rfind("::");
        return colon == std::string::npos ? name : name.substr(colon + 2);
    }

    static inline engine::Ref<T> _instance;
};

}  // namespace game

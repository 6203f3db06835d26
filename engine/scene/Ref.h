#pragma once
// A weak reference to a scene object or component. It reads as empty once its target is
// destroyed, so code may keep references across frames without owning anything.
#include <memory>

#include "engine/base/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle_(target ? target->Handle() : nullptr), raw_(target) {}

    T* get() const { return handle_ && *handle_ ? raw_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    std::shared_ptr<Object*> handle_;
    T* raw_ = nullptr;
};

}  // namespace engine

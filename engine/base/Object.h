#pragma once
// Base of everything that lives in a scene (game objects and components), and the owner that
// sequences, tweens and delayed calls die with. Each object owns a small shared cell that
// points back at it; weak references (Ref) and those owners read that cell, so they read as
// empty the moment the object is destroyed, even before its memory is released.
#include <memory>

namespace engine {

class Object {
public:
    Object() : self_(std::make_shared<Object*>(this)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { *self_ = nullptr; }

    // False once Destroy has been called on the object (or its game object).
    bool IsAlive() const { return *self_ != nullptr; }
    const std::shared_ptr<Object*>& Handle() const { return self_; }

protected:
    void MarkDestroyed() { *self_ = nullptr; }

private:
    std::shared_ptr<Object*> self_;
};

}  // namespace engine

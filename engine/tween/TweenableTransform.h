#pragma once
// What Move, Jump, Scale and Rotate need of the transform they animate, so that tweens sit
// below the scene: the object whose life the tween shares, the runner of the transform's scene,
// and the three values animated. The scene's Transform implements it.
#include "engine/base/Object.h"
#include "engine/math/Vector3.h"

namespace engine {

class TweenRunner;

class TweenableTransform {
public:
    virtual Object& tweenOwner() const = 0;
    virtual TweenRunner& tweenRunner() const = 0;

    virtual Vector3 position() const = 0;
    virtual void SetPosition(Vector3 world) = 0;
    virtual Vector3 localScale() const = 0;
    virtual void SetLocalScale(Vector3 value) = 0;
    virtual Vector3 localEulerAngles() const = 0;
    virtual void SetLocalEulerAngles(Vector3 value) = 0;

protected:
    ~TweenableTransform() = default;
};

}  // namespace engine

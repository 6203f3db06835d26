#include "engine/time/Time.h"

#include "engine/scene/Scene.h"

namespace engine {

double Time::time() { return Scene::Current() ? Scene::Current()->clock().time : 0.0; }
float Time::deltaTime() { return Scene::Current() ? Scene::Current()->clock().deltaTime : 0.0f; }
long long Time::frameCount() { return Scene::Current() ? Scene::Current()->clock().frameCount : 0; }

}  // namespace engine

#pragma once
// Named builders of object trees ("templates", laid out by the game's scene code). A builder
// receives the root of a fresh, not yet awoken tree and adds components and children to it.
#include <functional>
#include <map>
#include <string>

namespace engine {

class GameObject;

class Templates {
public:
    using Builder = std::function<void(GameObject& root)>;

    void Register(const std::string& name, Builder builder);
    bool Has(const std::string& name) const { return builders_.count(name) != 0; }
    // Throws std::out_of_range naming the template when none has that name.
    const Builder& Get(const std::string& name) const;

private:
    std::map<std::string, Builder> builders_;
};

}  // namespace engine

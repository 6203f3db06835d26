/*
 * Keeps builders in a map by name: registering a name again replaces its builder, and getting an
 * absent one throws.
 */
#include "engine/scene/Templates.h"

#include <stdexcept>

namespace engine {

void Templates::Register(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

const Templates::Builder& Templates::Get(const std::string& name) const {
    auto it = builders_.find(name);
    if (it == builders_.end()) throw std::out_of_range("no template named \"" + name + "\"");
    return it->second;
}

}  // namespace engine

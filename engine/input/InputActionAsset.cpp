/*
 * Builds action maps from JSON and finds maps and actions in them by name. FromJson parses the
 * text and hands each map's description to ParseMap, which creates the actions and then attaches
 * the bindings. The finished asset starts disabled, so its actions hear no input until Enable is
 * called on it, on a map or on an action.
 */
#include "engine/input/InputActionAsset.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine {

namespace {
InputAction::Type ParseType(const std::string& type) {
    if (type == "Button") return InputAction::Type::Button;
    if (type == "Value") return InputAction::Type::Value;
    // Not a JSON exception, so it passes FromJson's catch with this message unchanged.
    throw std::invalid_argument("input action type \"" + type + "\" is neither Button nor Value");
}

// Actions are made before bindings are read, since a binding finds its action by name; the order
// of the two lists in the JSON does not matter. Either list may be absent and then counts as
// empty.
void ParseMap(InputActionMap& map, const nlohmann::json& description) {
    for (const auto& action : description.value("actions", nlohmann::json::array()))
        map.AddAction(action.at("name").get<std::string>(), ParseType(action.at("type").get<std::string>()),
                      action.value("initialStateCheck", false));
    for (const auto& binding : description.value("bindings", nlohmann::json::array())) {
        const auto actionName = binding.at("action").get<std::string>();
        // If two actions in a map share a name, the first one gets the bindings.
        InputAction* action = map.FindAction(actionName);
        if (!action) throw std::invalid_argument("binding names unknown action \"" + actionName + "\"");
        action->AddBinding({binding.at("path").get<std::string>(), binding.value("interactions", std::string{})});
    }
}
}  // namespace

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view json) {
    auto asset = std::make_unique<InputActionAsset>();
    try {
        const auto description = nlohmann::json::parse(json);
        asset->name_ = description.value("name", std::string{});
        // "maps" and each map's "name" are required: at() throws when they are missing, while the
        // asset's own name falls back to empty.
        for (const auto& map : description.at("maps")) {
            asset->maps_.push_back(std::make_unique<InputActionMap>(map.at("name").get<std::string>()));
            ParseMap(*asset->maps_.back(), map);
        }
    } catch (const nlohmann::json::exception& error) {
        // Callers thus have one exception type to catch for malformed JSON, missing fields and
        // wrong types alike.
        throw std::invalid_argument(std::string("input action description: ") + error.what());
    }
    return asset;
}

InputActionMap* InputActionAsset::FindActionMap(const std::string& name) const {
    for (const auto& map : maps_)
        if (map->name() == name) return map.get();
    return nullptr;
}

InputAction* InputActionAsset::FindAction(const std::string& path) const {
    // Splits at the first slash: "Game/Click" looks for "Click" in the map "Game" only, and an
    // unknown map gives nullptr. Without a slash the maps are searched in their JSON order and the
    // first match wins.
    const auto slash = path.find('/');
    if (slash != std::string::npos) {
        InputActionMap* map = FindActionMap(path.substr(0, slash));
        return map ? map->FindAction(path.substr(slash + 1)) : nullptr;
    }
    for (const auto& map : maps_)
        if (InputAction* action = map->FindAction(path)) return action;
    return nullptr;
}

void InputActionAsset::Enable() {
    for (auto& map : maps_) map->Enable();
}

void InputActionAsset::Disable() {
    for (auto& map : maps_) map->Disable();
}

}  // namespace engine

#include "game/scene/TemplateNames.h"

#include <string>

#include "engine/scene/Scene.h"
#include "engine/storage/SettingsAsset.h"
#include "engine/storage/SettingsError.h"
#include "game/board/GridNode.h"
#include "game/core/config/AssetsConfiguration.h"
#include "game/core/config/GUIConfiguration.h"
#include "game/scene/GameTemplates.h"
#include "game/tiles/Tile.h"
#include "game/ui/screens/GUIScreen.h"

namespace game::scene {

namespace {

// The screens GUIManager opens as the game moves through its states.
constexpr GUIScreenType kOpenedScreens[] = {GUIScreenType::Tutorial, GUIScreenType::Gameplay,
                                            GUIScreenType::GameoverLose, GUIScreenType::Menu};

// Builds templates under an inactive object, so that nothing built wakes: no component's Awake
// runs, and the scene takes everything with it when it goes.
class TemplateShelf {
public:
    TemplateShelf() : shelf(scene.CreateGameObject("Template check")) {
        shelf.SetActive(false);
        RegisterGameTemplates(scene.templates());
    }

    // The root of the named template, or nullptr when there is none.
    const engine::GameObject* Build(const std::string& name) {
        if (!scene.templates().Has(name)) return nullptr;
        return &scene.Instantiate(name, &shelf);
    }

private:
    engine::Scene scene;
    engine::GameObject& shelf;
};

// Throws unless `name` builds a root that `isOfKind` accepts; `kind` names that kind in the message.
template <class IsOfKind>
void CheckTemplate(TemplateShelf& shelf, const std::string& filePath, const std::string& field, const std::string& name,
                   const std::string& kind, IsOfKind isOfKind) {
    const engine::GameObject* root = shelf.Build(name);
    const std::string quoted = engine::SettingsAsset::Quote(name);
    if (!root) throw engine::SettingsError::InField(filePath, field, "no template named " + quoted);
    if (!isOfKind(*root)) {
        throw engine::SettingsError::InField(filePath, field, "the template " + quoted + " is not " + kind);
    }
}

template <class T>
bool Has(const engine::GameObject& root) {
    return root.GetComponent<T>() != nullptr;
}

void CheckTheme(TemplateShelf& shelf, const ColorTheme& theme) {
    CheckTemplate(shelf, theme.FilePath, "NodeTemplate", theme.NodeTemplate, "a board cell", Has<GridNode>);
    CheckTemplate(shelf, theme.FilePath, "TileTemplate", theme.TileTemplate, "a tile", Has<Tile>);
}

void CheckScreens(TemplateShelf& shelf, const GUIConfiguration& gui) {
    const std::string filePath = GUIConfiguration::FilePath();
    for (std::size_t i = 0; i < gui.AllGUIScreens.size(); ++i) {
        const GUIConfiguration::ScreenEntry& entry = gui.AllGUIScreens[i];
        const auto isThatScreen = [&entry](const engine::GameObject& root) {
            const auto* screen = root.GetComponent<GUIScreen>();
            return screen && screen->GUIScreenType == entry.GUIScreenType;
        };
        CheckTemplate(shelf, filePath, "AllGUIScreens[" + std::to_string(i) + "].Template", entry.Template,
                      "a " + ToString(entry.GUIScreenType) + " screen", isThatScreen);
    }
    for (GUIScreenType kind : kOpenedScreens) {
        if (!gui.GetGUIScreen(kind)) {
            throw engine::SettingsError::InField(filePath, "AllGUIScreens", "no screen of type " + ToString(kind));
        }
    }
}

}  // namespace

void CheckTemplateNames() {
    TemplateShelf shelf;
    CheckTheme(shelf, *AssetsConfiguration::instance()->ColorTheme);
    CheckScreens(shelf, *GUIConfiguration::instance());
}

}  // namespace game::scene

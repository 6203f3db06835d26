/*
 * Passes the scene's template registry through one register function per group; BuildGameScene
 * calls it before creating any object, and a new group needs its own line here.
 */
#include "game/scene/GameTemplates.h"

#include "game/scene/EffectTemplates.h"
#include "game/scene/MenuScreen.h"
#include "game/scene/NodeTemplate.h"
#include "game/scene/Screens.h"
#include "game/scene/TileTemplate.h"
#include "game/scene/TutorialTemplates.h"

namespace game::scene {

void RegisterGameTemplates(engine::Templates& templates) {
    RegisterNodeTemplate(templates);
    RegisterTileTemplate(templates);
    RegisterTutorialTemplates(templates);
    RegisterEffectTemplates(templates);
    RegisterScreenTemplates(templates);
    RegisterMenuScreenTemplate(templates);
}

}  // namespace game::scene

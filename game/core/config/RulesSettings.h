#pragma once
// The rules' settings, read from the loaded settings kinds.
#include "game/rules/Settings.h"

namespace game {

rules::Settings RulesSettings();

}  // namespace game

#pragma once
// The template names the settings give, checked at start-up against the game's templates: the
// node and tile templates of the colour theme and every screen of GUI.json. A name that is
// unknown, or names a template of another kind, would otherwise stop the game at its first use
// (the lose screen at the first loss). The settings must already be loaded.
namespace game::scene {

// Throws engine::SettingsError naming the file and the field of the first name that fails, or
// the list of screens when a screen the game opens has no entry.
void CheckTemplateNames();

}  // namespace game::scene

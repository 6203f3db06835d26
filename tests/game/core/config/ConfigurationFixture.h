#pragma once
// Settings assets in a temporary resources root, starting from copies of the shipped ones, on a
// fresh game. Every kind is forgotten before and after the test, so no test sees another's assets.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/core/config/Configuration.h"
#include "tests/support/ResetGame.h"
#include "tests/support/ScopedResourcesRoot.h"
#include "tests/support/TempFolder.h"

namespace testing_support {

class ConfigurationFixture : public ::testing::Test {
protected:
    ~ConfigurationFixture() override { game::Configuration::ResetAll(); }

    void WriteAsset(const std::string& name, const std::string& json) {
        folder.Write("_Configuration/" + name + ".json", json);
    }
    std::string AssetFile(const std::string& name) const { return folder.File("_Configuration/" + name + ".json"); }

    TempFolder folder;
    ScopedResourcesRoot root{FreshRoot()};

private:
    // Resets the game (its data folder inside `folder`), then copies the shipped assets in.
    std::string FreshRoot() {
        ResetGame(folder.File("data"));
        std::filesystem::copy(std::string(CHAINUP_RESOURCES_DIR) + "/_Configuration", folder.File("_Configuration"));
        return folder.Path();
    }
};

}  // namespace testing_support

#pragma once
// Settings assets in a temporary resources root, starting from copies of the shipped ones. Every
// kind is forgotten before and after the test, so no test sees another's assets.
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "game/core/config/Configuration.h"
#include "tests/engine/storage/ScopedResourcesRoot.h"
#include "tests/engine/storage/TempFolder.h"

namespace testing_support {

class ConfigurationFixture : public testing::Test {
protected:
    ConfigurationFixture() {
        std::filesystem::copy(std::string(CHAINUP_RESOURCES_DIR) + "/_Configuration", folder.File("_Configuration"));
        game::Configuration::ResetAll();
    }
    ~ConfigurationFixture() override { game::Configuration::ResetAll(); }

    void WriteAsset(const std::string& name, const std::string& json) {
        folder.Write("_Configuration/" + name + ".json", json);
    }
    std::string AssetFile(const std::string& name) const { return folder.File("_Configuration/" + name + ".json"); }

    TempFolder folder;
    ScopedResourcesRoot root{folder.Path()};
};

}  // namespace testing_support

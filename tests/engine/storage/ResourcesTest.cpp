#include "engine/storage/Resources.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

TEST(ResourcesTest, DefaultRootIsTheResourcesFolderBesideTheBinary) {
    EXPECT_TRUE(std::filesystem::equivalent(engine::Resources::DefaultRoot(), CHAINUP_RESOURCES_DIR));
}

}  // namespace

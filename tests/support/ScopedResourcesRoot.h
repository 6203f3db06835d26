#pragma once
// Points the resources root at a folder for the test's length, then puts the old root back so
// later tests see the shipped assets again.
#include <string>

#include "engine/storage/Resources.h"

namespace testing_support {

class ScopedResourcesRoot {
public:
    explicit ScopedResourcesRoot(std::string folder) : previous(engine::Resources::Root()) {
        engine::Resources::SetRoot(std::move(folder));
    }
    ScopedResourcesRoot(const ScopedResourcesRoot&) = delete;
    ScopedResourcesRoot& operator=(const ScopedResourcesRoot&) = delete;
    ~ScopedResourcesRoot() { engine::Resources::SetRoot(previous); }

private:
    std::string previous;
};

}  // namespace testing_support

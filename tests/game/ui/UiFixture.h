#pragma once
// A bare headless scene for the interface tests: a 1080 x 1920 screen with no notch, a seeded
// generator, the shipped settings assets, frames of 1/60 s, and the log captured. Objects get
// their settings before they wake through Add; the score is cleared before and after.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Screen.h"
#include "engine/math/Random.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Log.h"
#include "engine/storage/Resources.h"
#include "game/play/ScoreManager.h"

namespace ui_testing {

inline constexpr double kFrame = 1.0 / 60.0;

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        engine::Screen::SetSize(1080, 1920);
        engine::Screen::ClearSafeArea();
        engine::Resources::SetRoot(CHAINUP_RESOURCES_DIR);
        engine::Random::Seed(424242);
        ResetScores();
        previousSink = engine::Log::SetSink([this](engine::LogLevel level, std::string_view message) {
            logged.emplace_back(level, std::string(message));
        });
    }

    ~UiFixture() override {
        engine::Log::SetSink(previousSink);
        ResetScores();
    }

    static void ResetScores() {
        game::ScoreManager::ResetScore();
        game::ScoreManager::ResetBestScore();
    }

    // A component on a new top-level object, given its settings before it wakes.
    template <class T, class Configure>
    T& Add(const std::string& name, Configure configure) {
        engine::GameObject& object = scene.CreateGameObject(name);
        object.SetActive(false);
        T& component = object.AddComponent<T>();
        configure(component);
        object.SetActive(true);
        return component;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene.RunFrame(kFrame);
    }

    // Whole frames until at least `seconds` have passed.
    void RunFor(double seconds) {
        const double end = scene.clock().time + seconds - 1e-9;
        while (scene.clock().time < end) scene.RunFrame(kFrame);
    }

    double Now() const { return scene.clock().time; }

    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const auto& [level, message] : logged)
            if (level == engine::LogLevel::Error) errors.push_back(message);
        return errors;
    }

    engine::Scene scene;
    std::vector<std::pair<engine::LogLevel, std::string>> logged;

private:
    engine::Log::Sink previousSink;
};

}  // namespace ui_testing

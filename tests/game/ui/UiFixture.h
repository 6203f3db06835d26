#pragma once
// A bare headless scene for the interface tests: a fresh platform (1080 x 1920 screen with no
// notch, a seeded generator, the shipped settings assets, a data folder of its own), frames of
// 1/60 s, and the log captured. Objects get their settings before they wake through Add; the
// score is cleared before and after.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/storage/Log.h"
#include "game/flow/ScoreManager.h"
#include "tests/support/FrameStep.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ResetGame.h"
#include "tests/support/TempFolder.h"

namespace testing_support {

class UiFixture : public ::testing::Test {
protected:
    UiFixture() { ResetGame(dataFolder.Path(), 424242); }

    ~UiFixture() override { ResetScores(); }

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

    std::vector<std::string> Errors() const { return capturedLog.Messages(engine::LogLevel::Error); }

    TempFolder dataFolder;
    engine::Scene scene;
    LogCapture capturedLog;
};

}  // namespace testing_support

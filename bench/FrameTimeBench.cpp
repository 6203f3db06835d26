// CPU time of one frame on a 5 x 7 game board while a merge chain and its aftermath play: each
// run taps into the same two-step chain and times every frame until the board has settled; the
// median frame is reported (the benchmark's own time includes setting the scene up and is not
// the figure). Three variants: the update alone; the update plus building the frame's draw list
// (the CPU's share of drawing when a GPU rasterises); and the update plus drawing with SDL's
// software renderer, the slowest path the game can take, at 540 x 960 and at 1080 x 1920.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/display/OffscreenDisplay.h"
#include "engine/backends/sdl/SdlOffscreen.h"
#include "engine/present/RenderPass.h"
#include "engine/render/Renderer2D.h"
#include "engine/scene/Scene.h"
#include "tests/support/Boards.h"
#include "tests/support/GameFixture.h"

namespace {

// Builds every frame's draw list and hands it nowhere; text is measured at a fixed advance.
class DrawListOnly final : public engine::Renderer2D {
public:
    void Submit(const engine::DrawList&) override {}
    void Present() override {}
    float MeasureText(std::string_view text, float lineHeight) override {
        return static_cast<float>(text.size()) * lineHeight * 0.55f;
    }
};

// The software renderer at half the default screen size in each direction.
class HalfSizeOffscreen final : public chainup::SessionDisplay {
public:
    explicit HalfSizeOffscreen(engine::Scene& scene) : offscreen(scene, 540, 960) {}
    engine::HeadlessPlatform& platform() override { return offscreen.platform(); }
    void SaveScreenshot(const std::string& path) const override { offscreen.SaveScreenshot(path); }

private:
    engine::SdlOffscreen offscreen;
};

enum class Drawing { None, DrawListOnly, Software, HalfSizeSoftware };

chainup::SessionDisplayMaker DisplayFor(Drawing drawing) {
    switch (drawing) {
        case Drawing::Software: return chainup::MakeOffscreenDisplay;
        case Drawing::HalfSizeSoftware:
            return [](engine::Scene& scene) { return std::make_unique<HalfSizeOffscreen>(scene); };
        default: return {};
    }
}

void BM_FrameDuringMergeChain(benchmark::State& state, Drawing drawing) {
    std::vector<double> frameMicroseconds;
    for (auto _ : state) {
        testing_support::GameFixture game(
            {.saved = testing_support::SavedLevel{testing_support::TwoStepChain()}, .display = DisplayFor(drawing)});
        DrawListOnly sink;
        engine::RenderPass pass(game.Session().scene(), sink);
        if (drawing == Drawing::DrawListOnly) pass.Install();
        game.Tap(1, 0);
        auto& scene = game.Session().scene();
        auto& platform = game.Session().platform();
        for (int frame = 0; frame < 600 && !scene.Idle(); ++frame) {
            const auto start = std::chrono::steady_clock::now();
            platform.Frame();
            frameMicroseconds.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::sort(frameMicroseconds.begin(), frameMicroseconds.end());
    if (!frameMicroseconds.empty()) {
        state.counters["median_frame_us"] = frameMicroseconds[frameMicroseconds.size() / 2];
        state.counters["p95_frame_us"] = frameMicroseconds[frameMicroseconds.size() * 95 / 100];
        state.counters["frames"] = static_cast<double>(frameMicroseconds.size());
    }
}
BENCHMARK_CAPTURE(BM_FrameDuringMergeChain, update_only, Drawing::None)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_FrameDuringMergeChain, update_and_draw_list, Drawing::DrawListOnly)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_FrameDuringMergeChain, update_and_software_draw_540x960, Drawing::HalfSizeSoftware)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_FrameDuringMergeChain, update_and_software_draw, Drawing::Software)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

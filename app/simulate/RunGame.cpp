/*
 * Finds one recorded game in a run's output folder and returns its row with the run's tap limit.
 * FindRunGame reads summary.json first and uses it to turn away sweeps, indices past the end,
 * other settings and models the run did not play. Only then does it load games.csv and search it.
 * These refusals are thrown as RunGameError.
 */
#include "app/simulate/RunGame.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/simulate/RunInfo.h"

namespace chainup::simulate {

namespace fs = std::filesystem;

namespace {

RunInfo ReadRun(const fs::path& folder) {
    std::ifstream in(folder / "summary.json");
    if (!in) throw RunGameError("cannot read " + (folder / "summary.json").string());
    // Parsing with exceptions off yields a discarded value for bad JSON. That is not an object, so
    // broken text and a missing run entry get the same message below.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    try {
        if (!json.is_object() || !json.contains("run")) throw std::runtime_error("it says nothing of its run");
        return RunFromJson(json["run"]);
    } catch (const std::runtime_error& error) {
        throw RunGameError((folder / "summary.json").string() + ": " + error.what());
    }
}

std::string Listed(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

// The model the replay plays: the run's only one, or the one asked for among them.
std::string ModelOf(const RunInfo& run, const std::optional<PolicyChoice>& policy) {
    // The run keeps its models as names, which carry the skill too, so softmax at another
    // temperature does not match.
    if (policy) {
        std::string name = NameOf(*policy);
        if (std::find(run.policies.begin(), run.policies.end(), name) == run.policies.end())
            throw RunGameError("the run did not play " + name + ": its models are " + Listed(run.policies));
        return name;
    }
    if (run.policies.size() != 1)
        throw RunGameError("the run played " + Listed(run.policies) + ": give --policy for one of them");
    return run.policies.front();
}

}  // namespace

RunGame FindRunGame(const std::string& folder, int index, const std::optional<PolicyChoice>& policy,
                    const std::string& resources) {
    const RunInfo run = ReadRun(folder);
    if (!run.sweeps.empty())
        throw RunGameError(folder +
                           " is a sweep, whose games play on settings it wrote for itself: replay one with "
                           "--seed and --resources");
    if (index >= run.games)
        throw RunGameError("the run played games 0 to " + std::to_string(run.games - 1) + ", not game " +
                           std::to_string(index));
    // A seed replays the same game only on the same settings, so differing hashes end the search.
    if (HashSettings(resources) != run.settings)
        throw RunGameError("the settings files in " + (resources.empty() ? "the shipped settings" : resources) +
                           " are not the ones the run played: give --resources the run's settings folder");
    const std::string model = ModelOf(run, policy);
    std::ifstream in(fs::path(folder) / "games.csv", std::ios::binary);
    if (!in) throw RunGameError("cannot read " + (fs::path(folder) / "games.csv").string());
    std::vector<GameRow> rows;
    try {
        rows = ReadCsv(in, (fs::path(folder) / "games.csv").string());
    } catch (const CsvError& error) {
        throw RunGameError(error.what());
    }
    // Several models can have a row for the same index, so index and model must both match.
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const GameRow& row) {
        return row.index == index && NameOf(row.policy) == model;
    });
    if (found == rows.end())
        throw RunGameError(folder + " holds no game " + std::to_string(index) + " of " + model +
                           " (it is another shard's)");
    // The row is copied out because the loaded rows end with this call.
    return {*found, run.maxTaps};
}

}  // namespace chainup::simulate

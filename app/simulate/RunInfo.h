#pragma once
// What a run was: enough to tell whether two outputs may be joined, and for a reader to run it
// again. summary.json keeps it under "run" and the report prints it at its foot.
#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/simulate/SimulateOptions.h"

namespace chainup::simulate {

// A settings folder's files and a hash (FNV-1a, 64 bits, in hex) of each.
using SettingsHashes = std::map<std::string, std::string>;

struct RunInfo {
    std::string commandLine;
    std::vector<std::string> policies;
    std::uint64_t seed = 0;
    int games = 0;
    int maxTaps = 0;
    std::string shard;  // K/M (and the variable --shard auto read it from), or what a merge joined
    SettingsHashes settings;
    std::optional<SettingsHashes> compare;
    std::vector<std::string> sweeps;
    std::string target;  // empty: none
    std::string version;
    std::string date;  // UTC, ISO 8601
};

// The settings files under the folder's _Configuration (the shipped ones when empty).
SettingsHashes HashSettings(const std::string& resources);

RunInfo DescribeRun(const SimulateOptions& options, const std::string& commandLine);

nlohmann::ordered_json RunJson(const RunInfo& run);
// Throws std::runtime_error naming the missing or wrong field.
RunInfo RunFromJson(const nlohmann::json& json);

// What makes two shards' games differ (the policies, seed, games, tap limit, settings or
// version), in words; empty when they may be joined. The command line, shard and date may differ.
std::string Mismatch(const RunInfo& a, const RunInfo& b);

}  // namespace chainup::simulate

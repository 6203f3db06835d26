/*
 * Makes the record that says what a run was, writes it as JSON, reads it back and compares two of
 * them. DescribeRun fills it from the parsed options and hashes the settings files as they stand
 * at that moment. RunJson and RunFromJson must keep the same keys, because a merge reads what
 * earlier runs wrote. Mismatch compares the hashes of the settings, not their folders, so copies
 * of the same files in two places count as equal.
 */
#include "app/simulate/RunInfo.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/storage/Resources.h"

#ifndef CHAINUP_VERSION
#define CHAINUP_VERSION "unknown"
#endif

namespace chainup::simulate {

namespace fs = std::filesystem;

namespace {

// The product wraps modulo 2^64, which is part of the hash. Empty input gives the starting value,
// "cbf29ce484222325".
std::string Fnv1a(const std::string& bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : bytes) {
        // Without the cast, a byte from 0x80 up would be sign-extended where char is signed, and
        // the hash would differ between platforms.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    // Sixteen digits, zero-padded, and the terminator.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::string UtcNow() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// An absent key and a value of the wrong type get different messages. Both read on from a prefix
// that the caller puts in front, as ReadSummary does with the folder's name.
template <class Value>
Value Read(const nlohmann::json& json, const char* key) {
    if (!json.contains(key)) throw std::runtime_error(std::string("its run has no \"") + key + "\"");
    try {
        return json.at(key).get<Value>();
    } catch (const nlohmann::json::exception&) {
        throw std::runtime_error(std::string("its run's \"") + key + "\" is of the wrong kind");
    }
}

}  // namespace

SettingsHashes HashSettings(const std::string& resources) {
    const fs::path root = fs::path(resources.empty() ? engine::Resources::DefaultRoot() : resources) / "_Configuration";
    SettingsHashes hashes;
    std::error_code error;
    // Opening and stepping report through the error code instead of throwing, so a root without
    // _Configuration gives an empty map.
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file()) continue;
        std::ifstream in(it->path(), std::ios::binary);
        // The key is the path below the root with forward slashes, so that it does not depend on
        // where the folder lies.
        hashes[fs::relative(it->path(), root).generic_string()] =
            Fnv1a({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    }
    return hashes;
}

RunInfo DescribeRun(const SimulateOptions& options, const std::string& commandLine) {
    RunInfo run;
    run.commandLine = commandLine;
    for (const PolicyChoice& policy : options.policies) run.policies.push_back(NameOf(policy));
    run.seed = options.seed;
    run.games = options.games;
    run.maxTaps = options.maxTaps;
    run.shard = options.shard.Describe();
    run.settings = HashSettings(options.resources);
    if (options.compare) run.compare = HashSettings(*options.compare);
    run.sweeps = options.sweeps;
    // No target becomes an empty string, which RunJson leaves out and RunFromJson leaves empty
    // again.
    run.target = options.target.value_or("");
    run.version = CHAINUP_VERSION;
    run.date = UtcNow();
    return run;
}

nlohmann::ordered_json RunJson(const RunInfo& run) {
    nlohmann::ordered_json json;
    json["command_line"] = run.commandLine;
    json["policies"] = run.policies;
    json["seed"] = run.seed;
    json["games"] = run.games;
    json["max_taps"] = run.maxTaps;
    json["shard"] = run.shard;
    json["settings_files"] = run.settings;
    // These three are left out when unused, and RunFromJson tests for the same three before
    // reading them.
    if (run.compare) json["compare_files"] = *run.compare;
    if (!run.sweeps.empty()) json["sweeps"] = run.sweeps;
    if (!run.target.empty()) json["target"] = run.target;
    json["version"] = run.version;
    json["date"] = run.date;
    return json;
}

RunInfo RunFromJson(const nlohmann::json& json) {
    // A summary without "run" arrives here as a null value and is refused.
    if (!json.is_object()) throw std::runtime_error("it says nothing of its run");
    RunInfo run;
    run.commandLine = Read<std::string>(json, "command_line");
    run.policies = Read<std::vector<std::string>>(json, "policies");
    run.seed = Read<std::uint64_t>(json, "seed");
    run.games = Read<int>(json, "games");
    run.maxTaps = Read<int>(json, "max_taps");
    run.shard = Read<std::string>(json, "shard");
    run.settings = Read<SettingsHashes>(json, "settings_files");
    if (json.contains("compare_files")) run.compare = Read<SettingsHashes>(json, "compare_files");
    if (json.contains("sweeps")) run.sweeps = Read<std::vector<std::string>>(json, "sweeps");
    if (json.contains("target")) run.target = Read<std::string>(json, "target");
    run.version = Read<std::string>(json, "version");
    run.date = Read<std::string>(json, "date");
    return run;
}

// Names only the first difference found. The lists compare in order, so the same models given in
// another order count as a mismatch.
std::string Mismatch(const RunInfo& a, const RunInfo& b) {
    if (a.policies != b.policies) return "other player models";
    if (a.seed != b.seed) return "another seed";
    if (a.games != b.games) return "another number of games";
    if (a.maxTaps != b.maxTaps) return "another --max-taps";
    if (a.settings != b.settings) return "other settings";
    if (a.compare != b.compare) return "other compared settings";
    if (a.sweeps != b.sweeps) return "another sweep";
    if (a.target != b.target) return "another target";
    if (a.version != b.version) return "another version of chainup";
    return {};
}

}  // namespace chainup::simulate

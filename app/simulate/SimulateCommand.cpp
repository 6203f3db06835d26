/*
 * Runs the simulate command, which plays games, merges the folders of earlier shards or fits a
 * softmax temperature to recorded games, and the replay command, which plays one game again.
 * RunSimulate and RunReplay parse their arguments inside Guarded, which turns exceptions into
 * messages and exit codes. A playing run checks its output folder, loads one settings folder at a
 * time, plays every model on it and then writes all its files, which a merge later reads back. The
 * loaded settings are shared by the whole process, so one folder's games must end before the next
 * is loaded.
 */
#include "app/simulate/SimulateCommand.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numeric>
#include <set>
#include <thread>
#include <tuple>

#include <nlohmann/json.hpp>

#include "app/Options.h"
#include "app/SystemReason.h"
#include "app/simulate/AnalyticsGames.h"
#include "app/simulate/CalibrateOptions.h"
#include "app/simulate/Calibration.h"
#include "app/simulate/CalibrationReport.h"
#include "app/simulate/ProgressBar.h"
#include "app/simulate/ReportWriter.h"
#include "app/simulate/RunGame.h"
#include "app/simulate/SimulateOptions.h"
#include "app/simulate/SimulatedGame.h"
#include "app/simulate/SummaryJson.h"
#include "app/simulate/Sweep.h"
#include "app/simulate/WorkerPool.h"
#include "engine/base/Screen.h"
#include "engine/storage/PersistentData.h"
#include "engine/storage/Resources.h"
#include "engine/storage/SettingsError.h"
#include "game/core/config/Configuration.h"
#include "game/scene/TemplateNames.h"

namespace chainup::simulate {

namespace fs = std::filesystem;

namespace {

// Unscoped, so that the values convert to the int the commands return. Wrong arguments and bad
// input files share 2, and faulty settings have 3 to themselves.
enum ExitCode { Ok = 0, Failure = 1, Usage = 2, Settings = 3 };

constexpr const char* kGamesFile = "games.csv";
constexpr const char* kCompareGamesFile = "games-compare.csv";
constexpr const char* kTapsFile = "taps.csv";
constexpr const char* kCompareTapsFile = "taps-compare.csv";

// Bad input files, as opposed to a failure of the run.
struct InputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A data folder of our own: the saves stay in memory, but the folder must exist.
class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp writes the name it chose over the X's, so the pattern has to be a string that
        // can be changed.
        std::string pattern = (fs::temp_directory_path() / "chainup-simulate-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create " + pattern);
        path_ = pattern;
        engine::PersistentData::SetPath(path_);
    }
    const std::string& Path() const { return path_; }
    ~ScratchFolder() {
        // This overload reports instead of throwing, since an exception leaving a destructor would
        // end the program. A sweep's settings folders lie in here too and go with it.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    // Of two copies, the first to be destroyed would delete the folder under the other.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

private:
    std::string path_;
};

// The root is set before the load, with a reset in between, because one process loads several
// folders in turn for --compare and --sweep. An empty path means the default root, as it does in
// HashSettings.
void LoadSettings(const std::string& resources) {
    engine::Resources::SetRoot(resources.empty() ? engine::Resources::DefaultRoot() : resources);
    game::Configuration::ResetAll();
    game::Configuration::LoadAll();
    game::scene::CheckTemplateNames();
}

std::string LabelOf(const std::string& resources) { return resources.empty() ? "shipped settings" : resources; }

// Loads the settings itself before any worker starts, so callers need not, but whatever was loaded
// before is replaced. The returned taps follow the order of the rows.
SettingsRun PlaySettings(const SimulateOptions& options, const std::string& resources, const std::string& label) {
    LoadSettings(resources);
    // With 10 games, shard 2/4 holds the indexes 1, 5 and 9. The list is empty when the shard's
    // number exceeds the number of games.
    std::vector<int> indexes;
    for (int i = 0; i < options.games; ++i)
        if (options.shard.Holds(i)) indexes.push_back(i);
    // Every model plays the same seeds, one model after the other.
    SettingsRun run{label, {}, {}};
    for (const PolicyChoice& policy : options.policies) {
        ProgressBar progress(label + ", " + NameOf(policy), indexes.size());
        const auto play = [&](int index) {
            // The seed comes from the run's seed and the game's index alone, so a shard plays game
            // 5 just as the whole run would, and the merged rows match an unsharded run's.
            const std::uint64_t seed = GameSeed(options.seed, index);
            PlayedGame game;
            game.row = {index, seed, policy,
                        PlayGame({seed, policy, options.maxTaps}, {}, options.trace ? &game.taps : nullptr)};
            // PlayGame is given the seed but not the index, so the index is put into the taps
            // here. SortTaps needs it to order them after a merge.
            for (TapRecord& tap : game.taps) tap.game = index;
            return game;
        };
        for (PlayedGame& game :
             PlayInWorkers(indexes, options.jobs, play, [&](std::size_t done) { progress.Update(done); })) {
            // Row and taps are appended together, game by game, which keeps the two lists in the
            // same order.
            run.rows.push_back(game.row);
            run.taps.insert(run.taps.end(), game.taps.begin(), game.taps.end());
        }
    }
    return run;
}

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Buffered text may fail only when it is flushed, so the file is closed first and tested
    // after. That one test covers opening, writing and closing.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string CsvText(const std::vector<GameRow>& rows) {
    std::ostringstream out;
    WriteCsv(out, rows);
    return out.str();
}

std::string CsvText(const std::vector<TapRecord>& taps) {
    std::ostringstream out;
    WriteTapsCsv(out, taps);
    return out.str();
}

// The files of the sweep's point k + 2 (the first point's are games.csv and taps.csv).
std::string SweepFile(const char* kind, std::size_t k) {
    // results.sweep leaves out the first point, so its element 0 is the second point and gives
    // "games-2.csv".
    return std::string(kind) + "-" + std::to_string(k + 2) + ".csv";
}

// Checked before the first game: a folder that takes no file would be found only after the run.
void MakeOutputFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error || !fs::is_directory(folder)) throw InputError("--out " + folder.string() + " cannot be made a folder");
    // Creating a real file shows whether the folder takes one, which its existence alone does not.
    // mkstemp picks an unused name, so no file already there is touched.
    std::string probe = (folder / ".write-check-XXXXXX").string();
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) throw InputError("--out " + folder.string() + " cannot be written to: " + SystemReason(errno));
    ::close(fd);
    ::unlink(probe.c_str());
}

void WriteOutputs(const fs::path& folder, const RunResults& results) {
    // A merge has not made the folder before this. For a playing run this is the second check,
    // after the games.
    MakeOutputFolder(folder);
    WriteFile(folder / kGamesFile, CsvText(results.base.rows));
    if (results.compare) WriteFile(folder / kCompareGamesFile, CsvText(results.compare->rows));
    // No taps file is written for a run without taps, and JoinTaps accepts its absence.
    if (!results.base.taps.empty()) WriteFile(folder / kTapsFile, CsvText(results.base.taps));
    for (std::size_t k = 0; k < results.sweep.size(); ++k) {
        WriteFile(folder / SweepFile("games", k), CsvText(results.sweep[k].rows));
        if (!results.sweep[k].taps.empty()) WriteFile(folder / SweepFile("taps", k), CsvText(results.sweep[k].taps));
    }
    if (results.compare && !results.compare->taps.empty())
        WriteFile(folder / kCompareTapsFile, CsvText(results.compare->taps));
    // Written after the CSV files: when one of those fails in a new folder, no summary.json is
    // left, and a merge refuses the folder.
    WriteFile(folder / "summary.json", SummaryJson(results).dump(2) + "\n");
    WriteFile(folder / "report.html", ReportHtml(results));
}

// Opens the file and hands the stream to `read`, along with the path for its messages. The result
// has whatever type the reader returns, so rows and taps share this code. A CsvError becomes an
// InputError, so that Guarded ends with the exit code for bad input.
template <class Read>
auto ReadFile(const fs::path& path, Read read) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw InputError("cannot read " + path.string());
    try {
        return read(in, path.string());
    } catch (const CsvError& error) {
        throw InputError(error.what());
    }
}

std::vector<GameRow> ReadRows(const fs::path& path) { return ReadFile(path, ReadCsv); }

// A shard's trace, when it kept one.
void JoinTaps(std::vector<TapRecord>& into, const fs::path& path) {
    if (!fs::exists(path)) return;
    const auto taps = ReadFile(path, ReadTapsCsv);
    into.insert(into.end(), taps.begin(), taps.end());
}

// In the rows' order: the models as the rows list them, each model's games by index.
void SortTaps(std::vector<TapRecord>& taps, const std::vector<GameRow>& rows) {
    // The rows supply only the order of the models. The game and tap numbers come from the taps
    // themselves, so with models A and B all of A's taps come first, by game and then by tap. Taps
    // of a model that no row has would sort last.
    const auto groups = ByPolicy(rows);
    const auto rank = [&](const TapRecord& tap) {
        const auto group = std::find_if(groups.begin(), groups.end(),
                                        [&](const PolicyGames& games) { return games.policy == tap.policy; });
        return std::tuple(group - groups.begin(), tap.game, tap.tap);
    };
    std::stable_sort(taps.begin(), taps.end(),
                     [&](const TapRecord& a, const TapRecord& b) { return rank(a) < rank(b); });
}

// Every point of the sweep written and loaded before the first game, so that a value out of its
// settings' range stops the run at once; then each played on the same seeds.
void PlaySweep(const SimulateOptions& options, const std::string& scratch, RunResults& results) {
    const auto axes = AxesOf(options);
    const auto points = SweepPoints(axes);
    std::vector<std::string> folders;
    for (std::size_t k = 0; k < points.size(); ++k) {
        // Numbered from 1, so settings-1 belongs to the point that becomes `base`.
        folders.push_back((fs::path(scratch) / ("settings-" + std::to_string(k + 1))).string());
        try {
            WriteVariant(options.resources, points[k], folders.back());
        } catch (const std::runtime_error& error) {
            throw InputError(error.what());
        }
        try {
            // Loaded only to check it. The next point's load replaces it, which is why
            // PlaySettings loads each folder again.
            LoadSettings(folders.back());
        } catch (const engine::SettingsError& error) {
            // Thrown again as the same type, so the exit code stays that of faulty settings while
            // the message gains the sweep point's label.
            throw engine::SettingsError("--sweep " + points[k].label + ": " + error.what());
        }
    }
    for (std::size_t k = 0; k < points.size(); ++k) {
        SettingsRun run = PlaySettings(options, folders[k], points[k].label);
        // The first point takes the place of the settings under study, so its files get the plain
        // names games.csv and taps.csv.
        if (k == 0) results.base = std::move(run);
        else results.sweep.push_back(std::move(run));
    }
}

// A shard's summary: its settings' labels and what its run was.
struct ShardSummary {
    std::string base, compare;
    std::vector<std::string> sweep;
    RunInfo run;
};

ShardSummary ReadSummary(const fs::path& folder) {
    std::ifstream in(folder / "summary.json");
    if (!in) throw InputError("cannot read " + (folder / "summary.json").string());
    // With exceptions turned off, broken JSON gives a discarded value. That is no object either,
    // so the next line refuses it together with a valid array or number.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) throw InputError(folder.string() + ": summary.json is not a run's summary");
    // Labels are read leniently, falling back to the key's own name, while the record of the run
    // read below must be complete.
    const auto label = [&](const char* key) {
        if (json.contains(key) && json[key].is_object() && json[key].contains("resources") &&
            json[key]["resources"].is_string())
            return json[key]["resources"].get<std::string>();
        return std::string(key);
    };
    // An entry without a label still takes its place in the list, because the position decides
    // which games-N.csv is read for it.
    std::vector<std::string> sweep;
    if (json.contains("sweep") && json["sweep"].is_array())
        for (const auto& point : json["sweep"])
            sweep.push_back(point.is_object() && point.contains("resources") && point["resources"].is_string()
                                ? point["resources"].get<std::string>()
                                : "sweep");
    try {
        return {label("settings"), label("compare"), sweep,
                RunFromJson(json.contains("run") ? json["run"] : nlohmann::json())};
    } catch (const std::runtime_error& error) {
        throw InputError(folder.string() + ": summary.json: " + error.what());
    }
}

// Adds one folder's rows after checking that each belongs to the run and has not come from an
// earlier folder. `seen` is kept by the caller across folders, one set for each settings folder,
// so naming the same shard twice is caught at its first row. Models are compared by name because
// RunInfo stores only their names.
void Join(std::vector<GameRow>& into, std::set<std::pair<std::string, int>>& seen, const std::vector<GameRow>& rows,
          const RunInfo& run, const fs::path& path) {
    for (const GameRow& row : rows) {
        const std::string policy = NameOf(row.policy);
        if (row.index >= run.games || std::find(run.policies.begin(), run.policies.end(), policy) == run.policies.end())
            throw InputError(path.string() + ": game " + std::to_string(row.index) + " of " + policy +
                             " is not one of its run's");
        if (!seen.insert({policy, row.index}).second)
            throw InputError(path.string() + ": game " + std::to_string(row.index) + " of " + policy +
                             " is in more than one shard");
        into.push_back(row);
    }
}

// Games of the run that no shard held, over every model of one settings folder.
int Missing(const RunInfo& run, std::size_t joined) {
    // For 100 games, 2 models and 150 rows joined, 50 are missing. The product is formed in size_t
    // so that it cannot overflow an int.
    return static_cast<int>(static_cast<std::size_t>(run.games) * run.policies.size() - joined);
}

// Takes the first folder as the measure: its labels, its number of sweep points and whether it
// compares settings must fit all the others. It also goes through the loop itself, where its rows
// are joined like the rest.
RunResults MergeOutputs(const SimulateOptions& options, const std::string& commandLine) {
    const std::vector<std::string>& folders = options.merge;
    RunResults results;
    const ShardSummary first = ReadSummary(folders.front());
    results.run = first.run;
    results.base.label = first.base;
    // Whether settings were compared is told by the file being there, and the loop demands the
    // same of every folder.
    const bool compared = fs::exists(fs::path(folders.front()) / kCompareGamesFile);
    if (compared) results.compare = SettingsRun{first.compare, {}, {}};
    for (const std::string& label : first.sweep) results.sweep.push_back({label, {}, {}});
    // One set for each settings folder, since the same model and game rightly occur once in each
    // of them.
    std::vector<std::set<std::pair<std::string, int>>> seenSweep(results.sweep.size());
    std::set<std::pair<std::string, int>> seenBase, seenCompare;
    for (const std::string& folder : folders) {
        const ShardSummary shard = ReadSummary(folder);
        // Checked before the folder's rows are read, so a folder of another run is named as such
        // and not blamed for a stray game.
        if (const std::string mismatch = Mismatch(first.run, shard.run); !mismatch.empty())
            throw InputError(folder + " is not a shard of the same run as " + folders.front() + ": it has " +
                             std::string(mismatch));
        Join(results.base.rows, seenBase, ReadRows(fs::path(folder) / kGamesFile), first.run, folder);
        JoinTaps(results.base.taps, fs::path(folder) / kTapsFile);
        if (compared != fs::exists(fs::path(folder) / kCompareGamesFile))
            throw InputError(folder + ": some shards compare two settings and some do not");
        if (compared) {
            Join(results.compare->rows, seenCompare, ReadRows(fs::path(folder) / kCompareGamesFile), first.run, folder);
            JoinTaps(results.compare->taps, fs::path(folder) / kCompareTapsFile);
        }
        for (std::size_t k = 0; k < results.sweep.size(); ++k) {
            Join(results.sweep[k].rows, seenSweep[k], ReadRows(fs::path(folder) / SweepFile("games", k)), first.run,
                 folder);
            JoinTaps(results.sweep[k].taps, fs::path(folder) / SweepFile("taps", k));
        }
    }
    // Compares counts: 90 rows for one sweep point and 100 for the base stop the merge, even with
    // --partial.
    for (const SettingsRun& point : results.sweep)
        if (Missing(first.run, point.rows.size()) != Missing(first.run, results.base.rows.size()))
            throw InputError("the shards hold other games of one sweep point than of another");
    results.missingGames = Missing(first.run, results.base.rows.size());
    if (compared && Missing(first.run, results.compare->rows.size()) != results.missingGames)
        throw InputError("the shards hold the compared settings' games for other games than the settings'");
    // Under --partial the gap is let through and stays in results.missingGames. The total in the
    // message is the rows held plus those missing, which is games times models.
    if (results.missingGames > 0 && !options.partial)
        throw InputError("the shards hold " + std::to_string(results.base.rows.size()) + " of the run's " +
                         std::to_string(results.base.rows.size() + static_cast<std::size_t>(results.missingGames)) +
                         " games: a shard is missing (give --partial to merge them anyway)");
    // Only these two fields are the merge's own. The date, version, seed and hashes stay those of
    // the first folder.
    results.run.commandLine = commandLine;
    results.run.shard = "merged from " + std::to_string(folders.size()) + " outputs";
    // The rows arrived folder by folder: shards 1/2 and 2/2 of six games give 0, 2, 4, 1, 3, 5,
    // which becomes 0 to 5. This way the order in which the folders were named does not change the
    // order of a model's games.
    SortByPolicyThenGame(results.base.rows);
    SortTaps(results.base.taps, results.base.rows);
    if (compared) {
        SortByPolicyThenGame(results.compare->rows);
        SortTaps(results.compare->taps, results.compare->rows);
    }
    for (SettingsRun& point : results.sweep) {
        SortByPolicyThenGame(point.rows);
        SortTaps(point.taps, point.rows);
    }
    return results;
}

int Simulate(const SimulateOptions& options, const std::string& commandLine) {
    // A merge plays nothing, so it needs no scratch folder, screen size or settings.
    if (!options.merge.empty()) {
        WriteOutputs(options.out, MergeOutputs(options, commandLine));
        return ExitCode::Ok;
    }
    MakeOutputFolder(options.out);
    // Must live until the games are over. It is removed on return and also when an exception
    // passes through.
    const ScratchFolder data;
    engine::Screen::SetSize(1080, 1920);
    RunResults results;
    // Described before the first game, so the date is that of the start and an edit to the
    // settings made while games are played does not enter the hashes.
    results.run = DescribeRun(options, commandLine);
    if (!options.sweeps.empty()) PlaySweep(options, data.Path(), results);
    else {
        results.base = PlaySettings(options, options.resources, LabelOf(options.resources));
        if (options.compare) results.compare = PlaySettings(options, *options.compare, LabelOf(*options.compare));
    }
    WriteOutputs(options.out, results);
    return ExitCode::Ok;
}

AnalyticsGames ReadAnalytics(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    // Some platforms open a directory as a stream without complaint, so that case is tested on its
    // own.
    if (!in || fs::is_directory(file)) throw InputError("--calibrate: cannot read " + file);
    try {
        return ReadAnalyticsGames(in);
    } catch (const AnalyticsTooLarge& error) {
        throw InputError("--calibrate: " + file + " " + error.what());
    }
}

// The simulated games of softmax at one temperature, on the loaded settings, the same seeds each time.
MeasuredGames PlaySoftmax(const CalibrateOptions& options, double temperature) {
    // Plays every index from 0 up, with no shards and no trace. Since the seeds stay the same, two
    // temperatures differ by the temperature and not by the luck of the games. The settings must
    // already be loaded, which Calibrate does once for the whole fit.
    const PolicyChoice policy(PolicyKind::Softmax, temperature);
    std::vector<int> indexes(static_cast<std::size_t>(options.games));
    std::iota(indexes.begin(), indexes.end(), 0);
    ProgressBar progress(NameOf(policy), indexes.size());
    const auto play = [&](int index) {
        const std::uint64_t seed = GameSeed(options.seed, index);
        return PlayedGame{{index, seed, policy, PlayGame({seed, policy, options.maxTaps})}, {}};
    };
    std::vector<double> taps, scores;
    for (const PlayedGame& game :
         PlayInWorkers(indexes, options.jobs, play, [&](std::size_t done) { progress.Update(done); })) {
        taps.push_back(game.row.measures.taps);
        scores.push_back(game.row.measures.score);
    }
    return {std::move(taps), std::move(scores)};
}

int Calibrate(const CalibrateOptions& options) {
    const AnalyticsGames read = ReadAnalytics(options.analytics);
    // Tested before anything is played, because a fit plays options.games games for each
    // temperature it asks for. The count of bad lines helps tell a damaged file from a short one.
    if (read.games.size() < static_cast<std::size_t>(kMinCalibrationGames))
        throw InputError("--calibrate: " + options.analytics + " holds too few finished games: " +
                         std::to_string(read.games.size()) + " of the " + std::to_string(kMinCalibrationGames) +
                         " a fit needs (bad lines: " + std::to_string(read.badLines) + ")");
    std::vector<double> taps, scores;
    for (const game::GameSummary& game : read.games) {
        taps.push_back(game.taps);
        scores.push_back(game.score);
    }
    const MeasuredGames real(std::move(taps), std::move(scores));
    const ScratchFolder data;
    engine::Screen::SetSize(1080, 1920);
    LoadSettings(options.resources);
    // The fit chooses the temperatures and calls back for the games of each. The callback holds
    // `options` by reference, which is enough because it is used only during this call.
    const Calibration fit = FitTemperature(real, [&](double t) { return PlaySoftmax(options, t); });
    std::cout << CalibrationText({options.analytics, LabelOf(options.resources), options.games, options.seed}, read,
                                 real, fit);
    return ExitCode::Ok;
}

// Column first, then row: a tap at column 3, row 5 prints "tap 3 5" and then "settle".
void PrintScript(const Cell& tap) { std::cout << "tap " << tap.column << ' ' << tap.row << "\nsettle\n"; }

// The replayed game's row; a game known by its seed alone leaves its index blank.
std::string ReplayRow(const std::optional<int>& index, const GameRow& row) {
    // Relies on the index being the first column. The cut keeps the comma, so "7,42,..." becomes
    // ",42,..." and the columns stay in place.
    const std::string text = FormatRow(row);
    return index ? text : text.substr(text.find(','));
}

// The policy chooses on the rules model; the scene then plays the chosen taps from the same seed,
// headless, offscreen or in the window, so it shows the same game. Headless and offscreen, the
// row printed is the scene's own, measured from its events, and it must be the model's, and the
// run's when the game is one of a run's.
int Replay(const ReplayOptions& options, const SessionDisplayMaker& offscreen, const WindowPlayer& window) {
    const ScratchFolder data;
    engine::Screen::SetSize(1080, 1920);
    std::optional<RunGame> ofRun;
    // Stays empty when no run is named, and the checks against a run's row below are then skipped.
    if (options.run) ofRun = FindRunGame(*options.run, options.game, options.policy, options.resources);
    LoadSettings(options.resources);
    const std::optional<int> index = ofRun ? std::optional(ofRun->row.index) : std::nullopt;
    // A run's game brings its own seed, policy and tap limit, and those in the options are not
    // used. Otherwise the options decide, with the random policy when none is given.
    const GameSetup setup = ofRun
                                ? GameSetup{ofRun->row.seed, ofRun->row.policy, ofRun->maxTaps}
                                : GameSetup{options.seed, options.policy.value_or(PolicyKind::Random), options.maxTaps};
    // Without a run the index is filled with 0, which ReplayRow cuts off again before printing.
    const auto rowOf = [&](const Measures& measures) {
        return GameRow{index.value_or(0), setup.seed, setup.policy, measures};
    };
    std::vector<Cell> taps;
    // Besides measuring the game, this pass collects the taps that the scene or the window plays
    // afterwards.
    const Measures model = PlayGame(setup, [&](const Cell& tap, const game::rules::Game&) { taps.push_back(tap); });
    // Whole rows are compared, so a difference in one measure is enough to stop before any tap is
    // printed.
    if (ofRun && rowOf(model) != ofRun->row) {
        std::cerr << "chainup: the rules played game " << *index << " otherwise than its run, whose row is "
                  << FormatRow(ofRun->row) << ", as " << FormatRow(rowOf(model)) << '\n';
        return ExitCode::Failure;
    }
    // The window gets the taps and a function that prepares the game from the seed. The script and
    // the row are printed first, and that row is the model's, since the scene is not measured
    // here. The function refers to `setup`, which lives until the window returns, and the window's
    // result becomes the exit code.
    if (!options.offscreen && !options.headless && window) {
        for (const Cell& tap : taps) PrintScript(tap);
        std::cout << "# " << ReplayRow(index, rowOf(model)) << std::endl;
        return window(taps, [&setup] { PrepareFreshGame(setup.seed); });
    }
    std::size_t played = 0;
    const auto observe = [&](const Cell& tap, GameSession& session) {
        PrintScript(tap);
        // Returns until the last tap: with three taps, `played` reaches 1 and 2 and returns, and
        // at 3 the picture is taken. Without --screenshot nothing is counted.
        if (!options.screenshot || ++played < taps.size()) return;
        // The game's end as the player sees it: a lost game's screen open, with its final score.
        session.Rest();
        session.Screenshot(*options.screenshot);
    };
    // An empty maker means the scene is played without a display.
    const Measures scene = PlaySceneGame(setup, taps, observe, options.offscreen ? offscreen : SessionDisplayMaker());
    std::cout << "# " << ReplayRow(index, rowOf(scene)) << std::endl;
    // A scene cut short by a request to quit naturally differs from the model, so that is not
    // reported as a failure.
    if (scene != model && !engine::HeadlessPlatform::QuitRequested()) {
        std::cerr << "chainup: the scene played the game otherwise than the rules, whose row is "
                  << ReplayRow(index, rowOf(model)) << '\n';
        return ExitCode::Failure;
    }
    return ExitCode::Ok;
}

// Prints the usage for --help; otherwise runs `body`, turning each kind of failure into its message and exit code.
template <class Body>
int Guarded(const std::vector<std::string>& arguments, Body body) {
    // Help is recognised only as the first argument. It is tested before `body` runs, so nothing
    // after it is parsed.
    if (!arguments.empty() && (arguments.front() == "--help" || arguments.front() == "-h")) {
        std::cout << SimulateUsageText();
        return ExitCode::Ok;
    }
    try {
        // The first handler that matches wins, so std::exception has to come last. InputError is a
        // runtime_error and would otherwise end with 1 instead of 2. By the time a handler prints,
        // the scratch folder is already removed.
        return body();
    } catch (const UsageError& error) {
        std::cerr << "chainup: " << error.what() << '\n' << SimulateUsageText();
        return ExitCode::Usage;
    } catch (const InputError& error) {
        std::cerr << "chainup: " << error.what() << '\n';
        return ExitCode::Usage;
    } catch (const RunGameError& error) {
        std::cerr << "chainup: " << error.what() << '\n';
        return ExitCode::Usage;
    } catch (const engine::SettingsError& error) {
        std::cerr << "chainup: " << error.what() << '\n';
        return ExitCode::Settings;
    } catch (const std::exception& error) {
        std::cerr << "chainup: " << error.what() << '\n';
        return ExitCode::Failure;
    }
}

}  // namespace

int RunSimulate(const std::vector<std::string>& arguments) {
    // Parsing happens inside the body, so that a UsageError from it is also caught and followed by
    // the usage text.
    return Guarded(arguments, [&] {
        // May be 0 when the platform cannot tell, and it is passed to the parsers as it is.
        const int cores = static_cast<int>(std::thread::hardware_concurrency());
        // Decided before parsing, because calibration has a parser and options of its own.
        if (AsksForCalibration(arguments)) return Calibrate(ParseCalibrateOptions(arguments, cores));
        std::string commandLine = "chainup simulate";
        for (const std::string& argument : arguments) commandLine += " " + argument;
        return Simulate(ParseSimulateOptions(arguments, cores), commandLine);
    });
}

// With an empty `window`, a replay that asks for neither offscreen nor headless is played without
// a display.
int RunReplay(const std::vector<std::string>& arguments, const SessionDisplayMaker& offscreen,
              const WindowPlayer& window) {
    return Guarded(arguments, [&] { return Replay(ParseReplayOptions(arguments), offscreen, window); });
}

}  // namespace chainup::simulate

/*
 * Lists a run's settings and orders its rows by model, then by game. SortByPolicyThenGame flattens
 * what ByPolicy groups, so both give the same order.
 */
#include "app/simulate/RunResults.h"

#include <algorithm>

namespace chainup::simulate {

// The pointers lead into `results`, so they hold only while it lives and its sweep is not resized.
std::vector<const SettingsRun*> AllSettings(const RunResults& results) {
    std::vector<const SettingsRun*> runs{&results.base};
    if (results.compare) runs.push_back(&*results.compare);
    for (const SettingsRun& point : results.sweep) runs.push_back(&point);
    return runs;
}

std::vector<PolicyGames> ByPolicy(const std::vector<GameRow>& rows) {
    std::vector<PolicyGames> groups;
    for (const GameRow& row : rows) {
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const PolicyGames& games) { return games.policy == row.policy; });
        // The insertion may move the groups, so the iterator it returns replaces the old one.
        if (group == groups.end()) group = groups.insert(groups.end(), PolicyGames{row.policy, {}});
        group->rows.push_back(row);
    }
    for (PolicyGames& group : groups)
        std::sort(group.rows.begin(), group.rows.end(),
                  [](const GameRow& a, const GameRow& b) { return a.index < b.index; });
    return groups;
}

// Rows B1, A2, B0, A0 become B0, B1, A0, A2.
void SortByPolicyThenGame(std::vector<GameRow>& rows) {
    std::vector<GameRow> sorted;
    sorted.reserve(rows.size());
    for (const PolicyGames& group : ByPolicy(rows)) sorted.insert(sorted.end(), group.rows.begin(), group.rows.end());
    rows = std::move(sorted);
}

}  // namespace chainup::simulate

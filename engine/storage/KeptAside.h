#pragma once
// How a store keeps a file aside: under `keptName`, then `keptName.1` and so on up to
// `maxKept` names; when every name is taken the oldest goes and the others move down one, so the
// newest is always the highest. One rule for the disk and for memory, so both name kept files
// alike. `taken(name)`, `remove(name)` and `rename(from, to)` are the store's own.
#include <string>

namespace engine {

inline std::string KeptName(const std::string& keptName, int index) {
    return index == 0 ? keptName : keptName + "." + std::to_string(index);
}

template <class Taken, class Remove, class Rename>
std::string KeepAsideAs(const std::string& path, const std::string& keptName, int maxKept, Taken taken, Remove remove,
                        Rename rename) {
    int next = 0;
    for (int index = maxKept - 1; index >= 0 && next == 0; --index)
        if (taken(KeptName(keptName, index))) next = index + 1;
    if (next >= maxKept) {
        remove(KeptName(keptName, 0));
        for (int index = 1; index < maxKept; ++index) {
            const std::string from = KeptName(keptName, index);
            if (taken(from)) rename(from, KeptName(keptName, index - 1));
        }
        next = maxKept - 1;
    }
    std::string keptAs = KeptName(keptName, next);
    rename(path, keptAs);
    return keptAs;
}

}  // namespace engine

#pragma once
// A small file of the player's own beside the save (the settings, the daily results): read with a
// bound as outside input, kept aside when it holds nothing usable, written atomically. Every
// failure is logged with the path, the reason and what stands instead.
#include <optional>
#include <string>

namespace game {

class SmallFile {
public:
    static constexpr std::size_t kMaxBytes = 4096;
    static constexpr int kMaxKeptCorruptFiles = 3;

    // `name` in messages ("settings file"); `fallback` says what stands without it ("the default
    // settings stand").
    SmallFile(std::string path, std::string name, std::string fallback);

    // The file's text; none when there is no file, it cannot be read, or it is too large or no
    // regular file (that one is kept aside).
    std::optional<std::string> Read() const;
    // Keeps the file aside as "<path>.corrupt" (up to kMaxKeptCorruptFiles of them).
    void KeepAside() const;
    // What `parse` finds in the text (an optional Value); Value{} when there is no file, or when it
    // holds nothing `parse` takes, and then it is kept aside.
    template <class Value, class Parse>
    Value ReadWith(Parse parse) const {
        const std::optional<std::string> text = Read();
        if (!text) return {};
        if (std::optional<Value> value = parse(*text)) return *value;
        KeepAside();
        return {};
    }
    // False when the write failed.
    bool Write(const std::string& text) const;

    const std::string& Path() const { return path; }

private:
    std::string path;
    std::string name;
    std::string fallback;
};

}  // namespace game

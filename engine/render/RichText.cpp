/*
 * Splits marked-up text into runs in one pass from left to right. Plain text gathers in pending_
 * until a known tag or the end of the source flushes it as a run, tinted by the top of the colour
 * stack. Tags go through IsKnown before ApplyTag, which dereferences the parsed colour or sprite
 * name without checking again.
 */
#include "engine/render/RichText.h"

namespace engine {

namespace {

constexpr std::string_view kColorOpen = "color=";
constexpr std::string_view kColorClose = "/color";
constexpr std::string_view kSprite = "sprite";
constexpr std::string_view kName = "name=";

std::string_view Unquote(std::string_view value) {
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
    return value;
}

std::string_view TrimLeft(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    return s;
}

// The name in `sprite name="…"`, or nothing when the tag is not a sprite tag.
std::optional<std::string_view> SpriteName(std::string_view tag) {
    if (!tag.starts_with(kSprite)) return std::nullopt;
    std::string_view rest = tag.substr(kSprite.size());
    // The space is required so that a longer word beginning with "sprite" is not taken for the
    // tag.
    if (rest.empty() || rest.front() != ' ') return std::nullopt;
    rest = TrimLeft(rest);
    if (!rest.starts_with(kName)) return std::nullopt;
    const std::string_view name = Unquote(rest.substr(kName.size()));
    // An empty name is refused because isSprite() recognises a sprite run by its non-empty name. A
    // quote still inside means unbalanced quotes or further attributes.
    if (name.empty() || name.find('"') != std::string_view::npos) return std::nullopt;
    return name;
}

// Holds the state of a single parse: Run moves runs_ out at the end, so each source gets a fresh
// instance.
class Parser {
public:
    std::vector<RichTextRun> Run(std::string_view source) {
        std::size_t at = 0;
        while (at < source.size()) {
            const std::size_t open = source.find('<', at);
            if (open == std::string_view::npos) break;
            const std::size_t close = source.find('>', open + 1);
            if (close == std::string_view::npos) break;
            const std::string_view tag = source.substr(open + 1, close - open - 1);
            if (IsKnown(tag)) {
                pending_.append(source.substr(at, open - at));
                // Has to come before ApplyTag, or the text ahead of the tag would take the colour
                // that the tag sets.
                FlushPending();
                ApplyTag(tag);
                at = close + 1;
            } else {
                // Consumes only up to and including the bracket, not the whole candidate, so a
                // real tag that opens before the next closing bracket is still found.
                pending_.append(source.substr(at, open + 1 - at));
                at = open + 1;
            }
        }
        if (at < source.size()) pending_.append(source.substr(at));
        FlushPending();
        return std::move(runs_);
    }

private:
    static bool IsKnown(std::string_view tag) {
        if (tag == kColorClose) return true;
        if (tag.starts_with(kColorOpen)) return Color::FromHex(Unquote(tag.substr(kColorOpen.size()))).has_value();
        return SpriteName(tag).has_value();
    }

    void ApplyTag(std::string_view tag) {
        if (tag == kColorClose) {
            // Removes just the innermost colour, so the enclosing one applies again.
            if (!colors_.empty()) colors_.pop_back();
        } else if (tag.starts_with(kColorOpen)) {
            colors_.push_back(*Color::FromHex(Unquote(tag.substr(kColorOpen.size()))));
        } else {
            runs_.push_back({"", std::nullopt, std::string(*SpriteName(tag))});
        }
    }

    void FlushPending() {
        if (pending_.empty()) return;
        const std::optional<Color> color = colors_.empty() ? std::nullopt : std::optional<Color>(colors_.back());
        // Joins text of the same colour, so a tag pair with nothing inside, or a dropped closing
        // tag, does not split a run: "a" and "b" around a stray closing tag become one run "ab".
        if (!runs_.empty() && !runs_.back().isSprite() && runs_.back().color == color) runs_.back().text += pending_;
        else runs_.push_back({pending_, color, ""});
        pending_.clear();
    }

    std::vector<RichTextRun> runs_;
    std::vector<Color> colors_;
    std::string pending_;
};

}  // namespace

std::vector<RichTextRun> RichText::Parse(std::string_view source) { return Parser{}.Run(source); }

}  // namespace engine

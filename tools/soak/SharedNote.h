#pragma once
// One line of text of fixed capacity, kept in memory shared with a child process: the child
// notes where its run is, and after a crash the parent reads where it died.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>

namespace soak {

class SharedNote {
public:
    // Longer text is cut.
    void Set(std::string_view text) {
        length_ = std::min(text.size(), text_.size());
        std::memcpy(text_.data(), text.data(), length_);
    }
    std::string Get() const { return std::string(text_.data(), length_); }

private:
    std::array<char, 2048> text_{};
    std::size_t length_ = 0;
};

}  // namespace soak

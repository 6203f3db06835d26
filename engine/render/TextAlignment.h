#pragma once
// Horizontal alignment of a text: lines start at, centre on or end at the label's anchor.
namespace engine {

enum class TextAlignment { Left, Center, Right };

}  // namespace engine

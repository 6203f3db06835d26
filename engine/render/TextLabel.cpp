/*
 * Caches parsed runs beside the text they came from; parsed_ forces the first parse.
 */
#include "engine/render/TextLabel.h"

namespace engine {

const std::vector<RichTextRun>& TextLabel::Runs() const {
    if (!parsed_ || parsedText_ != text) {
        runs_ = RichText::Parse(text);
        parsedText_ = text;
        parsed_ = true;
    }
    return runs_;
}

}  // namespace engine

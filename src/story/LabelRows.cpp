/*
 * Fills labels while putting off the complaint about unset ones: both Set forms remember the first
 * gap, and Finish throws once the others have their text.
 */
#include "story/LabelRows.hpp"

#include "platform/base/Error.hpp"
#include "story/Language.hpp"

namespace ellor {

void LabelFill::Set(std::string_view field, const Label& label, int row) {
    if (platform::Text* text = label.Get()) {
        text->SetText(Language::Text(row));
    } else if (missing.empty()) {
        missing = std::string(field);
    }
}

void LabelFill::Set(std::string_view field, const Labels& labels, int row) {
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (platform::Text* text = labels[i].Get()) {
            text->SetText(Language::Text(row));
        } else if (missing.empty()) {
            // A gap in a list is named with its zero-based index: an unset third label of _allBack
            // gives "_allBack[2]".
            missing = std::string(field) + "[" + std::to_string(i) + "]";
        }
    }
}

void LabelFill::Finish() const {
    if (!missing.empty()) {
        throw platform::MissingReference(owner + "." + missing + ": no label is set");
    }
}

} // namespace ellor

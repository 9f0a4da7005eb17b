#pragma once
// What the text components share: a table of their label fields with the text row each shows,
// used both to register the fields and to fill the labels from the current language's texts.
#include "platform/core/Ref.hpp"
#include "platform/ui/Text.hpp"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ellor {

using Label = platform::Ref<platform::Text>;
using Labels = std::vector<Label>;

template <typename Owner> struct LabelRow {
    const char* field;
    Label Owner::*label;
    int row;
};

template <typename Owner> struct LabelListRow {
    const char* field;
    Labels Owner::*labels;
    int row;
};

// Sets labels one by one; a label that is not set is passed over so the others still show their
// text, and Finish then raises MissingReference naming the first one.
class LabelFill {
public:
    explicit LabelFill(std::string_view owner) : owner(owner) {}

    void Set(std::string_view field, const Label& label, int row);
    void Set(std::string_view field, const Labels& labels, int row);
    void Finish() const;

private:
    std::string owner;
    std::string missing;
};

// Fills the singles in table order, then every label of each list with the list's row.
template <typename Owner>
void FillLabels(const Owner& self, std::string_view owner, std::span<const LabelRow<Owner>> singles,
                std::span<const LabelListRow<Owner>> lists = {}) {
    LabelFill fill(owner);
    for (const LabelRow<Owner>& single : singles) {
        fill.Set(single.field, self.*single.label, single.row);
    }
    for (const LabelListRow<Owner>& list : lists) {
        fill.Set(list.field, self.*list.labels, list.row);
    }
    fill.Finish();
}

} // namespace ellor

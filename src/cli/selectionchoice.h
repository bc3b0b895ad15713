#pragma once

#include "core/editing/bulkselection.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tessaro {

class PictureSelection;

// One way of choosing pictures as Stage 1 offers it: a bulk selection, or the pictures whose
// current title starts with (or contains) one of the strings.
struct SelectionChoice {
    enum class Kind { Bulk, StartingWith, Containing };
    Kind kind = Kind::Bulk;
    BulkSelection bulk = BulkSelection::All;
    QStringList strings;

    bool operator==(const SelectionChoice&) const = default;
};

// Reads "all", "none", "invert", "having-free-text", "starting-with=TEXT[,TEXT...]" or
// "containing=TEXT[,TEXT...]"; nothing for anything else (an empty string among the texts too).
std::optional<SelectionChoice> parseSelectionChoice(const QString& value);

// Clears the selection without a word, then applies the choices in order, as Stage 1 would.
// With subjectsShown a subject counts as much as a free text.
void applySelectionChoices(PictureSelection& selection, const QList<SelectionChoice>& choices,
                           bool subjectsShown);

} // namespace tessaro

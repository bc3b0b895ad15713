/*
 * Reads picture choices from text and applies them to a session's selection. parseSelectionChoice
 * only builds a value and touches no picture; applySelectionChoices later starts from an empty
 * selection and runs the choices one after another, each on what the one before left.
 */
#include "cli/selectionchoice.h"

#include "core/editing/pictureselection.h"
#include "core/startup/sessionrows.h"

namespace tessaro {
namespace {

std::optional<QStringList> stringsAfter(const QString& value, QLatin1StringView prefix) {
    const QStringList strings = value.mid(prefix.size()).split(u',');
    // "a,,b" and a prefix with nothing after it both yield an empty string. It is refused because
    // every title starts with and contains the empty string.
    if (strings.contains(QString()))
        return std::nullopt;
    return strings;
}

} // namespace

std::optional<SelectionChoice> parseSelectionChoice(const QString& value) {
    using Kind = SelectionChoice::Kind;
    static const struct {
        QLatin1StringView name;
        BulkSelection bulk;
    } bulks[] = {{QLatin1StringView("all"), BulkSelection::All},
                 {QLatin1StringView("none"), BulkSelection::None},
                 {QLatin1StringView("invert"), BulkSelection::Invert},
                 {QLatin1StringView("having-free-text"), BulkSelection::WithFreeText}};
    for (const auto& bulk : bulks) {
        // The whole value must match, case included: "All" is refused.
        if (value == bulk.name)
            return SelectionChoice{.kind = Kind::Bulk, .bulk = bulk.bulk, .strings = {}};
    }
    static const struct {
        QLatin1StringView prefix;
        Kind kind;
    } searches[] = {{QLatin1StringView("starting-with="), Kind::StartingWith},
                    {QLatin1StringView("containing="), Kind::Containing}};
    for (const auto& search : searches) {
        if (!value.startsWith(search.prefix))
            continue;
        const std::optional<QStringList> strings = stringsAfter(value, search.prefix);
        if (!strings)
            return std::nullopt;
        // bulk is only a filler here; applySelectionChoices reads it for the Bulk kind alone.
        return SelectionChoice{
            .kind = search.kind, .bulk = BulkSelection::All, .strings = *strings};
    }
    return std::nullopt;
}

void applySelectionChoices(PictureSelection& selection, const QList<SelectionChoice>& choices,
                           bool subjectsShown) {
    SessionRows& rows = selection.rows();
    {
        // The inner braces end the batch before the first choice is applied. Rows that are not
        // selected are skipped, so only real changes are made.
        const SessionRows::Batch batch(rows);
        for (int row = 0; row < rows.count(); ++row) {
            if (rows.row(row).isSelected())
                selection.SetSelected(row, false);
        }
    }
    for (const SelectionChoice& choice : choices) {
        if (choice.kind == SelectionChoice::Kind::Bulk)
            selection.BulkSelect(choice.bulk, subjectsShown);
        else
            selection.SelectByStrings(choice.strings,
                                      choice.kind == SelectionChoice::Kind::StartingWith);
    }
}

} // namespace tessaro

/*
 * Moves the session's rows into and out of correction mode by rewriting their selection mark and
 * error code. DisplayCorrectionGrid spreads the results of a title list over the rows, and
 * ResetSGTitle turns the marks back to Selected. Both write through mark while a Batch is held,
 * and both skip titles whose FinalTitle_Row the session does not contain.
 */
#include "core/retitle/correctionmode.h"

#include "core/startup/sessionrows.h"

namespace tessaro {
namespace {

// Gives a row its mark and code; an unchanged row is not written.
void mark(SessionRows& rows, int index, SelectionMark mark, int code) {
    const PictureRow& row = rows.row(index);
    if (row.selection == mark && row.errorCode == code)
        return;
    rows.update(index, [mark, code](PictureRow& changed) {
        changed.selection = mark;
        changed.errorCode = code;
    });
}

bool markedForDeletion(const PictureRow& row) {
    // The deletion flag counts only while the row also has a selection mark.
    return row.selection != SelectionMark::None && row.markedForDeletion;
}

} // namespace

int DisplayCorrectionGrid(SessionRows& rows, const RtitleList& titles) {
    const SessionRows::Batch batch(rows);
    // Runs before the titles, so a title for the same row has the last word on its mark and code.
    for (int row = 0; row < rows.count(); ++row) {
        if (markedForDeletion(rows.row(row)))
            mark(rows, row, SelectionMark::Passed, kNoError);
    }
    int errors = 0;
    for (const Rtitle& title : titles) {
        if (!rows.contains(title.FinalTitle_Row))
            continue;
        if (title.ErrorCode != kNoError) {
            mark(rows, title.FinalTitle_Row, SelectionMark::Failed, title.ErrorCode);
            ++errors;
        } else {
            mark(rows, title.FinalTitle_Row, SelectionMark::Passed, kNoError);
        }
    }
    return errors;
}

int ResetSGTitle(SessionRows& rows, const RtitleList* titles) {
    const SessionRows::Batch batch(rows);
    int selected = 0;
    const auto select = [&](int row) {
        mark(rows, row, SelectionMark::Selected, kNoError);
        ++selected;
    };
    for (int row = 0; row < rows.count(); ++row) {
        const PictureRow& picture = rows.row(row);
        // With a title list only the rows marked for deletion are taken here, because the titles
        // bring their own rows below.
        if (titles ? markedForDeletion(picture) : picture.selection != SelectionMark::None)
            select(row);
    }
    if (titles) {
        for (const Rtitle& title : *titles) {
            if (rows.contains(title.FinalTitle_Row))
                select(title.FinalTitle_Row);
        }
    }
    return selected;
}

QString CorrectionStatusText(const PictureRow& row) {
    return TitleErrorText(row.errorCode);
}

} // namespace tessaro

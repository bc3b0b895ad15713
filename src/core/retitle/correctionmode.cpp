#include "core/retitle/correctionmode.h"

#include "core/startup/sessionrows.h"

#include <QSet>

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

QSet<int> rowsOf(const SessionRows& rows, const RtitleList* titles) {
    QSet<int> titled;
    if (titles) {
        for (const Rtitle& title : *titles) {
            if (rows.contains(title.FinalTitle_Row))
                titled.insert(title.FinalTitle_Row);
        }
    }
    return titled;
}

} // namespace

int DisplayCorrectionGrid(SessionRows& rows, const RtitleList& titles) {
    const SessionRows::Batch batch(rows);
    // The pictures of the test without a title (marked for deletion, or copies left where they
    // are) are set aside.
    const QSet<int> titled = rowsOf(rows, &titles);
    for (int row = 0; row < rows.count(); ++row) {
        if (rows.row(row).selection != SelectionMark::None && !titled.contains(row))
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
    const QSet<int> titled = rowsOf(rows, titles);
    for (int row = 0; row < rows.count(); ++row) {
        if (titled.contains(row) || rows.row(row).selection != SelectionMark::None)
            select(row);
    }
    return selected;
}

QString CorrectionStatusText(const PictureRow& row) {
    return TitleErrorText(row.errorCode);
}

} // namespace tessaro

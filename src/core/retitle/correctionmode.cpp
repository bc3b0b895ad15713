#include "core/retitle/correctionmode.h"

#include "core/startup/picturelist.h"
#include "core/startup/sessiontitlefile.h"

namespace tessaro {
namespace {

// Gives rows their mark and code, writing each changed row through.
class RowMarker {
public:
    RowMarker(PictureList& list, SessionTitleFile& titleFile)
        : m_list(list)
        , m_titleFile(titleFile) {}

    void mark(int index, SelectionMark mark, int code) {
        PictureRow& row = m_list.row(index);
        if (row.selection == mark && row.errorCode == code)
            return;
        row.selection = mark;
        row.errorCode = code;
        if (m_writing)
            m_writing = m_titleFile.UpdateFSGTitleRec(index, false, false);
    }

private:
    PictureList& m_list;
    SessionTitleFile& m_titleFile;
    bool m_writing = true;
};

bool markedForDeletion(const PictureRow& row) {
    return row.selection != SelectionMark::None && row.markedForDeletion;
}

} // namespace

int DisplayCorrectionGrid(PictureList& list, SessionTitleFile& titleFile,
                          const RtitleList& titles) {
    RowMarker marker(list, titleFile);
    for (int row = 0; row < list.count(); ++row) {
        if (markedForDeletion(list.row(row)))
            marker.mark(row, SelectionMark::Passed, kNoError);
    }
    int errors = 0;
    for (const Rtitle& title : titles) {
        if (title.ErrorCode != kNoError) {
            marker.mark(title.FinalTitle_Row, SelectionMark::Failed, title.ErrorCode);
            ++errors;
        } else {
            marker.mark(title.FinalTitle_Row, SelectionMark::Passed, kNoError);
        }
    }
    return errors;
}

int ResetSGTitle(PictureList& list, SessionTitleFile& titleFile, const RtitleList* titles) {
    RowMarker marker(list, titleFile);
    int selected = 0;
    const auto select = [&](int row) {
        marker.mark(row, SelectionMark::Selected, kNoError);
        ++selected;
    };
    for (int row = 0; row < list.count(); ++row) {
        const PictureRow& picture = list.row(row);
        if (titles ? markedForDeletion(picture) : picture.selection != SelectionMark::None)
            select(row);
    }
    if (titles) {
        for (const Rtitle& title : *titles)
            select(title.FinalTitle_Row);
    }
    return selected;
}

QString CorrectionStatusText(const PictureRow& row) {
    return TitleErrorText(row.errorCode);
}

} // namespace tessaro

/*
 * Follows a change through SessionRows: the row is altered in memory, its record is written to the
 * title file, and signals announce the touched rows and the new selection count. A Batch gathers
 * many changes into one announcement and at most one message about a failed write. A failed write
 * leaves the change in the list, so the tests compare marks(), the state in memory, or
 * storedMarks(), the state on disk. Session::Busy nests in the same way as a batch.
 */
#include "core/startup/session.h"
#include "support/picturesession.h"
#include "support/qstringprinter.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace tessaro;
using test::PictureSession;

namespace {

void selectRow(PictureRow& row) {
    row.selection = SelectionMark::Selected;
}

// The arguments of every emission of a signal, in order.
template <typename Sender, typename... Args>
std::shared_ptr<QList<QList<QVariant>>> record(Sender* sender, void (Sender::*signal)(Args...)) {
    // The caller and the connection share this list, so a late emission still has a place to go
    // after the caller has dropped its copy. The connection has no receiver and ends with the
    // sender.
    auto seen = std::make_shared<QList<QList<QVariant>>>();
    QObject::connect(sender, signal, [seen](Args... args) {
        seen->append(QList<QVariant>{QVariant::fromValue(args)...});
    });
    return seen;
}

using Emissions = QList<QList<QVariant>>;

} // namespace

TEST(SessionRows, AnUpdateWritesThroughAndAnnouncesItsRow) {
    PictureSession session(PictureSession::numbered(3));
    const auto changed = record(&session.rows, &SessionRows::rowsChanged);
    const auto counted = record(&session.rows, &SessionRows::selectedCountChanged);

    EXPECT_TRUE(session.rows.update(1, selectRow));

    EXPECT_EQ(session.storedMarks(), "-S-");
    // The signal carries the first and the last changed row, the one below the new total of
    // selected rows and not the difference.
    EXPECT_EQ(*changed, (Emissions{{1, 1}}));
    EXPECT_EQ(*counted, (Emissions{{1}}));
    EXPECT_FALSE(session.rows.update(3, selectRow)) << "no such row";
    EXPECT_EQ(changed->size(), 1);
}

TEST(SessionRows, ManyRowsAreChangedInAnyOrderAndWrittenThroughOnce) {
    PictureSession session(PictureSession::numbered(7));
    const auto changed = record(&session.rows, &SessionRows::rowsChanged);
    const auto counted = record(&session.rows, &SessionRows::selectedCountChanged);
    QList<int> visited;

    // Two runs (1-3 and 5-6), a repeat and rows outside the list.
    EXPECT_TRUE(session.rows.updateRows({6, 2, 1, 5, 3, 2, -1, 7}, [&](int row, PictureRow& r) {
        visited.append(row);
        selectRow(r);
    }));

    // The rows are visited in ascending order; the second 2 is dropped, and so are -1 and 7, since
    // seven rows end at index 6.
    EXPECT_EQ(visited, (QList<int>{1, 2, 3, 5, 6}));
    EXPECT_EQ(session.storedMarks(), "-SSS-SS");
    // One range covers both runs, so it includes row 4, which did not change. A receiver may take
    // it only as the bounds of the change.
    EXPECT_EQ(*changed, (Emissions{{1, 6}}));
    EXPECT_EQ(*counted, (Emissions{{5}}));
}

TEST(SessionRows, ManyRowsWhoseWriteFailsKeepTheirChangeWithOneMessage) {
    PictureSession session(PictureSession::numbered(4));
    const QString path = session.rows.titleFile().path();
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkdir(path));

    // The result is false for the call as a whole, yet the three rows are changed, and the two
    // runs 0-1 and 3 share one message.
    EXPECT_FALSE(session.rows.updateRows({0, 1, 3}, [](int, PictureRow& r) { selectRow(r); }));

    EXPECT_EQ(session.marks(), "SS-S");
    EXPECT_EQ(session.prompts.questions().size(), 1);
}

TEST(SessionRows, ABatchAnnouncesTheRowsItTouchedOnceAndKeepsTheCount) {
    PictureSession session(PictureSession::numbered(6));
    session.setMarks("S-----");
    const auto changed = record(&session.rows, &SessionRows::rowsChanged);
    const auto counted = record(&session.rows, &SessionRows::selectedCountChanged);
    {
        const SessionRows::Batch batch(session.rows);
        session.rows.update(4, selectRow);
        {
            const SessionRows::Batch inner(session.rows);
            session.rows.update(2, selectRow);
        }
        // Row 0 was selected at the start. The count goes from 1 to 3 with rows 4 and 2 and back
        // to 2 here, and only this final 2 is announced.
        session.rows.update(0, [](PictureRow& row) { row.selection = SelectionMark::Passed; });
        EXPECT_EQ(changed->size(), 0) << "nothing is announced while the batch lives";
    }
    EXPECT_EQ(*changed, (Emissions{{0, 4}}));
    EXPECT_EQ(*counted, (Emissions{{2}}));
    EXPECT_EQ(session.rows.selectedCount(), session.list().selectedCount());
    EXPECT_EQ(session.storedMarks(), "P-S-S-");
}

TEST(SessionRows, ABatchShowsOneFailedWriteAndTheRowsKeepTheirChange) {
    PictureSession session(PictureSession::numbered(3));
    // A folder in the place of the title file makes every write fail.
    const QString path = session.rows.titleFile().path();
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkdir(path));
    {
        // Each update still returns its own failure; the batch only limits what the user is shown.
        const SessionRows::Batch batch(session.rows);
        for (int row = 0; row < 3; ++row)
            EXPECT_FALSE(session.rows.update(row, selectRow));
    }
    EXPECT_EQ(session.marks(), "SSS");
    EXPECT_EQ(session.prompts.questions().size(), 1);

    session.rows.update(0, [](PictureRow& row) { row.selection = SelectionMark::None; });
    EXPECT_EQ(session.prompts.questions().size(), 2) << "the next operation reports again";
}

TEST(SessionRows, ARefillAnnouncesTheNewRowsAndTheirCount) {
    PictureSession session(PictureSession::numbered(2));
    session.setMarks("SS");
    test::writeBytes(QDir(session.folder).filePath("p3.jpg"), {});
    const auto refilled = record(&session.rows, &SessionRows::refilled);
    const auto counted = record(&session.rows, &SessionRows::selectedCountChanged);
    // Marked as resumed, the list takes its marks from the title file. The new p3.jpg has no
    // record there and comes in unselected.
    session.rows.setResumed(true);

    ASSERT_TRUE(session.rows.fill(false));

    EXPECT_EQ(session.marks(), "SS-");
    EXPECT_EQ(refilled->size(), 1);
    // The count was 2 before as well; a refill announces it even when it has not changed.
    EXPECT_EQ(*counted, (Emissions{{2}}));
}

TEST(Session, BusyScopesNestAndAnnounceOnlyTheOutermost) {
    PictureSession pictures(PictureSession::numbered(1));
    SessionSettings settings(pictures.dir.filePath("TessSessionSet.dat"));
    Session session(WorkFiles::in(pictures.folder), settings, pictures.subjects, pictures.prompts);
    const auto busy = record(&session, &Session::busyChanged);
    {
        const Session::Busy outer(session);
        const Session::Busy inner(session);
        EXPECT_TRUE(session.busy());
    }
    EXPECT_FALSE(session.busy());
    // The inner scope is destroyed first and stays silent; the outer one then announces false.
    EXPECT_EQ(*busy, (Emissions{{true}, {false}}));
}

TEST(SessionRows, ATitleFileRemovedDuringTheSessionIsWrittenAgainFromTheRows) {
    for (const bool inBatch : {false, true}) {
        SCOPED_TRACE(inBatch ? "in a batch" : "one row");
        PictureSession session(PictureSession::numbered(3));
        session.setFreeText(0, QStringLiteral("Beach"));
        const QString path = session.rows.titleFile().path();
        {
            // Being optional, the batch lets the same block run with and without one, and it ends
            // with the block before the results are checked.
            std::optional<SessionRows::Batch> batch;
            if (inBatch)
                batch.emplace(session.rows);
            session.rows.update(1, selectRow); // a kept file is open from here on
            // On Unix a removed file that is still open goes on accepting writes without an error,
            // so a successful write alone does not show that the data has reached a file at this
            // path.
            ASSERT_TRUE(QFile::remove(path));

            EXPECT_TRUE(session.rows.update(2, selectRow));
            EXPECT_TRUE(session.rows.update(1, [](PictureRow& row) { row.freeText = "Dunes"; }));
        }
        // Two updates follow the removal but only the first finds the file gone, hence a single
        // warning.
        ASSERT_EQ(session.prompts.questions().size(), 1);
        EXPECT_EQ(session.prompts.questions().first().kind, PromptKind::Warning);
        EXPECT_EQ(session.prompts.questions().first().text,
                  "The session file " + path +
                      " was removed while the session was open; it has been written again from "
                      "the list of pictures.");
        // Row 1 was selected before the removal and row 0 is not updated after it, so both can be
        // back only because the whole list was written.
        EXPECT_EQ(session.storedMarks(), "-SS");
        EXPECT_EQ(SGTitleRec::decode(test::readBytes(path).left(SGTitleRec::kSize)).STNew, "Beach");
        EXPECT_EQ(
            SGTitleRec::decode(test::readBytes(path).mid(SGTitleRec::kSize, SGTitleRec::kSize))
                .STNew,
            "Dunes")
            << "writes go on in the new file";
    }
}

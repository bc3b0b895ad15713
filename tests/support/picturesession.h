#pragma once

#include "core/editing/pictureselection.h"
#include "core/startup/sessionrows.h"
#include "core/startup/sgtitlerec.h"
#include "core/subjects/subjectstore.h"
#include "support/fakeprompts.h"
#include "support/testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tessaro::test {

// A session over a temporary picture folder holding empty pictures of the given names: the title
// file is created and the rows filled, and the selection acts on them. Marks are written in
// short form, one letter a row: '-' none, 'S' ">>i", 'F' ">", 'P' ">>".
class PictureSession {
public:
    explicit PictureSession(const QStringList& names) {
        EXPECT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("pictures")));
        for (const QString& name : names)
            writeBytes(QDir(folder).filePath(name), {});
        EXPECT_TRUE(subjects.InitFSubjects());
        EXPECT_TRUE(rows.titleFile().CreateFSGTitle());
        EXPECT_TRUE(rows.fill(false));
        EXPECT_EQ(rows.count(), names.size());
    }

    // Numbered pictures "p1.jpg" to "pN.jpg".
    static QStringList numbered(int count) {
        QStringList names;
        for (int i = 1; i <= count; ++i)
            names.append(QStringLiteral("p%1.jpg").arg(i));
        return names;
    }

    // Sets the marks of the rows, written through.
    void setMarks(const QString& marks) {
        const SessionRows::Batch batch(rows);
        for (int row = 0; row < marks.size(); ++row)
            edit(row, [mark = markOf(marks.at(row))](PictureRow& r) { r.selection = mark; });
    }
    void setFreeText(int row, const QString& text) {
        edit(row, [&text](PictureRow& r) { r.freeText = text; });
    }
    // Changes a row as the rest of the program does, written through.
    void edit(int row, const SessionRows::Change& change) { EXPECT_TRUE(rows.update(row, change)); }
    // Adds the subjects to the store; returns their numbers.
    QList<qint32> addSubjects(const QStringList& texts) {
        QList<qint32> numbers;
        for (const QString& text : texts)
            numbers.append(subjects.AddOrActivateSubject(text, -1));
        return numbers;
    }
    // Gives the row subject number, written through.
    void assignSubject(int row, qint32 number) {
        edit(row, [this, number](PictureRow& r) {
            r.subjectNumber = number;
            r.subject = subjects.subject(number).SJSubject;
        });
    }
    // The subject numbers the title file holds, row by row.
    QList<qint32> storedSubjectNumbers() const {
        const QByteArray bytes = readBytes(rows.titleFile().path());
        QList<qint32> numbers;
        for (qsizetype at = 0; at + SGTitleRec::kSize <= bytes.size(); at += SGTitleRec::kSize)
            numbers.append(SGTitleRec::decode(bytes.mid(at, SGTitleRec::kSize)).STSubjIndex);
        return numbers;
    }
    const PictureList& list() const { return rows.list(); }

    QString marks() const {
        QString result;
        for (const PictureRow& row : list().rows())
            result += letterOf(row.selection);
        return result;
    }
    // The marks as the title file holds them: the mark field opens each 900-byte record.
    QString storedMarks() const {
        const QByteArray bytes = readBytes(rows.titleFile().path());
        QString result;
        for (qsizetype at = 0; at + SGTitleRec::kSize <= bytes.size(); at += SGTitleRec::kSize) {
            const int length = std::min(int(quint8(bytes.at(at))), SGTitleRec::kMarkCapacity);
            result +=
                letterOf(selectionMarkFromText(QString::fromLatin1(bytes.mid(at + 1, length))));
        }
        return result;
    }
    int rowOf(const QString& name) const {
        for (int row = 0; row < rows.count(); ++row) {
            if (rows.row(row).currentName == name)
                return row;
        }
        ADD_FAILURE() << "no picture " << name.toStdString();
        return -1;
    }

    static SelectionMark markOf(QChar letter) {
        switch (letter.toLatin1()) {
        case 'S':
            return SelectionMark::Selected;
        case 'F':
            return SelectionMark::Failed;
        case 'P':
            return SelectionMark::Passed;
        }
        return SelectionMark::None;
    }
    static QChar letterOf(SelectionMark mark) {
        switch (mark) {
        case SelectionMark::Selected:
            return QLatin1Char('S');
        case SelectionMark::Failed:
            return QLatin1Char('F');
        case SelectionMark::Passed:
            return QLatin1Char('P');
        case SelectionMark::None:
            break;
        }
        return QLatin1Char('-');
    }

    QTemporaryDir dir;
    QString folder = dir.filePath(QStringLiteral("pictures"));
    FakePrompts prompts;
    SubjectStore subjects{dir.filePath(QStringLiteral("Subjects.dat"))};
    SessionRows rows{folder, subjects, prompts};
    PictureSelection selection{rows, prompts};
};

} // namespace tessaro::test

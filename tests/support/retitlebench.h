#pragma once

#include "core/retitle/retitlerun.h"
#include "core/startup/overallsettingsrec.h"
#include "core/startup/sessionsettings.h"
#include "core/startup/usersettings.h"
#include "support/picturesession.h"

#include <QDateTime>
#include <QDir>
#include <gtest/gtest.h>

namespace tessaro::test {

// A session over real files with everything a retitle run works on: the settings files in a
// per-user data folder of the test, a log clock that stands still, and the run's hooks recorded.
class RetitleBench : public PictureSession {
public:
    // When every run of a bench starts.
    static inline const QDateTime kStart =
        QDateTime::fromString(QStringLiteral("2024-03-15T14:30:05"), Qt::ISODate);

    explicit RetitleBench(const QStringList& names)
        : PictureSession(names) {
        EXPECT_TRUE(QDir().mkpath(data));
        writeBytes(data + "/TessOverallSet.dat", OverallSettingsRec().encode());
        EXPECT_TRUE(user.InitFOVerall());
        EXPECT_TRUE(user.InitFPSM({}));
        EXPECT_TRUE(settings.InitFSession({}));
        EXPECT_TRUE(settings.InitFSession_Local(folder + "/TessSessionSet.dat", {}));
        hooks.learn = [this](const QString& text) {
            learned.append(text);
        };
        hooks.successSound = [this] {
            ++successSounds;
        };
    }

    // Marks a picture selected with its free text, as Stage 2 leaves it.
    void select(const QString& name, const QString& freeText) {
        edit(rowOf(name), [&freeText](PictureRow& row) {
            row.selection = SelectionMark::Selected;
            row.freeText = freeText;
            row.prefix = "pre";
            row.suffix = "suf";
        });
    }
    void markForDeletion(const QString& name) {
        edit(rowOf(name), [](PictureRow& row) {
            row.selection = SelectionMark::Selected;
            row.freeText = markedForDeletionText();
            row.markedForDeletion = true;
        });
    }
    // The new title of a picture, in the session folder unless another is given.
    void title(const QString& name, const QString& finalTitle, const QString& in = {}) {
        Rtitle t;
        t.FinalTitle = finalTitle;
        t.FinalTitle_low = finalTitle.toLower();
        t.Folder = in.isEmpty() ? folder : in;
        t.Folder_low = t.Folder.toLower();
        t.FinalTitle_Row = rowOf(name);
        titles.append(t);
    }

    RetitleResult run(RetitleRun::FileMover mover = {}) {
        RetitleRun retitle(
            {folder, rows, settings, user, prompts}, logs, [] { return kStart; }, std::move(mover));
        return retitle.Retitle(titles, extensions, nextCounter, hooks);
    }

    QStringList logLines() const {
        const QString log = logs + "/" + RetitleLog::LogFileName(kStart, folder);
        const QString text = QString::fromUtf8(readBytes(log));
        EXPECT_TRUE(text.endsWith("\r\n") || text.isEmpty());
        QStringList lines = text.split("\r\n");
        lines.removeLast();
        return lines;
    }
    QString statusText() const {
        return prompts.statuses().isEmpty() ? QString() : prompts.statuses().last().text;
    }
    StatusColour statusColour() const { return prompts.statuses().last().colour; }
    QString at(const QString& name) const { return folder + "/" + name; }
    // A log line about a file of the folder going from one name to another.
    QString logLine(const QString& event, const QString& from, const QString& to) const {
        return event + at(from) + ", new: " + at(to);
    }
    SGTitleRec stored(int row) const {
        return SGTitleRec::decode(
            readBytes(rows.titleFile().path()).mid(row * SGTitleRec::kSize, SGTitleRec::kSize));
    }

    QString data = dir.filePath("data/Tessaro");
    QString logs = data + "/Logs";
    UserSettings user{data + "/PSMSet.dat", data + "/TessOverallSet.dat"};
    SessionSettings settings{data + "/TessSessionSet.dat"};
    RtitleList titles;
    QStringList extensions{"wav", "mov"};
    qint64 nextCounter = 1;
    RetitleHooks hooks;
    QStringList learned;
    int successSounds = 0;
};

} // namespace tessaro::test

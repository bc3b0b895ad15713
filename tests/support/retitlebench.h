#pragma once

#include "core/retitle/retitlehistory.h"
#include "core/retitle/retitlerun.h"
#include "core/startup/overallsettingsrec.h"
#include "core/startup/sessionsettings.h"
#include "core/startup/usersettings.h"
#include "support/picturesession.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QMap>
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
        hooks.moved = [this](const QString& from, const QString& to) {
            moved.append(QFileInfo(from).fileName() + QStringLiteral(" > ") +
                         QFileInfo(to).fileName());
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
            {folder, rows, settings, user, prompts, storageTree}, logs, [this] { return start; },
            std::move(mover));
        return retitle.Retitle(titles, extensions, nextCounter, hooks, madeFolders);
    }

    QStringList logLines() const {
        const QString log = logs + "/" + RetitleLog::LogFileName(start, folder);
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

    QDateTime start = kStart; // of the next run
    QString data = dir.filePath("data/Tessaro");
    QString logs = data + "/Logs";
    UserSettings user{data + "/PSMSet.dat", data + "/TessOverallSet.dat"};
    SessionSettings settings{data + "/TessSessionSet.dat"};
    RtitleList titles;
    QString storageTree; // the main folder of the storage tree the titles go into; empty: none
    QStringList extensions{"wav", "mov"};
    qint64 nextCounter = 1;
    QStringList madeFolders; // storage folders made for the next run
    RetitleHooks hooks;
    QStringList learned;
    QStringList moved; // every picture renamed or moved, as "old name > new name"
    int successSounds = 0;
};

// While it lives, the files a test sends to the trash go to a trash folder of its own (below
// `share`), and HOME points at the test's folder.
class OwnTrash {
public:
    explicit OwnTrash(const QString& share)
        : m_home(qgetenv("HOME"))
        , m_data(qgetenv("XDG_DATA_HOME")) {
        qputenv("HOME", QFile::encodeName(QFileInfo(share).path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(share));
    }
    ~OwnTrash() {
        qputenv("HOME", m_home);
        qputenv("XDG_DATA_HOME", m_data);
    }
    OwnTrash(const OwnTrash&) = delete;
    OwnTrash& operator=(const OwnTrash&) = delete;

private:
    QByteArray m_home;
    QByteArray m_data;
};

// Every file below root (hidden ones too) by its path below root, as a hash of its content;
// the session's work files are left out.
inline QMap<QString, QByteArray> contentHashes(const QString& root) {
    QMap<QString, QByteArray> hashes;
    QDirIterator files(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (files.fileName().startsWith(QStringLiteral("Tess")))
            continue;
        hashes.insert(QDir(root).relativeFilePath(path),
                      QCryptographicHash::hash(readBytes(path), QCryptographicHash::Sha256));
    }
    return hashes;
}

// A session of four pictures whose run renames one in place (with its voice file and thumbnail
// copy), files one into the storage tree (with its side file), deletes one (with its voice file)
// and leaves one alone; deleted files go to a trash of the scene's own. The storage tree is
// beside the session folder unless another place is given (on another file system, say).
class RetitleScene {
public:
    explicit RetitleScene(const QString& storageFolder = {})
        : storage(storageFolder.isEmpty() ? bench.dir.filePath("storage") : storageFolder) {
        const QMap<QString, QByteArray> files{
            {"IMG_1.JPG", "picture 1"},        {"IMG_1.wav", "voice 1"},
            {"zelthumb/IMG_1.JPG", "thumb 1"}, {"IMG_2.JPG", "picture 2"},
            {"IMG_2.xmp", "side 2"},           {"IMG_3.JPG", "picture 3"},
            {"IMG_3.wav", "voice 3"},          {"IMG_4.JPG", "picture 4"}};
        EXPECT_TRUE(QDir(bench.folder).mkdir("zelthumb"));
        for (auto file = files.cbegin(); file != files.cend(); ++file)
            writeBytes(bench.at(file.key()), file.value());
        EXPECT_TRUE(QDir().mkpath(storage));
        EXPECT_TRUE(
            CreateStorageFolders(storage, {storage + "/2024"}, bench.prompts, &bench.madeFolders));
        bench.storageTree = storage;
        bench.extensions = {"wav", "mov", "xmp"};
        bench.settings.session().usePSM = true;
        bench.select("IMG_1.JPG", "Beach");
        bench.select("IMG_2.JPG", "Dunes");
        bench.markForDeletion("IMG_3.JPG");
        bench.title("IMG_1.JPG", "Beach.JPG");
        bench.title("IMG_2.JPG", "Dunes.JPG", storage + "/2024");
    }

    // The files of the session folder and the storage tree ("storage/..."), by content hash.
    QMap<QString, QByteArray> allFiles() const {
        QMap<QString, QByteArray> files = contentHashes(bench.folder);
        const QMap<QString, QByteArray> stored = contentHashes(storage);
        for (auto file = stored.cbegin(); file != stored.cend(); ++file)
            files.insert("storage/" + file.key(), file.value());
        return files;
    }
    QStringList trashed() const { return QDir(share + "/Trash/files").entryList(QDir::Files); }
    // The journal of the newest run.
    QString journal() const {
        const QList<RetitleRunInfo> runs = RetitleRunsOf(bench.logs, bench.folder);
        return runs.isEmpty() ? QString() : runs.first().journalPath;
    }
    // The session as the next start shows it: the rows filled from the folder and the title file.
    void reopen() {
        bench.rows.setResumed(true);
        EXPECT_TRUE(bench.rows.fill(true));
    }

    RetitleBench bench{{"IMG_1.JPG", "IMG_2.JPG", "IMG_3.JPG", "IMG_4.JPG"}};
    QString storage = bench.dir.filePath("storage");
    QString share = bench.dir.filePath("share");
    OwnTrash trash{share};
};

} // namespace tessaro::test

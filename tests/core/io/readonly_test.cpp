#include "core/io/readonly.h"
#include "core/io/recordfile.h"
#include "core/io/stagedfile.h"
#include "support/normaluser.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace tessaro;

namespace {

constexpr int kRecordSize = 4;
const QByteArray kOld = "old!";
const QByteArray kNew = "new!";

// Each way the program writes its own files: its target in the folder, and whether the write
// changes the target's name in the folder (a read-only folder then refuses it).
struct Writer {
    const char* name;
    const char* target;
    FolderChange change;
    std::function<bool(const QString& path, QString& error)> write;
};

template <typename File> bool reported(File& file, bool written, QString& error) {
    error = file.errorString();
    return written;
}

const Writer kWriters[] = {
    {"record written in place", "records.dat", FolderChange::None,
     [](const QString& path, QString& error) {
         RecordFile file(path, kRecordSize);
         return reported(file, file.writeAt(0, kNew), error);
     }},
    {"record appended", "records.dat", FolderChange::None,
     [](const QString& path, QString& error) {
         RecordFile file(path, kRecordSize);
         return reported(file, file.append(kNew), error);
     }},
    {"records written through the file kept open", "records.dat", FolderChange::None,
     [](const QString& path, QString& error) {
         RecordFile file(path, kRecordSize);
         return reported(file, file.keepOpen() && file.writeAt(0, kNew), error);
     }},
    {"file rewritten whole", "records.dat", FolderChange::Name,
     [](const QString& path, QString& error) {
         RecordFile file(path, kRecordSize);
         return reported(file, file.rewrite({kNew}), error);
     }},
    {"one-record file saved", "records.dat", FolderChange::Name,
     [](const QString& path, QString& error) {
         OneRecordFile file(path, kRecordSize);
         return reported(file, file.write(kNew), error);
     }},
    {"staged file put in place", "records.dat", FolderChange::Name,
     [](const QString& path, QString& error) {
         StagedFile file(path);
         return reported(file, file.open() && file.write(kNew) && file.commit(), error);
     }},
    {"new file created", "new.dat", FolderChange::Name,
     [](const QString& path, QString& error) {
         RecordFile file(path, kRecordSize);
         return reported(file, file.create() && file.append(kNew), error);
     }},
};

enum class Locked { File, Folder };

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the write did, in words: written, or refused with everything left as it was.
QByteArray outcome(const Writer& writer, Locked locked, const QString& folder) {
    QDir().mkpath(folder);
    const QString existing = folder + "/records.dat";
    const QString target = folder + "/" + writer.target;
    test::writeBytes(existing, kOld);
    if (locked == Locked::File)
        test::makeReadOnly(existing);
    else
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    QString error;
    const bool written = writer.write(target, error);
    const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    const QByteArray content = contentOf(target);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (written)
        return content.endsWith(kNew) ? "written" : "written wrongly: " + content;
    const bool untouched = (target == existing ? content == kOld : !QFile::exists(target)) &&
                           left == QStringList{"records.dat"};
    if (!untouched)
        return "refused, but the folder holds " + left.join(' ').toUtf8() + ", content " + content;
    return error.isEmpty() ? "refused without a reason" : "refused";
}

QByteArray outcomes(const QString& root) {
    QByteArray all;
    int folder = 0;
    for (const Writer& writer : kWriters) {
        for (Locked locked : {Locked::File, Locked::Folder})
            all += QByteArray(writer.name) + (locked == Locked::File ? ", file" : ", folder") +
                   " read-only: " + outcome(writer, locked, root + QString("/%1").arg(++folder)) +
                   "\n";
    }
    return all;
}

// A read-only file is never written; a read-only folder refuses every new or replaced name, and
// lets an existing file be written in place, as the system does for a user.
QByteArray expectedOutcomes() {
    QByteArray all;
    for (const Writer& writer : kWriters) {
        const bool fileRefuses = QByteArray(writer.target) == "records.dat";
        const bool folderRefuses = writer.change == FolderChange::Name;
        all += QByteArray(writer.name) +
               ", file read-only: " + (fileRefuses ? "refused" : "written") + "\n";
        all += QByteArray(writer.name) +
               ", folder read-only: " + (folderRefuses ? "refused" : "written") + "\n";
    }
    return all;
}

} // namespace

TEST(ReadOnly, IsJudgedByTheOwnersWriteBit) {
    QTemporaryDir dir;
    const QString file = dir.filePath("file");
    test::writeBytes(file, "x");
    const struct {
        QFile::Permissions permissions;
        bool readOnly;
    } cases[] = {
        {QFile::ReadOwner | QFile::WriteOwner, false},
        {QFile::ReadOwner, true},
        {QFile::ReadOwner | QFile::WriteGroup | QFile::WriteOther, true},
        {QFile::WriteOwner, false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(QFile::setPermissions(file, c.permissions));
        EXPECT_EQ(isReadOnly(file), c.readOnly) << int(c.permissions);
    }
    EXPECT_FALSE(isReadOnly(dir.filePath("missing")));
}

// The superuser, whom the system lets write anything, meets the same refusals as a user; both
// runs leave everything refused as it was.
TEST(ReadOnly, EveryWriterKeepsToItWhoeverRunsTheProgram) {
    QTemporaryDir asIs;
    EXPECT_EQ(outcomes(asIs.path()), expectedOutcomes());
    QTemporaryDir asUser;
    EXPECT_EQ(test::asNormalUser(asUser.path(), [&] { return outcomes(asUser.path()); }),
              expectedOutcomes());
}

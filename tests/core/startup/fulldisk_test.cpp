#include "core/dictionary/dicrecords.h"
#include "core/dictionary/privatedictionaries.h"
#include "core/dictionary/userdictionaries.h"
#include "core/io/durablefile.h"
#include "core/io/recordfile.h"
#include "core/retitle/syncextensions.h"
#include "core/retitle/uniquefolders.h"
#include "core/startup/programoptions.h"
#include "core/startup/sgtitlerec.h"
#include "core/startup/startup.h"
#include "core/startup/storagesettingsfiles.h"
#include "core/storage/newfolderstore.h"
#include "core/titles/exifelstore.h"
#include "core/viewing/imagesearchpage.h"
#include "support/fakeprompts.h"
#include "support/fakesystem.h"
#include "support/filesizelimit.h"
#include "support/testfiles.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

using namespace tessaro;

// A full disk refuses a save of any of the program's own files: the file stays exactly as it was
// (nothing half-written, no temporary file left beside it), the user is told why, and the next
// start opens the user's data and the session as before.
namespace {

const QLocale kEnglish(QLocale::English, QLocale::UnitedKingdom);

// Every file below the folders, hidden ones too, with its bytes.
QMap<QString, QByteArray> filesBelow(const QStringList& folders) {
    QMap<QString, QByteArray> files;
    for (const QString& folder : folders) {
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files.insert(path, test::readBytes(path));
        }
    }
    return files;
}

// A save that appends needs one byte past the file's end; a save that writes the file anew
// needs room for all of it.
enum class Growth { Appended, Rewritten };

class FullDisk;

struct FileKind {
    const char* name;
    std::function<QString(FullDisk&)> path;
    Growth growth;
    std::function<void(FullDisk&)> prepare; // gives the file its content while there is room
    std::function<QString(FullDisk&)> save; // what the user is told, or the caller given
};

void PrintTo(const FileKind& kind, std::ostream* os) {
    *os << kind.name;
}

class FullDisk : public ::testing::TestWithParam<FileKind> {
public:
    void SetUp() override {
        test::makeDataFolder(data);
        test::makePictureFolder(pictures, {"a.jpg", "b.jpg"});
        ASSERT_TRUE(start(startup));
        loadDictionaries();
    }

    void loadDictionaries() {
        dictionaries = LoadSessionDictionaries(user().files(), workFiles(), prompts);
        dictionaries->setMainWindowShown(true);
    }

    bool start(Startup& program) {
        return program.InitApplication(data, {1280, 1024, false}, kEnglish) &&
               program.InitSession(pictures) && program.OpenSession();
    }

    UserData& user() { return startup.userData(); }
    const DataFiles& dataFiles() { return user().files(); }
    const WorkFiles& workFiles() { return startup.session().workFiles(); }
    // The boxes shown, one after the other.
    QString asked() { return prompts.takeAsked().join(u'\n'); }

    QTemporaryDir dir;
    QString data = dir.filePath("data/Tessaro");
    QString pictures = dir.filePath("pictures");
    test::FakePrompts prompts;
    test::FakeSystem system;
    Startup startup{prompts, system};
    std::unique_ptr<Dictionaries> dictionaries;
};

ExifElRec exifTag(qint32 number, const char* name) {
    ExifElRec tag;
    tag.ElTagnbr = number;
    tag.ElTag = tag.ElUserTag = QLatin1String(name);
    return tag;
}

DicTitleFileRec staticTitle(const char* title) {
    DicTitleFileRec rec;
    rec.title = QLatin1String(title);
    rec.source = QStringLiteral("N");
    return rec;
}

GLensRec searchFor(const char* picture) {
    return {1620, 1080, QLatin1String(picture)};
}

const FileKind kKinds[] = {
    {"UserSettings",
     [](FullDisk& f) { return f.dataFiles().userSettings; },
     Growth::Rewritten,
     {},
     [](FullDisk& f) {
         UserSettings& settings = f.user().settings();
         StoreProgramOptions(ProgramOptions::of(settings.record()), settings, settings.language(),
                             f.prompts);
         return f.asked();
     }},
    {"MainFolder",
     [](FullDisk& f) { return f.dataFiles().mainFolder; },
     Growth::Rewritten,
     {},
     [](FullDisk& f) {
         StorageSettings settings = StoredStorageSettings(f.user());
         settings.mainFolder = f.dir.filePath("storage");
         QString error;
         StoreStorageSettings(f.user(), settings, error);
         return error;
     }},
    {"SessionDefaults",
     [](FullDisk& f) { return f.dataFiles().sessionDefaults; },
     Growth::Rewritten,
     {},
     [](FullDisk& f) {
         SessionSettings& settings = f.startup.sessionSettings();
         settings.UpdateFSession_Counter_Attr(9, true);
         return settings.errorString();
     }},
    {"SessionSettings",
     [](FullDisk& f) { return f.workFiles().sessionSettings; },
     Growth::Rewritten,
     {},
     [](FullDisk& f) {
         SessionSettings& settings = f.startup.session().settings();
         settings.session().prefix = QStringLiteral("Trip");
         settings.UpdateFSession_Local();
         return settings.errorString();
     }},
    {"TitleFile", [](FullDisk& f) { return f.workFiles().titleFile; }, Growth::Rewritten,
     // A row of a picture gone since: the list filled anew differs from the file.
     [](FullDisk& f) {
         SGTitleRec gone;
         gone.STOld = QStringLiteral("gone.jpg");
         RecordFile(f.workFiles().titleFile, SGTitleRec::kSize).append(gone.encode());
     },
     [](FullDisk& f) {
         SessionRows& rows = f.startup.session().rows();
         rows.fill(false);
         return rows.titleFile().errorString();
     }},
    {"Subjects", [](FullDisk& f) { return f.dataFiles().subjects; }, Growth::Appended,
     [](FullDisk& f) { f.user().subjects().AddOrActivateSubject(QStringLiteral("Harbour"), -1); },
     [](FullDisk& f) {
         f.user().subjects().AddOrActivateSubject(QStringLiteral("Beach"), -1);
         return f.user().subjects().errorString();
     }},
    {"PicturePrefixes", [](FullDisk& f) { return f.dataFiles().picPrefix; }, Growth::Appended,
     [](FullDisk& f) { f.user().picPrefixes().Add(QStringLiteral("Summer")); },
     [](FullDisk& f) {
         f.user().picPrefixes().Add(QStringLiteral("Winter"));
         return f.user().picPrefixes().errorString();
     }},
    {"ExifTags", [](FullDisk& f) { return f.dataFiles().exifEl; }, Growth::Rewritten,
     [](FullDisk& f) { ExifElStore(f.dataFiles().exifEl).WriteFExifEl({exifTag(1, "Make")}); },
     [](FullDisk& f) {
         ExifElStore store(f.dataFiles().exifEl);
         store.WriteFExifEl({exifTag(1, "Make"), exifTag(2, "Model")});
         return store.errorString();
     }},
    {"UniqueFolders", [](FullDisk& f) { return f.dataFiles().folderUnique; }, Growth::Rewritten,
     [](FullDisk& f) {
         UniqueFolders folders(f.dataFiles().folderUnique);
         folders.Add(f.pictures);
         folders.write();
     },
     [](FullDisk& f) {
         UniqueFolders folders(f.dataFiles().folderUnique);
         folders.read();
         folders.Add(f.data);
         folders.write();
         return folders.errorString();
     }},
    {"SyncExtensions", [](FullDisk& f) { return f.dataFiles().syncExt; }, Growth::Rewritten,
     [](FullDisk& f) {
         SyncExtensions extensions(f.dataFiles().syncExt);
         extensions.Add(u"xmp");
         extensions.write();
     },
     [](FullDisk& f) {
         SyncExtensions extensions(f.dataFiles().syncExt);
         extensions.read();
         extensions.Add(u"cr2");
         extensions.write();
         return extensions.errorString();
     }},
    {"ViewingSettings", [](FullDisk& f) { return f.dataFiles().viewingSettings; },
     Growth::Rewritten,
     [](FullDisk& f) { f.user().viewing().setMapService(QStringLiteral("https://maps.example")); },
     [](FullDisk& f) {
         f.user().viewing().setMapService(QStringLiteral("https://kaart.example.nl"));
         return f.user().viewing().errorString();
     }},
    {"PrivateDictionary",
     [](FullDisk& f) { return f.dataFiles().privateFolder + QStringLiteral("/Walks.txt"); },
     Growth::Rewritten,
     [](FullDisk& f) {
         QString error;
         PrivateDictionaries::write(f.dataFiles().privateFolder + QStringLiteral("/Walks.txt"),
                                    {QStringLiteral("Old harbour")}, error);
     },
     [](FullDisk& f) {
         QString error;
         PrivateDictionaries::write(f.dataFiles().privateFolder + QStringLiteral("/Walks.txt"),
                                    {QStringLiteral("Old harbour"), QStringLiteral("Blue boat")},
                                    error);
         return error;
     }},
    {"ImageSearchPage", [](FullDisk& f) { return f.dataFiles().googleLensHtml; }, Growth::Rewritten,
     [](FullDisk& f) {
         QString error;
         writeImageSearchPage(f.dataFiles().googleLensHtml, searchFor("/p/a.jpg"), {}, error);
     },
     [](FullDisk& f) {
         QString error;
         writeImageSearchPage(f.dataFiles().googleLensHtml, searchFor("/p/a longer name.jpg"), {},
                              error);
         return error;
     }},
    {"StaticDictionary", [](FullDisk& f) { return f.dataFiles().loadedDic; }, Growth::Rewritten,
     [](FullDisk& f) {
         RecordFile(f.dataFiles().loadedDic, DicTitleFileRec::kSize)
             .append(staticTitle("Old harbour").encode());
         f.dictionaries->LearnConfirmedText(QStringLiteral("Blue boat"));
     },
     [](FullDisk& f) {
         f.dictionaries->SaveActDicContents(ActiveDicAction::AddToStatic, {});
         return f.asked();
     }},
    // The word dictionary fits, the context dictionary after it does not.
    {"StaticContext", [](FullDisk& f) { return f.dataFiles().contextDic; }, Growth::Appended,
     [](FullDisk& f) {
         RecordFile context(f.dataFiles().contextDic, ContextDicRec::kSize);
         for (const char* title : {"Old harbour", "Dunes", "Lighthouse"})
             context.append(ContextDicRec::of(QLatin1String(title)).encode());
         f.loadDictionaries();
         f.dictionaries->LearnConfirmedText(QStringLiteral("Blue boat"));
         f.dictionaries->LearnRetitledText(QStringLiteral("Blue boat"));
     },
     [](FullDisk& f) {
         f.dictionaries->SaveActDicContents(ActiveDicAction::AddToStatic, {});
         return f.asked();
     }},
    {"ActiveDictionary", [](FullDisk& f) { return f.workFiles().activeDic; }, Growth::Appended,
     [](FullDisk& f) { f.dictionaries->LearnConfirmedText(QStringLiteral("Blue boat")); },
     [](FullDisk& f) {
         f.dictionaries->LearnConfirmedText(QStringLiteral("Old harbour"));
         return f.asked();
     }},
    {"ActiveContext", [](FullDisk& f) { return f.workFiles().activeContextDic; }, Growth::Appended,
     [](FullDisk& f) { f.dictionaries->LearnRetitledText(QStringLiteral("Blue boat")); },
     [](FullDisk& f) {
         f.dictionaries->LearnRetitledText(QStringLiteral("Old harbour"));
         return f.asked();
     }},
    {"NewFolders", [](FullDisk& f) { return f.workFiles().picNewFolder; }, Growth::Appended,
     [](FullDisk& f) { NewFolderStore(f.workFiles().picNewFolder).recordFor("/storage/2024"); },
     [](FullDisk& f) {
         NewFolderStore folders(f.workFiles().picNewFolder);
         folders.recordFor("/storage/2025");
         return folders.errorString();
     }},
};

TEST_P(FullDisk, KeepsTheFileWholeTellsWhyAndTheProgramStartsAgain) {
    const FileKind& kind = GetParam();
    if (kind.prepare)
        kind.prepare(*this);
    ASSERT_TRUE(prompts.takeAsked().isEmpty());
    const QString path = kind.path(*this);
    const QMap<QString, QByteArray> before = filesBelow({data, pictures});
    ASSERT_TRUE(before.contains(path)) << path.toStdString();
    const qint64 size = before.value(path).size();
    QString told;
    {
        const test::FileSizeLimit full(kind.growth == Growth::Appended ? size : size / 2);
        told = kind.save(*this);
    }

    EXPECT_TRUE(told.contains(systemErrorText(EFBIG))) << told.toStdString();
    EXPECT_EQ(filesBelow({data, pictures}), before);
    test::FakePrompts quiet;
    Startup next(quiet, system);
    EXPECT_TRUE(start(next)) << next.startupError().toStdString();
}

INSTANTIATE_TEST_SUITE_P(OwnFiles, FullDisk, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

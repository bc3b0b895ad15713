#include "cli/reportjson.h"
#include "core/retitle/previewreport.h"
#include "core/retitle/testpreview.h"
#include "core/titles/exiffixtures.h"
#include "support/picturesession.h"
#include "support/qstringprinter.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace tessaro {
namespace {

using test::PictureSession;

// Comparing parsed objects ignores key order and white space but not the order inside arrays. Text
// that is not valid JSON gives an empty object, so a slip in the expectation fails the comparison.
QJsonObject parsed(const char* json) {
    return QJsonDocument::fromJson(json).object();
}

// Four selected pictures: p1 gets a title with a warning, p2 an empty one, p3 goes to
// the trash and leaves a voice file that p1 also has, p4 is a copy of p1 left where it is.
TEST(ReportJson, TellsEveryTitleWithItsErrorAndWarning) {
    PictureSession session(PictureSession::numbered(4));
    session.setMarks("SSSS");
    session.edit(2, [](PictureRow& row) { row.markedForDeletion = true; });
    TestPreviewResult result;
    Rtitle dated;
    dated.FinalTitle = "Dunes.jpg";
    dated.Folder = "/photos/2024";
    dated.AssignedNumber = 2;
    dated.WarningCode = 4;
    dated.Companions = {"p1.CR2", "p1.wav"};
    dated.IdenticalTo = "/photos/2024/Old.jpg";
    Rtitle empty;
    empty.FinalTitle = ".jpg";
    empty.Folder = "/photos";
    empty.FinalTitle_Row = 1;
    empty.ErrorCode = kTitleEmpty;
    result.titles = {dated, empty};
    result.newFolders = {"/photos/2024"};
    result.keptCompanions = {"p3.wav"};
    result.leftOut = {{3, "p1.jpg"}};
    result.errorCount = 1;
    result.warningCount = 1;
    const TestPreviewSetup setup{.checkFolders = {"/archive"},
                                 .syncExtensions = {"wav", "mov"},
                                 .picturesToRetitle = 2,
                                 .picturesToDelete = 1};

    const QJsonObject json =
        testReportJson({.result = result,
                        .setup = setup,
                        .pictures = session.list(),
                        .storageOn = true,
                        .storageSwitchedOff = false},
                       {.folder = session.folder, .takenTime = {}, .naming = {}});

    EXPECT_EQ(json, parsed(R"({
        "storageManagement": true,
        "checkFolders": ["/archive"],
        "syncExtensions": ["wav", "mov"],
        "newFolders": ["/photos/2024"],
        "pictures": [
            {"current": "p1.jpg", "new": "Dunes.jpg", "folder": "/photos/2024", "uniqueNumber": 2,
             "companions": ["p1.CR2", "p1.wav"],
             "error": null,
             "warning": {"code": 4, "text": "Picture date/time taken could not be determined, file date/time is used instead"},
             "identicalTo": "/photos/2024/Old.jpg", "taken": null, "place": null},
            {"current": "p2.jpg", "new": ".jpg", "folder": "/photos", "uniqueNumber": 0,
             "companions": [],
             "error": {"code": 5, "text": "Title cannot be empty"},
             "warning": null, "identicalTo": null, "taken": null, "place": null}
        ],
        "deleted": ["p3.jpg"],
        "keptFiles": ["p3.wav"],
        "leftOut": [{"current": "p4.jpg", "identicalTo": "p1.jpg"}],
        "counts": {"toRetitle": 2, "toDelete": 1, "errors": 1, "warnings": 1},
        "canRetitle": false
    })"))
        << QJsonDocument(json).toJson().toStdString();
}

// p1 was read by the run with its clock corrected; p2 only for the JSON, by the same rule, and
// it was taken near a known place.
TEST(ReportJson, EveryPictureGivesItsDateTakenAsUsedAndItsPlace) {
    PictureSession session(PictureSession::numbered(2));
    session.setMarks("SS");
    test::writeJpegWithExif(QDir(session.folder).filePath("p2.jpg"),
                            {{"Exif.Image.Make", "Maker"},
                             {"Exif.Image.Model", "Late"},
                             {"Exif.Photo.DateTimeOriginal", "2024:12:31 23:30:00"},
                             {"Exif.GPSInfo.GPSLatitudeRef", "N"},
                             {"Exif.GPSInfo.GPSLatitude", "43/1 28/1 0/1"},
                             {"Exif.GPSInfo.GPSLongitudeRef", "E"},
                             {"Exif.GPSInfo.GPSLongitude", "11/1 52/1 0/1"}});
    TestPreviewResult result;
    Rtitle first;
    first.FinalTitle = "a.jpg";
    first.Taken = TakenAsUsed{.text = "2024-03-15 09:00:00",
                              .subSecond = {},
                              .camera = {"Maker", "Late"},
                              .source = TakenAsUsed::Source::Corrected,
                              .withoutGps = false};
    Rtitle second;
    second.FinalTitle = "b.jpg";
    second.FinalTitle_Row = 1;
    result.titles = {first, second};
    PictureWhereabouts where{.folder = session.folder, .takenTime = {}, .naming = {}};
    where.takenTime.offsets.set({"Maker", "Late"}, 3600);
    where.naming = {.places = std::make_shared<const PlaceIndex>(
                        QList<KnownPlace>{{.name = "Arezzo",
                                           .province = "Tuscany",
                                           .country = "Italy",
                                           .timeZone = "Europe/Rome",
                                           .position = {43.4628, 11.8807}}}),
                    .maxKm = 30};

    const QJsonArray pictures = testReportJson({.result = result,
                                                .setup = {},
                                                .pictures = session.list(),
                                                .storageOn = false,
                                                .storageSwitchedOff = false},
                                               where)
                                    .value("pictures")
                                    .toArray();

    ASSERT_EQ(pictures.size(), 2);
    EXPECT_EQ(pictures[0].toObject().value("taken").toObject(),
              parsed(R"({"dateTime": "2024-03-15 09:00:00", "from": "corrected",
                         "camera": "Maker Late"})"));
    EXPECT_EQ(pictures[0].toObject().value("place"), QJsonValue(QJsonValue::Null));
    EXPECT_EQ(pictures[1].toObject().value("taken").toObject(),
              parsed(R"({"dateTime": "2025-01-01 00:30:00", "from": "corrected",
                         "camera": "Maker Late"})"));
    EXPECT_EQ(pictures[1].toObject().value("place").toObject(),
              parsed(R"({"name": "Arezzo", "province": "Tuscany", "country": "Italy"})"));
}

} // namespace
} // namespace tessaro

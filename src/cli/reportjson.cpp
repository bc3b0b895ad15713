#include "cli/reportjson.h"

#include "core/retitle/previewreport.h"
#include "core/retitle/retitlejournal.h"
#include "core/retitle/retitlerecovery.h"
#include "core/retitle/retitlerun.h"
#include "core/retitle/retitleundo.h"
#include "core/retitle/testpreview.h"
#include "core/startup/picturelist.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

namespace tessaro {
namespace {

// A code with its text; null for no code.
QJsonValue coded(int code, const QString& text) {
    // Callers look up the text even for code 0; it is dropped here.
    if (code == 0)
        return QJsonValue::Null;
    return QJsonObject{{QStringLiteral("code"), code}, {QStringLiteral("text"), text}};
}

QJsonValue textOrNull(const QString& text) {
    // Both branches are spelled as QJsonValue because the conditional operator needs one common
    // type, which Null and a QString do not have.
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

QString sourceName(TakenAsUsed::Source source) {
    switch (source) {
    case TakenAsUsed::Source::Camera:
        return QStringLiteral("camera");
    case TakenAsUsed::Source::Corrected:
        return QStringLiteral("corrected");
    case TakenAsUsed::Source::Position:
        return QStringLiteral("position");
    case TakenAsUsed::Source::None:
        break;
    }
    return {};
}

QJsonValue takenJson(const TakenAsUsed& taken) {
    if (taken.text.isEmpty())
        return QJsonValue::Null;
    return QJsonObject{{QStringLiteral("dateTime"), taken.text},
                       {QStringLiteral("from"), sourceName(taken.source)},
                       {QStringLiteral("camera"), CameraLabel(taken.camera)}};
}

QJsonValue placeJson(const KnownPlace* place) {
    if (!place)
        return QJsonValue::Null;
    return QJsonObject{{QStringLiteral("name"), place->name},
                       {QStringLiteral("province"), place->province},
                       {QStringLiteral("country"), place->country}};
}

QJsonObject pictureJson(const Rtitle& title, const PictureList& pictures,
                        const PictureWhereabouts& where) {
    const QString& current = pictures.row(title.FinalTitle_Row).currentName;
    // The run read the date taken where it needed it; the place is read here.
    const TakenFacts facts = ReadTakenFacts(QDir(where.folder).filePath(current));
    TakenAsUsed taken = title.Taken ? *title.Taken : DateTakenAsUsed(facts, where.takenTime);
    if (taken.camera == CameraName{}) // a run that used the clock alone read no camera
        taken.camera = {facts.make, facts.model};
    return {
        {QStringLiteral("current"), current},
        {QStringLiteral("new"), title.FinalTitle},
        {QStringLiteral("folder"), title.Folder},
        {QStringLiteral("companions"), QJsonArray::fromStringList(title.Companions)},
        {QStringLiteral("uniqueNumber"), title.AssignedNumber},
        {QStringLiteral("error"), coded(title.ErrorCode, TitleErrorText(title.ErrorCode))},
        {QStringLiteral("warning"), coded(title.WarningCode, TitleWarningText(title.WarningCode))},
        {QStringLiteral("taken"), takenJson(taken)},
        {QStringLiteral("place"),
         placeJson(facts.position ? where.naming.placeAt(*facts.position) : nullptr)},
        {QStringLiteral("identicalTo"), textOrNull(title.IdenticalTo)}};
}

// These strings are what readers of the output match on, so they are spelled out here and stay the
// same if an enumerator is renamed.
QString outcomeName(UndoResult::Outcome outcome) {
    switch (outcome) {
    case UndoResult::Outcome::Undone:
        return QStringLiteral("undone");
    case UndoResult::Outcome::AlreadyUndone:
        return QStringLiteral("alreadyUndone");
    case UndoResult::Outcome::Unreadable:
        return QStringLiteral("unreadable");
    case UndoResult::Outcome::NotWritable:
        return QStringLiteral("notWritable");
    case UndoResult::Outcome::Interrupted:
        break;
    }
    return QStringLiteral("interrupted");
}

QString reasonName(LeftAloneReason reason) {
    switch (reason) {
    case LeftAloneReason::Changed:
        return QStringLiteral("changed");
    case LeftAloneReason::Gone:
        return QStringLiteral("gone");
    case LeftAloneReason::NameTaken:
        return QStringLiteral("nameTaken");
    case LeftAloneReason::NotInTrash:
        return QStringLiteral("notInTrash");
    case LeftAloneReason::NotMoved:
        return QStringLiteral("notMoved");
    case LeftAloneReason::Outside:
        return QStringLiteral("outside");
    case LeftAloneReason::WithPicture:
        break;
    }
    return QStringLiteral("withPicture");
}

QJsonArray leftOutJson(const QList<LeftOutPicture>& leftOut, const PictureList& pictures) {
    QJsonArray list;
    for (const LeftOutPicture& picture : leftOut)
        list.append(QJsonObject{{QStringLiteral("current"), pictures.row(picture.row).currentName},
                                {QStringLiteral("identicalTo"), picture.identicalTo}});
    return list;
}

} // namespace

QJsonObject testReportJson(const PreviewReportInput& report, const PictureWhereabouts& where) {
    const TestPreviewResult& result = report.result;
    QJsonArray pictures;
    for (const Rtitle& title : result.titles)
        pictures.append(pictureJson(title, report.pictures, where));
    const QJsonObject counts{{QStringLiteral("toRetitle"), report.setup.picturesToRetitle},
                             {QStringLiteral("toDelete"), report.setup.picturesToDelete},
                             {QStringLiteral("errors"), result.errorCount},
                             {QStringLiteral("warnings"), result.warningCount}};
    return {
        {QStringLiteral("storageManagement"), report.storageOn},
        {QStringLiteral("checkFolders"), QJsonArray::fromStringList(report.setup.checkFolders)},
        {QStringLiteral("syncExtensions"), QJsonArray::fromStringList(report.setup.syncExtensions)},
        {QStringLiteral("newFolders"), QJsonArray::fromStringList(result.newFolders)},
        {QStringLiteral("pictures"), pictures},
        {QStringLiteral("deleted"), QJsonArray::fromStringList(PicturesToDelete(report.pictures))},
        {QStringLiteral("keptFiles"), QJsonArray::fromStringList(result.keptCompanions)},
        {QStringLiteral("leftOut"), leftOutJson(result.leftOut, report.pictures)},
        {QStringLiteral("counts"), counts},
        {QStringLiteral("canRetitle"), result.canRetitle()}};
}

QJsonObject retitleJson(const RetitleResult& result) {
    const RetitleCounts& counts = result.counts;
    return {{QStringLiteral("ran"), result.ran},
            {QStringLiteral("renamed"), counts.renamed},
            {QStringLiteral("renameFailures"), counts.renameFailures},
            {QStringLiteral("synchronizedRenamed"), counts.syncRenamed},
            {QStringLiteral("deleted"), counts.deleted},
            {QStringLiteral("deleteFailures"), counts.deleteFailures},
            {QStringLiteral("synchronizedDeleted"), counts.syncDeleted},
            {QStringLiteral("cleanedUp"), counts.cleanedUp},
            {QStringLiteral("leftOut"), counts.leftOut},
            {QStringLiteral("firstFailure"), textOrNull(counts.firstFailure)},
            {QStringLiteral("summary"), result.summary}};
}

QJsonObject undoJson(const UndoResult& result) {
    // Only an undo that went over the files could take the rows back.
    const bool reversed = result.outcome == UndoResult::Outcome::Undone ||
                          result.outcome == UndoResult::Outcome::Interrupted;
    QJsonArray leftAlone;
    for (const LeftAloneFile& file : result.leftAlone)
        leftAlone.append(QJsonObject{{QStringLiteral("path"), file.path},
                                     {QStringLiteral("original"), file.original},
                                     {QStringLiteral("reason"), reasonName(file.reason)}});
    return {{QStringLiteral("outcome"), outcomeName(result.outcome)},
            {QStringLiteral("folder"), textOrNull(result.folder)},
            {QStringLiteral("movedBack"), result.movedBack},
            {QStringLiteral("picturesBack"), result.picturesBack},
            {QStringLiteral("leftAlone"), leftAlone},
            {QStringLiteral("cleanedUp"), result.cleanedUp},
            {QStringLiteral("foldersRemoved"), result.foldersRemoved},
            {QStringLiteral("foldersLeft"), QJsonArray::fromStringList(result.foldersLeft)},
            {QStringLiteral("rowsRestored"), reversed && result.rowsRestored}};
}

QJsonObject settledRunJson(const SettledRun& run) {
    const bool finished = run.outcome == RecoveryOutcome::Finished;
    const bool undone = run.outcome == RecoveryOutcome::Undone;
    return {{QStringLiteral("log"), RetitleJournal::LogPathFor(run.journalPath)},
            {QStringLiteral("outcome"), finished ? QStringLiteral("finished")
                                        : undone ? QStringLiteral("undone")
                                                 : QStringLiteral("notFinished")},
            {QStringLiteral("retitle"),
             finished ? QJsonValue(retitleJson(run.finished)) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("undo"),
             undone ? QJsonValue(undoJson(run.undone)) : QJsonValue(QJsonValue::Null)}};
}

void writeJson(QTextStream& out, QJsonObject document, const CommandOutcome& outcome) {
    document.insert(QStringLiteral("error"), failureJson(outcome));
    out << QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Indented));
    out.flush();
}

} // namespace tessaro

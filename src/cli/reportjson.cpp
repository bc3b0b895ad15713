#include "cli/reportjson.h"

#include "core/retitle/previewreport.h"
#include "core/retitle/retitlerun.h"
#include "core/retitle/testpreview.h"
#include "core/startup/picturelist.h"

#include <QJsonArray>

namespace tessaro {
namespace {

// A code with its text; null for no code.
QJsonValue coded(int code, const QString& text) {
    if (code == 0)
        return QJsonValue::Null;
    return QJsonObject{{QStringLiteral("code"), code}, {QStringLiteral("text"), text}};
}

QJsonObject pictureJson(const Rtitle& title, const PictureList& pictures) {
    return {
        {QStringLiteral("current"), pictures.row(title.FinalTitle_Row).currentName},
        {QStringLiteral("new"), title.FinalTitle},
        {QStringLiteral("folder"), title.Folder},
        {QStringLiteral("uniqueNumber"), title.AssignedNumber},
        {QStringLiteral("error"), coded(title.ErrorCode, TitleErrorText(title.ErrorCode))},
        {QStringLiteral("warning"), coded(title.WarningCode, TitleWarningText(title.WarningCode))}};
}

} // namespace

QJsonObject testReportJson(const PreviewReportInput& report) {
    const TestPreviewResult& result = report.result;
    QJsonArray pictures;
    for (const Rtitle& title : result.titles)
        pictures.append(pictureJson(title, report.pictures));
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
            {QStringLiteral("summary"), result.summary}};
}

} // namespace tessaro

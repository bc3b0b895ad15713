#include "core/storage/groupfolderplan.h"

#include "core/io/readonly.h"
#include "core/platform/folderentries.h"
#include "core/shell/language.h"
#include "core/shell/userprompts.h"
#include "core/storage/foldername.h"
#include "core/storage/foldernamecheck.h"
#include "core/storage/folderpaths.h"
#include "core/storage/storagemessages.h"
#include "core/storage/storagetree.h"
#include "core/text/texttrim.h"

#include <QDir>
#include <QFileInfo>

namespace tessaro {
namespace {

using Outcome = GroupFolderPlan::Outcome;

const QString kCrLf = QStringLiteral("\r\n");

void tell(UserPrompts& prompts, PromptKind kind, const QString& message) {
    prompts.ask(kind, message, PromptButton::Ok);
}

// "Could not … folder /x." with the likely reasons on the next line.
void tellFailure(UserPrompts& prompts, const QString& start, const QString& folder,
                 const QString& reasons) {
    tell(prompts, PromptKind::Error,
         start + QDir::toNativeSeparators(folder) + QStringLiteral(".") + kCrLf + reasons);
}

// The subject is wanted and missing: false when the user is stopped (or stops).
bool subjectAccepted(const GroupFolderSettings& settings, const QString& subject,
                     UserPrompts& prompts) {
    // Nothing is asked when the scheme has no subject level or a subject is there.
    if (!settings.subjectShown() || !subject.isEmpty())
        return true;
    const QString setTo = SchemeSetTo(settings.scheme());
    // A required subject leaves no choice, while an optional one gives at most a warning that can
    // be ignored.
    if (!settings.subjectOptional) {
        tell(prompts, PromptKind::Error,
             setTo + QStringLiteral("'.") + kCrLf + kCrLf +
                 text(574, "Please select a subject first and then press 'Show folder structure' "
                           "again."));
        return false;
    }
    if (!settings.subjectWarning)
        return true;
    // Any answer but Ignore counts as stopping.
    return prompts.ask(PromptKind::Warning,
                       setTo + QStringLiteral("'") + kCrLf +
                           text(575, "but no subject has been selected!"),
                       PromptButton::Cancel | PromptButton::Ignore) == PromptButton::Ignore;
}

// Why the subject's levels or the group folder's name cannot become folders; empty when they can.
QString nameRefusal(const QString& mainFolder, const QString& subject, const QString& groupFolder) {
    if (!subject.isEmpty()) {
        // The split keeps empty parts, so "A;;B" yields an empty level, which FolderNameFault
        // refuses. The main folder stands in as parent for each level, because the levels
        // themselves may not exist yet.
        for (const QString& level : subject.split(u';')) {
            const QString fault = FolderNameFault(mainFolder, level);
            if (!fault.isEmpty())
                return text(990, "The subject '") + subject +
                       text(991, "' can not be made into folders: ") + fault;
        }
    }
    const QString name = QFileInfo(groupFolder).fileName();
    const QString fault = FolderNameFault(ParentFolderOf(groupFolder), name);
    if (fault.isEmpty())
        return {};
    return text(992, "The group folder can not be named '") + name + QStringLiteral("': ") + fault;
}

// The main folder, then one node per level of the scheme: a subject level gives one per part of
// the subject, none without a subject.
QList<GroupFolderNode> nodesOf(const FolderNameRequest& request, const QLocale& locale) {
    const QString top = QDir::cleanPath(request.mainFolder);
    // The root has no file name, so it is shown by its path. The main folder is marked as existing
    // without a look at the disk, because PlanGroupFolder has checked it before.
    QList<GroupFolderNode> nodes{{top == u"/" ? top : QFileInfo(top).fileName(), top, true}};
    for (qsizetype letters = 1; letters <= request.scheme.size(); ++letters) {
        if (request.scheme[letters - 1] == u'S') {
            // Without a subject the letter adds no node, and the next level hangs directly below
            // the previous one.
            if (request.subject.isEmpty())
                continue;
            for (const QString& level : request.subject.split(u';')) {
                // Each part goes below the node added last, so "Travel;Italy" becomes two nested
                // folders.
                const QString path = PathInFolder(nodes.last().path, level);
                nodes.append({level, path, QFileInfo(path).isDir()});
            }
            continue;
        }
        FolderNameRequest prefix = request;
        // Building the path from the first letters of the scheme gives the folder at that level:
        // for "YMD" the prefixes are "Y", "YM" and "YMD". Each path comes from CreateFolderName,
        // as the group folder's does, so the last node matches it.
        prefix.scheme = request.scheme.left(letters);
        const QString path = CreateFolderName(prefix, locale);
        nodes.append({QFileInfo(path).fileName(), path, QFileInfo(path).isDir()});
    }
    return nodes;
}

// The first group folder in folder whose days and the period's days meet; empty when none do.
QString overlappingGroup(const QString& folder, QDate first, QDate last) {
    const QStringList names =
        QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QString& name : names) {
        const FolderDates dates = ClassifyFolderName(name);
        // Both ends count as part of a period, so one shared day is an overlap: the 1st to the 5th
        // meets the 5th to the 8th, since 5 >= 5 and 8 >= 1.
        if (dates.kind == FolderDates::Kind::Group && dates.to >= first && last >= dates.from)
            return name;
    }
    return {};
}

// Step 5 on: the folders of the structure and whether the missing ones can be created.
void planFolders(GroupFolderPlan& plan, const FolderNameRequest& request, const QLocale& locale,
                 UserPrompts& prompts, const std::function<void(const GroupFolderPlan&)>& found) {
    const QString groupFolder = CreateFolderName(request, locale);
    // The names are checked before any node is stored, so a refused plan keeps its node list
    // empty.
    const QString refusal = nameRefusal(request.mainFolder, request.subject, groupFolder);
    if (!refusal.isEmpty()) {
        tell(prompts, PromptKind::Error, refusal);
        return;
    }
    plan.nodes = nodesOf(request, locale);
    for (const GroupFolderNode& node : plan.nodes) {
        // The nodes run from the top down, so a missing parent comes before its children in
        // toCreate.
        if (!node.exists)
            plan.toCreate.append(node.path);
    }
    if (found)
        found(plan);
    // This has to come before the overlap check, since an existing group folder for the same
    // period would be reported as overlapping with itself.
    if (plan.toCreate.isEmpty()) {
        tell(prompts, PromptKind::Information,
             text(577, "All folders in this structure already exist!"));
        plan.outcome = Outcome::AllExist;
        return;
    }
    // The second-last node is the folder the new one will stand in. It is there: the main folder
    // counts as existing, so a non-empty toCreate means at least one more node behind it.
    const QString above = plan.nodes.at(plan.nodes.size() - 2).path;
    // A parent that is still to be created holds no group folders to compare with.
    const QString overlap =
        QFileInfo(above).isDir() ? overlappingGroup(above, plan.first, plan.last) : QString();
    if (!overlap.isEmpty()) {
        tell(prompts, PromptKind::Error,
             text(578, "The group folder to create overlaps with '") + overlap +
                 QStringLiteral("'!") + kCrLf +
                 text(579, "You have to solve this problem manually before the new group folder "
                           "can be created."));
        plan.outcome = Outcome::Overlap;
        return;
    }
    plan.outcome = Outcome::Ready;
}

} // namespace

PSMScheme GroupFolderSettings::scheme() const {
    return BuildPSMScheme(true, false, dateLevels, subjectPosition);
}

QString GroupFolderSettings::schemeText() const {
    const QString description = scheme().PSMDesc;
    return subjectOptional ? description + text(560, " (Subject is optional)") : description;
}

// The absolute value makes the order of the dates irrelevant; March 1 to March 3 is 2 days apart
// and gives 3.
qint64 DaysInPeriod(QDate from, QDate to) {
    return qAbs(from.daysTo(to)) + 1;
}

GroupFolderPlan PlanGroupFolder(const GroupFolderSettings& settings,
                                const GroupFolderChoice& choice, UserPrompts& prompts,
                                const std::function<void(const GroupFolderPlan&)>& found) {
    GroupFolderPlan plan;
    // From here on the earlier date is first, which the overlap test and the folder's date range
    // rely on.
    plan.first = qMin(choice.first, choice.last);
    plan.last = qMax(choice.first, choice.last);
    if (plan.first == plan.last) {
        tell(prompts, PromptKind::Error, text(573, "First date can not be equal to Last date"));
        return plan;
    }
    // A subject in the choice is dropped when the scheme has no level for it, so it is neither
    // checked nor turned into folders.
    const QString subject = settings.subjectShown() ? choice.subject : QString();
    if (!subjectAccepted(settings, subject, prompts))
        return plan;
    plan.description = TrimTrailingSpaces(choice.description);
    // The question comes up only for an empty description with the prompt switched on. Anything
    // but Yes ends the plan with an outcome of its own, so the caller can tell this from an error.
    // The description is trimmed first, so one of blanks alone counts as empty.
    if (plan.description.isEmpty() && settings.promptDescription &&
        prompts.ask(PromptKind::Confirmation,
                    text(576, "Are you sure you don't want to add a description to the group "
                              "folder"),
                    PromptButton::Yes | PromptButton::No) != PromptButton::Yes) {
        plan.outcome = Outcome::DescriptionWanted;
        return plan;
    }
    const PSMScheme scheme = settings.scheme();
    // With this abbreviation there are no level letters to build folders from, and PSMDesc serves
    // as the message.
    if (scheme.PSMAbbr == u"-1") {
        tell(prompts, PromptKind::Error, scheme.PSMDesc);
        return plan;
    }
    // nodesOf takes the main folder as existing, so this check has to come before planFolders.
    if (!QFileInfo(settings.mainFolder).isDir()) {
        tell(prompts, PromptKind::Error, MainFolderGoneMessage(settings.mainFolder));
        return plan;
    }
    planFolders(plan,
                {.mainFolder = settings.mainFolder,
                 .subject = subject,
                 .scheme = scheme.PSMAbbr,
                 .description = plan.description,
                 .date = plan.first,
                 .endDate = plan.last,
                 .addDayName = settings.addDayName,
                 .abbreviateDayName = settings.abbreviateDayName,
                 .dateRange = true},
                settings.locale, prompts, found);
    return plan;
}

FolderCreation CreateGroupFolders(const QStringList& folders, UserPrompts& prompts,
                                  const std::function<void(const QString&)>& done) {
    FolderCreation creation;
    for (const QString& folder : folders) {
        if (!QFileInfo(folder).isDir()) {
            if (!makeFolder(folder)) {
                tellFailure(prompts, text(580, "Could not create folder "), folder,
                            text(581, "Medium not writable or you do not have the proper "
                                      "authorization."));
                return creation;
            }
            creation.made.append(folder);
        }
        if (done)
            done(folder);
    }
    creation.complete = true;
    tell(prompts, PromptKind::Information, text(582, "Folder structure succesfully created!"));
    return creation;
}

QStringList RemoveGroupFolders(QStringList made, UserPrompts& prompts,
                               const std::function<void(const QString&)>& removed) {
    while (!made.isEmpty()) {
        const QString folder = made.last();
        if (QFileInfo::exists(folder) && !removeEmptyFolder(folder)) {
            tellFailure(prompts, text(583, "Could not remove folder "), folder,
                        text(584, "Either the folder is not empty anymore or the medium not "
                                  "writable or you do not have the proper authorization."));
            return made;
        }
        made.removeLast();
        if (removed)
            removed(folder);
    }
    tell(prompts, PromptKind::Information, text(585, "Created folders succesfully removed!"));
    return made;
}

} // namespace tessaro

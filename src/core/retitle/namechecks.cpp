#include "core/retitle/namechecks.h"

#include "core/text/textcase.h"

#include <QDir>

namespace tessaro {
namespace {

// The title and, with voice files, its two voice-file names are all absent from the names.
template <typename Names> bool freeIn(const Names& names, const QString& title, bool voiceFiles) {
    const QString lower = lowerCase(title);
    if (names.contains(lower))
        return false;
    if (!voiceFiles)
        return true;
    const QString stem = titleStem(lower);
    return !names.contains(stem + QStringLiteral(".wav")) &&
           !names.contains(stem + QStringLiteral(".mov"));
}

} // namespace

QString titleStem(const QString& title) {
    const qsizetype dot = title.lastIndexOf(u'.');
    return dot < 0 ? title : title.left(dot);
}

QString titleExtension(const QString& title) {
    const qsizetype dot = title.lastIndexOf(u'.');
    return dot < 0 ? QString() : title.sliced(dot);
}

QString pathInFolder(const QString& folder, const QString& name) {
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

NameChecks::NameChecks(QSet<QString> extendedNames)
    : m_extended(std::move(extendedNames)) {}

const NameChecks::Listing& NameChecks::listing(const QString& folder) {
    const auto known = m_listings.constFind(folder);
    if (known != m_listings.cend())
        return *known;
    Listing listing;
    const QStringList names = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    listing.byName.reserve(names.size());
    for (const QString& name : names) {
        const QString lower = lowerCase(name);
        listing.byName.insert(lower, name);
        listing.byStem[titleStem(lower)].append(name);
    }
    return *m_listings.insert(folder, std::move(listing));
}

bool NameChecks::IsNameFree(const QString& folder, const QString& title, bool voiceFiles) {
    return freeIn(listing(folder).byName, title, voiceFiles);
}

bool NameChecks::ExtendedCheckUnique(const QString& title, bool voiceFiles) const {
    return m_extended.isEmpty() || freeIn(m_extended, title, voiceFiles);
}

bool NameChecks::IsTitleUnique(const QString& folder, const QString& title, bool voiceFiles) {
    return IsNameFree(folder, title, voiceFiles) && ExtendedCheckUnique(title, voiceFiles);
}

RMakeUnique NameChecks::MakeUnique(const QString& folder, const QString& title, bool voiceFiles,
                                   int start, const TakenTitle& taken) {
    const QString stem = titleStem(title) + u'_';
    const QString extension = titleExtension(title);
    for (int n = start + 1;; ++n) {
        const QString candidate = stem + QString::number(n) + extension;
        if (IsTitleUnique(folder, candidate, voiceFiles) && !(taken && taken(lowerCase(candidate))))
            return {candidate, n};
    }
}

QString NameChecks::existingName(const QString& folder, const QString& name) {
    return listing(folder).byName.value(lowerCase(name));
}

QStringList NameChecks::namesWithStem(const QString& folder, const QString& stem) {
    return listing(folder).byStem.value(lowerCase(stem));
}

} // namespace tessaro

#pragma once

#include "core/retitle/rtitle.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

namespace tessaro {

// The name checks of a test run. Each folder is listed once, at its first look, and every
// check after that is a hash look-up on lower-case names, so names that differ only in letter
// case count as the same name. Everything a folder holds takes a name, folders included: a
// picture cannot be renamed over either.
class NameChecks {
public:
    // Tells whether a lower-case title is already given to another new title.
    using TakenTitle = std::function<bool(const QString& titleLow)>;

    // extendedNames: the lower-case names in the extended check folders; empty when no check
    // folder is set.
    explicit NameChecks(QSet<QString> extendedNames = {});

    // Neither folder/title exists nor, with voiceFiles, folder/stem.wav or folder/stem.mov.
    bool IsNameFree(const QString& folder, const QString& title, bool voiceFiles);
    // The title is free in every folder of the extended check-folder list.
    bool ExtendedCheckUnique(const QString& title, bool voiceFiles) const;
    bool IsTitleUnique(const QString& folder, const QString& title, bool voiceFiles);
    // The first stem + "_" + n + extension, for n from start + 1 on, that is free in the folder
    // and in the check folders and not taken by another new title.
    RMakeUnique MakeUnique(const QString& folder, const QString& title, bool voiceFiles, int start,
                           const TakenTitle& taken = {});
    // The name of the file folder/name as the folder spells it, whatever the letter case asked
    // for; empty when there is none.
    QString existingName(const QString& folder, const QString& name);
    // The names in the folder whose stem (name up to its last dot) is the given one.
    QStringList namesWithStem(const QString& folder, const QString& stem);

private:
    struct Listing {
        QHash<QString, QString> byName;     // lower-case name -> name
        QHash<QString, QStringList> byStem; // lower-case stem -> names
    };
    const Listing& listing(const QString& folder);

    QSet<QString> m_extended;
    QHash<QString, Listing> m_listings;
};

// The name without its extension (the text before its last dot) and the extension, dot
// included.
QString titleStem(const QString& title);
QString titleExtension(const QString& title);

// A file name in a folder; the root folder "/" is not doubled.
QString pathInFolder(const QString& folder, const QString& name);

} // namespace tessaro

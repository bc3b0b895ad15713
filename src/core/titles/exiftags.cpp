#include "core/titles/exiftags.h"

#include "core/editing/illegalchars.h"
#include "core/io/fieldtext.h"
#include "core/shell/language.h"
#include "core/titles/exifreader.h"
#include "core/titles/exiftagnames.h"

#include <QDir>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace tessaro {
namespace {

// The identity of a tag: its number and its name.
QString keyOf(const ExifElRec& tag) {
    // The line break keeps the parts apart: number 1 with name "2x" cannot give the same key as
    // number 12 with name "x".
    return QString::number(tag.ElTagnbr) + u'\n' + tag.ElTag;
}

// What each place entry is: its name (fixed, it identifies the entry), its description in the
// run's language, and the part of the place it gives.
struct PlaceEntryFacts {
    const char* name;
    int position;
    const char* description;
    QString KnownPlace::*part;
};

const PlaceEntryFacts& factsOf(PlaceEntry entry) {
    static const PlaceEntryFacts kFacts[] = {
        {"Place", 713, "Place", &KnownPlace::name},
        {"Province", 714, "Province", &KnownPlace::province},
        {"Country", 715, "Country", &KnownPlace::country},
    };
    return kFacts[int(entry)];
}

} // namespace

ExifElRec PlaceEntryRecord(PlaceEntry entry) {
    const PlaceEntryFacts& facts = factsOf(entry);
    ExifElRec tag;
    tag.ElTagnbr = 0;
    tag.ElTag = QLatin1StringView(facts.name);
    tag.ElUserTag = text(facts.position, facts.description);
    return tag;
}

bool IsPlaceEntry(const ExifElRec& tag) {
    return std::any_of(std::begin(kPlaceEntries), std::end(kPlaceEntries),
                       [&](PlaceEntry entry) { return tag.sameTag(PlaceEntryRecord(entry)); });
}

QString MakeNameSafe(const QString& text) {
    QString safe = text;
    for (QChar& ch : safe) {
        // The two special replacements are tested first, so the general test cannot turn these
        // characters into a dash.
        if (ch == u':')
            ch = u';';
        else if (ch == u'"')
            ch = u'\'';
        else if (IsIllegalNameChar(ch))
            ch = u'-';
    }
    return safe;
}

ExifTagList GetExifTags(const QString& picturePath, const PlaceNaming& naming) {
    ExifTagList tags;
    std::optional<GeoPoint> position;
    for (const ExifTagValue& found :
         ReadExifTags(picturePath, naming.places ? &position : nullptr)) {
        const QString name = ExifTagName(found.section, found.number);
        if (IsUnnamedExifTag(name))
            continue;
        ExifElRec tag;
        tag.ElTagnbr = found.number;
        tag.ElTag = name;
        tag.ElUserTag = MakeNameSafe(name);
        tag.ElValue = fieldtext::fitted(found.value, ExifElRec::kTextCapacity);
        tags.append(tag);
    }
    const KnownPlace* place = position ? naming.placeAt(*position) : nullptr;
    for (const PlaceEntry entry : kPlaceEntries) {
        const QString value = place ? (*place).*factsOf(entry).part : QString();
        if (value.isEmpty())
            continue;
        ExifElRec tag = PlaceEntryRecord(entry);
        tag.ElValue = fieldtext::fitted(value, ExifElRec::kTextCapacity);
        tags.append(tag);
    }
    return tags;
}

ExifTagList GetExifOfAllPics(const QString& folder, const QStringList& fileNames,
                             const PlaceNaming& naming,
                             const std::function<void()>& afterEachPicture) {
    const QDir dir(folder);
    ExifTagList all;
    QSet<QString> met;
    for (const QString& name : fileNames) {
        for (const ExifElRec& tag : GetExifTags(dir.filePath(name), naming)) {
            if (!met.contains(keyOf(tag))) {
                met.insert(keyOf(tag));
                all.append(tag);
            }
        }
        if (afterEachPicture)
            afterEachPicture();
    }
    return all;
}

int MergePictureTags(ExifTagList& database, const ExifTagList& pictureTags) {
    QHash<QString, QString> pictureValues;
    for (const ExifElRec& tag : pictureTags) {
        // insert would replace an earlier value, so this test lets the first one win when the list
        // holds a tag twice.
        if (!pictureValues.contains(keyOf(tag)))
            pictureValues.insert(keyOf(tag), tag.ElValue);
    }
    QSet<QString> known;
    for (ExifElRec& tag : database) {
        const QString key = keyOf(tag);
        known.insert(key);
        // Only the value changes: the record keeps its selection and description, and a tag the
        // picture lacks keeps the value it had.
        if (const auto it = pictureValues.constFind(key); it != pictureValues.cend())
            tag.ElValue = *it;
    }
    int appended = 0;
    for (const ExifElRec& tag : pictureTags) {
        if (known.contains(keyOf(tag)))
            continue;
        // Noting the key here too stops a tag that occurs twice in pictureTags from being appended
        // twice.
        known.insert(keyOf(tag));
        ExifElRec added = tag;
        added.ElSelected = ExifElRec::kUnselected;
        database.append(added);
        ++appended;
    }
    return appended;
}

void MoveSelectedToTop(ExifTagList& tags) {
    std::stable_partition(tags.begin(), tags.end(),
                          [](const ExifElRec& tag) { return tag.isSelected(); });
}

QString TagDescriptionRefusal(const QString& description) {
    if (description.isEmpty())
        return text(848, "A tag description cannot be empty");
    if (std::any_of(description.cbegin(), description.cend(), IsIllegalNameChar))
        return text(847, "A tag description cannot contain any of the following characters:") +
               IllegalNameCharList();
    return {};
}

} // namespace tessaro

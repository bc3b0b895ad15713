#pragma once

#include "core/places/placenaming.h"
#include "core/titles/exifelrec.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The Exif tags of pictures as lists of tag records: what the "Select Exif tags" dialog shows
// and what the Exif element of a title is made from.
namespace tessaro {

using ExifTagList = QList<ExifElRec>;

// The text fit for a file name: / \ * ? < > | become "-", ":" becomes ";" and a double quote
// an apostrophe.
QString MakeNameSafe(const QString& text);

// The entries computed from a picture's GPS position, listed beside its real tags: the name of
// the nearest known place, its province and its country. They are tag number 0 under these
// names, which no real tag has.
enum class PlaceEntry { Place, Province, Country };
inline constexpr PlaceEntry kPlaceEntries[] = {PlaceEntry::Place, PlaceEntry::Province,
                                               PlaceEntry::Country};
// The entry unselected, described in the language of this run, without a value.
ExifElRec PlaceEntryRecord(PlaceEntry entry);
bool IsPlaceEntry(const ExifElRec& tag);

// Every named tag of the picture in the order of its Exif data, unselected, described by its
// name and with the picture's value (cut to the record's capacity), followed by the place
// entries the naming gives its position. Empty when the picture cannot be read.
ExifTagList GetExifTags(const QString& picturePath, const PlaceNaming& naming = {});

// The tags of all pictures (file names in the folder, in grid order): each tag once, with the
// value of the first picture that has it. afterEachPicture runs after every picture so a
// window can keep painting.
ExifTagList GetExifOfAllPics(const QString& folder, const QStringList& fileNames,
                             const PlaceNaming& naming = {},
                             const std::function<void()>& afterEachPicture = {});

// The tag database shown next to the current picture: a database tag the picture has shows the
// picture's value, and every tag of the picture missing from the database is appended,
// unselected. Returns the number of appended tags.
int MergePictureTags(ExifTagList& database, const ExifTagList& pictureTags);

// All selected tags first, then the others, each group in its previous order.
void MoveSelectedToTop(ExifTagList& tags);

// Why a tag description (already trimmed) cannot be used, or empty when it can.
QString TagDescriptionRefusal(const QString& description);

} // namespace tessaro

#pragma once

#include "core/titles/exiftags.h"

#include <QString>

#include <optional>

namespace tessaro {

// The per-user tag database "ExifEl.dat": every tag met in the pictures, in the order the
// selected ones take in titles, with the user's descriptions. The file is read and written whole
// within each call; a failure leaves the system's error text in errorString().
class ExifElStore {
public:
    explicit ExifElStore(QString path);

    // Creates the file empty when it is missing and notes whether the database must be built
    // (the file was missing or is empty).
    bool InitFExifEl();
    bool mustBuild() const { return m_mustBuild; }
    // "Rebuild Exif tag database": the next opening of the tag dialog builds it again.
    void requestRebuild() { m_mustBuild = true; }

    // The tags in file order, all of them or only the selected ones, without values.
    std::optional<ExifTagList> GetAllExifFile(bool onlySelected);
    // Replaces the database by the tags in list order (values are not stored). An empty list
    // leaves a database that must be built.
    bool WriteFExifEl(const ExifTagList& tags);

    const QString& path() const { return m_path; }
    const QString& errorString() const { return m_error; }

private:
    QString m_path;
    bool m_mustBuild = true;
    QString m_error;
};

// The database with the chosen tags selected, first and in their order, with their descriptions;
// every other tag follows unselected, in its order. A chosen tag the database lacks is added.
ExifTagList WithChosenTags(const ExifTagList& database, const ExifTagList& chosen);

} // namespace tessaro

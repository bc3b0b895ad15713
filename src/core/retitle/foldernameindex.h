#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace tessaro {

// The file names of one folder, found regardless of letter case (a voice file "IMG_1.WAV"
// belongs to "IMG_1.JPG" just as "IMG_1.wav" does). Built with one listing of the folder and
// kept up to date by whoever renames files in it, so every look-up is a hash look-up.
class FolderNameIndex {
public:
    explicit FolderNameIndex(QString folder);

    const QString& folder() const { return m_folder; }
    // The path of the file the folder holds under `name`: exactly that name when it exists so,
    // else the name in another letter case; empty when there is none. Only a name listed or
    // added in some letter case makes it ask the file system.
    QString find(const QString& name) const;
    // The names with the stem (the name up to its last dot), whatever its letter case.
    QStringList namesWithStem(const QString& stem) const;
    void added(const QString& name);
    void removed(const QString& name);

private:
    QString m_folder;
    QHash<QString, QStringList> m_byLowerName; // lower-case name -> its spellings in the folder
    QHash<QString, QStringList> m_byLowerStem; // stem of the lower-case name -> names
};

} // namespace tessaro

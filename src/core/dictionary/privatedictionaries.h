#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tessaro {

// Private dictionaries: the user's own text files in the per-user "Private" folder, one text a
// line, lines separated by CR LF without a break after the last, in UTF-8. A file that is not
// valid UTF-8 was written in Windows-1252 and is read as such.
class PrivateDictionaries {
public:
    explicit PrivateDictionaries(QString folder);

    // The folder, made when missing (its path either way).
    QString folder() const;

    // The file's lines (any line break ends a line), or nothing with the reason in error.
    static std::optional<QStringList> read(const QString& path, QString& error);
    // Writes the lines as the file's whole content, atomically; false with the reason in error.
    static bool write(const QString& path, const QStringList& lines, QString& error);
    // The name a private dictionary is saved under: the chosen name with ".txt" as its extension.
    static QString textFileName(const QString& chosen);

private:
    QString m_folder;
};

} // namespace tessaro

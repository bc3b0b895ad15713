#include "core/dictionary/privatedictionaries.h"

#include "core/io/durablefile.h"
#include "core/io/fieldtext.h"
#include "core/io/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace tessaro {

PrivateDictionaries::PrivateDictionaries(QString folder)
    : m_folder(std::move(folder)) {}

QString PrivateDictionaries::folder() const {
    QDir().mkpath(m_folder);
    return m_folder;
}

std::optional<QStringList> PrivateDictionaries::read(const QString& path, QString& error) {
    QFile file;
    if (!openRegularFile(file, path, QIODevice::ReadOnly, error))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return std::nullopt;
    }
    if (bytes.isEmpty())
        return QStringList();
    // CR LF stands first, so the pair counts as one break and not as two with an empty line
    // between.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QString text = fieldtext::decode(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1); // the byte-order mark of an editor's UTF-8 file
    QStringList lines = text.split(lineBreak);
    if (lines.last().isEmpty())
        lines.removeLast(); // a break after the last line ends it, it starts none
    return lines;
}

bool PrivateDictionaries::write(const QString& path, const QStringList& lines, QString& error) {
    return writeFileDurably(path, lines.join(QStringLiteral("\r\n")).toUtf8(), error);
}

QString PrivateDictionaries::textFileName(const QString& chosen) {
    const QFileInfo info(chosen);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    // Only the last extension goes: "a.b.old" becomes "a.b.txt". A leading dot starts no
    // extension, so ".notes" becomes ".notes.txt".
    const QString base = dot > 0 ? name.first(dot) : name;
    return chosen.first(chosen.size() - name.size()) + base + QStringLiteral(".txt");
}

} // namespace tessaro

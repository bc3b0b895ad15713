#include "core/startup/picturetypes.h"

#include "core/shell/language.h"
#include "core/text/textcase.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

namespace tessaro {
namespace {

// A constant, not a QString object: the lists below may be built during another file's static
// initialization.
constexpr QLatin1String kMovieExtension(".mov");

// The lower-case extension with its dot; empty for a name without one.
QString extensionOf(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot >= 0 ? lowerCase(fileName.sliced(dot)) : QString();
}

QString lowerStem(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return lowerCase(dot >= 0 ? fileName.first(dot) : fileName);
}

bool hasRawExtension(const QString& extension) {
    return !extension.isEmpty() && rawExtensions().contains(extension.sliced(1));
}

} // namespace

const QStringList& pictureExtensions() {
    static const QStringList extensions = [] {
        QStringList all = {
            QStringLiteral(".jpg"),  QStringLiteral(".jpeg"), QStringLiteral(".jpe"),
            QStringLiteral(".bmp"),  QStringLiteral(".emf"),  QStringLiteral(".wmf"),
            QStringLiteral(".gif"),  QStringLiteral(".ico"),  QStringLiteral(".tif"),
            QStringLiteral(".tiff"), QStringLiteral(".png"),  QStringLiteral(".webp"),
            QStringLiteral(".heic"), QStringLiteral(".heif"), QStringLiteral(".hif"),
            QStringLiteral(".avif")};
        for (const QString& video : videoExtensions())
            all.append(u'.' + video);
        for (const QString& raw : rawExtensions())
            all.append(u'.' + raw);
        return all;
    }();
    return extensions;
}

const QStringList& videoExtensions() {
    static const QStringList extensions = {
        QStringLiteral("mp4"), QStringLiteral("m4v"), QStringLiteral("3gp"), QStringLiteral("mts"),
        QStringLiteral("m2ts"), QStringLiteral("avi"), QStringLiteral("mkv"),
        QString(kMovieExtension).sliced(1)};
    return extensions;
}

bool isVideoName(const QString& fileName) {
    return videoExtensions().contains(QFileInfo(fileName).suffix().toLower());
}

const QStringList& rawExtensions() {
    static const QStringList extensions = {
        QStringLiteral("cr2"), QStringLiteral("cr3"), QStringLiteral("nef"), QStringLiteral("nrw"),
        QStringLiteral("arw"), QStringLiteral("srf"), QStringLiteral("sr2"), QStringLiteral("dng"),
        QStringLiteral("orf"), QStringLiteral("rw2"), QStringLiteral("raf"), QStringLiteral("pef"),
        QStringLiteral("srw"), QStringLiteral("x3f")};
    return extensions;
}

bool isPictureName(const QString& fileName) {
    return pictureExtensions().contains(extensionOf(fileName));
}

bool isRawName(const QString& fileName) {
    return hasRawExtension(extensionOf(fileName));
}

bool takesRawCompanion(const QString& fileName) {
    static const QStringList extensions = {QStringLiteral(".jpg"),  QStringLiteral(".jpeg"),
                                           QStringLiteral(".jpe"),  QStringLiteral(".heic"),
                                           QStringLiteral(".heif"), QStringLiteral(".hif")};
    return extensions.contains(extensionOf(fileName));
}

QStringList WithoutCompanions(const QStringList& names) {
    QSet<QString> movieOwners; // stems and whole names of rows that are no ".mov"
    QSet<QString> rawOwners;   // stems of JPEG and HEIC rows
    for (const QString& name : names) {
        if (extensionOf(name) != kMovieExtension) {
            movieOwners.insert(lowerStem(name));
            movieOwners.insert(lowerCase(name));
        }
        if (takesRawCompanion(name))
            rawOwners.insert(lowerStem(name));
    }
    QStringList rows;
    rows.reserve(names.size());
    for (const QString& name : names) {
        const QString extension = extensionOf(name);
        const QSet<QString>& owners = extension == kMovieExtension ? movieOwners
                                      : hasRawExtension(extension) ? rawOwners
                                                                   : QSet<QString>();
        if (!owners.contains(lowerStem(name)))
            rows.append(name);
    }
    return rows;
}

QString NoPicturesMessage() {
    return text(336, "No pictures found in folder of types that Tessaro supports, choose a "
                     "different folder") +
           u'\n' + text(691, "Supported files: ") + pictureExtensions().join(QStringLiteral(", "));
}

bool FolderHoldsPictures(const QString& folder) {
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        it.next();
        // QDir::System also lists sockets, pipes and broken links, which isFile() rejects.
        if (isPictureName(it.fileName()) && it.fileInfo().isFile())
            return true;
    }
    return false;
}

} // namespace tessaro

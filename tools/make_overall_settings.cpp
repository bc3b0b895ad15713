// Writes the overall settings file that a new user's settings are seeded from.
#include "core/startup/overallsettingsrec.h"
#include "core/version.h"

#include <QFile>
#include <QStringList>

#include <cstdio>

namespace {

// Fields not assigned here keep the values a default OverallSettingsRec has.
tessaro::OverallSettingsRec installedDefaults() {
    tessaro::OverallSettingsRec rec;
    // Camera and system names that pictures usually start with, all in use.
    const QStringList selection = {QStringLiteral("DSC"), QStringLiteral("Img_"),
                                   QStringLiteral("Image"), QStringLiteral("Afbeelding")};
    // The name and its check mark share an index, so the four names fill slots 0 to 3 and later
    // slots keep their defaults.
    for (int i = 0; i < selection.size(); ++i) {
        rec.selectionStrings[i] = selection[i];
        rec.selectionChecked[i] = true;
    }
    rec.selectionStartsWith = true;
    rec.showThumbnail = false;
    rec.showMessage.fill(true);
    rec.findIgnoresCase = true;
    rec.guideForNewSessions = true;
    rec.staticDicMaximum = 100000;
    rec.maximumHits = 50;
    rec.language = tessaro::SharedUserSettings::kLanguageFromSystem;
    rec.activeDicAction = 0;
    // Taken from the program's own version constant, so the file must be made again when that
    // changes.
    rec.version = QString::fromLatin1(tessaro::kVersionText);
    return rec;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_overall_settings <output file>\n");
        return 2;
    }
    QFile out(QString::fromLocal8Bit(argv[1]));
    // Encoded before the file is opened, since opening already empties an existing one.
    const QByteArray record = installedDefaults().encode();
    // Truncating keeps no tail of a longer older file, and a write that takes fewer bytes than the
    // record counts as a failure, just like one returning -1.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        out.write(record) != record.size()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}

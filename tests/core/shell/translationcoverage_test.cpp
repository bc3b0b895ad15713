#include "core/shell/resourcelocalizer.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace tessaro;

namespace {

constexpr int kDutch = 1000;

// Every translated text the program's sources ask for, as "position (file)".
QMultiMap<int, QString> positionsInSources() {
    static const QRegularExpression call(QStringLiteral(R"(\btext\(\s*(\d+)\s*,)"));
    QMultiMap<int, QString> positions;
    QDirIterator files(QStringLiteral(TESSARO_SOURCE_DIR "/src"),
                       {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QString source = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch& match : call.globalMatch(source))
            positions.insert(match.captured(1).toInt(), files.fileName());
    }
    return positions;
}

} // namespace

// A Dutch run shows no empty caption or message: every position the program uses has its text.
TEST(TranslationCoverage, EveryPositionUsedInTheSourcesHasADutchText) {
    const QMultiMap<int, QString> positions = positionsInSources();
    ASSERT_GT(positions.size(), 300) << "the sources were not found";
    for (auto used = positions.cbegin(); used != positions.cend(); ++used) {
        EXPECT_FALSE(TResourceLocalizer::GetString(kDutch, used.key()).isEmpty())
            << "position " << used.key() << " in " << used.value().toStdString();
    }
}

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The smallest screen the program accepts.
constexpr char kSmallestScreen[] =
    R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1024, "height": 600,
                     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";

// The offscreen platform, unless another is asked for, on a screen of the smallest size the
// program accepts, so that every window a test shows must fit it.
void chooseSmallestOffscreenScreen(const QTemporaryDir& home) {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen")
        return;
    QFile config(home.filePath(QStringLiteral("screen.json")));
    if (!config.open(QIODevice::WriteOnly) ||
        config.write(kSmallestScreen) != qint64(sizeof kSmallestScreen - 1) || !config.flush()) {
        qFatal("The screen of the offscreen platform could not be written to %s",
               qPrintable(config.fileName()));
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
}

} // namespace

// The main of the widget tests: windows need a QApplication, drawn off screen on a 1024 x 600
// screen unless a platform is asked for. Like every test program it runs with its own empty
// per-user data location.
int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.filePath("data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", home.filePath("cache").toLocal8Bit()); // the shared thumbnails
    chooseSmallestOffscreenScreen(home);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessaro"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

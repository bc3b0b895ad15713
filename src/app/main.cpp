#include "cli/headlessrun.h"
#include "gui/startup/programstart.h"
#include "gui/viewing/thumbnailcache.h"

#include <QApplication>

#include <vector>

namespace {

// The arguments the window toolkit reads: the program's name and the toolkit's own options, so
// a folder named like one of them ("tessaro -- -style") stays a folder. They live as long as the
// application, as Qt asks.
class ToolkitArguments {
public:
    ToolkitArguments(const char* program, const QStringList& options) {
        m_texts.emplace_back(program);
        for (const QString& option : options)
            m_texts.push_back(option.toLocal8Bit());
        for (QByteArray& text : m_texts)
            m_pointers.push_back(text.data());
        m_pointers.push_back(nullptr);
        m_count = int(m_texts.size());
    }

    int& count() { return m_count; }
    char** values() { return m_pointers.data(); }

private:
    std::vector<QByteArray> m_texts;
    std::vector<char*> m_pointers;
    int m_count = 0;
};

} // namespace

int main(int argc, char** argv) {
    // The arguments are read before any application exists: the command line and a wrong one
    // need no display.
    const tessaro::CommandLine line = tessaro::parseCommandLine(tessaro::argumentList(argc, argv));
    ToolkitArguments toolkit(argv[0], line.toolkitOptions);
    if (line.action != tessaro::CommandLine::Action::Window || !line.error.isEmpty()) {
        QCoreApplication app(toolkit.count(), toolkit.values());
        QCoreApplication::setApplicationName(QStringLiteral("Tessaro"));
        // The shared thumbnails follow the renamed pictures, as after a run in the window.
        return tessaro::runCommandLine(line, [](const QString& from, const QString& to) {
            tessaro::ThumbnailCache().moveEntries(from, to);
        });
    }
    QApplication app(toolkit.count(), toolkit.values());
    QApplication::setApplicationName(QStringLiteral("Tessaro"));
    return tessaro::runTessaro(line.folder);
}

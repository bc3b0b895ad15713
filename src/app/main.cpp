#include "cli/headlessrun.h"
#include "gui/startup/programstart.h"

#include <QApplication>

int main(int argc, char** argv) {
    // The command line needs no display: no window toolkit is started for it.
    if (tessaro::commandLineWanted(argc, argv)) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Tessaro"));
        return tessaro::runCommandLine(QCoreApplication::arguments());
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessaro"));
    const QStringList arguments = QApplication::arguments();
    return tessaro::runTessaro(arguments.value(1));
}

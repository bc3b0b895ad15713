#include "gui/startup/programstart.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessaro"));
    const QStringList arguments = QApplication::arguments();
    return tessaro::runTessaro(arguments.value(1));
}

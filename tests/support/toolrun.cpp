#include "support/toolrun.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace tessaro::test {

void runTool(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.start(program, arguments);
    const bool finished = tool.waitForFinished(60'000);
    EXPECT_TRUE(finished && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0)
        << program.toStdString() << " " << arguments.join(u' ').toStdString() << ": "
        << tool.errorString().toStdString() << " " << tool.readAllStandardError().toStdString();
}

} // namespace tessaro::test

#pragma once

#include <QString>
#include <QStringList>

// Programs the tests make their files with (ffmpeg, heif-enc, exiftool), all installed by
// scripts/setup.sh.
namespace tessaro::test {

// Runs the program with the arguments and waits for it; fails the test with its complaint when
// it does not start, does not end within a minute or does not succeed.
void runTool(const QString& program, const QStringList& arguments);

} // namespace tessaro::test

#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace tessaro::test {

// Runs body as a user whom the system holds to permissions and hands back what it returned. The
// superuser runs it in a child process that gives folder and everything in it to the user
// "nobody" and then becomes that user (the folders above folder must let everyone pass, as the
// system's temporary folder does); anyone else runs it as they are. Nothing when the child could
// not be started or did not finish.
std::optional<QByteArray> asNormalUser(const QString& folder,
                                       const std::function<QByteArray()>& body);

} // namespace tessaro::test

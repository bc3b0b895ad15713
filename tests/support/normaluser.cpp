#include "support/normaluser.h"

#include <QDirIterator>
#include <QFile>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tessaro::test {
namespace {

constexpr uid_t kNobody = 65534;

bool giveToNobody(const QString& folder) {
    bool given = ::chown(QFile::encodeName(folder).constData(), kNobody, kNobody) == 0;
    QDirIterator entries(folder,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext())
        given =
            ::lchown(QFile::encodeName(entries.next()).constData(), kNobody, kNobody) == 0 && given;
    return given;
}

// In the child: becomes nobody, runs body, writes its result to the pipe and ends at once,
// without the exit handlers of the test program.
[[noreturn]] void runChild(int out, const std::function<QByteArray()>& body) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
        ::_exit(2);
    const QByteArray result = body();
    for (qsizetype done = 0; done < result.size();) {
        const ssize_t put = ::write(out, result.constData() + done, size_t(result.size() - done));
        if (put <= 0)
            ::_exit(3);
        done += put;
    }
    ::_exit(0);
}

} // namespace

std::optional<QByteArray> asNormalUser(const QString& folder,
                                       const std::function<QByteArray()>& body) {
    if (::geteuid() != 0)
        return body();
    int pipe[2];
    if (!giveToNobody(folder) || ::pipe(pipe) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        runChild(pipe[1], body);
    }
    ::close(pipe[1]);
    QByteArray result;
    char buffer[4096];
    for (ssize_t got; child > 0 && (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, got);
    ::close(pipe[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return std::nullopt;
    return result;
}

} // namespace tessaro::test

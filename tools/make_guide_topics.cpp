// Writes the guide's topic files (ENTopics.dat, NLTopics.dat) from their readable source.
#include "core/shell/guidetopics.h"
#include "guidetopicsource.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

namespace {

// QSaveFile collects the data in a temporary file and replaces the target only on commit, so a
// failure leaves an existing file as it was. Records follow each other in list order, with no
// header or separator written here.
bool writeTopics(const QString& path, const QList<tessaro::GuideTopicRec>& topics) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const tessaro::GuideTopicRec& topic : topics)
        file.write(topic.encode());
    // A failed write also makes commit return false, which is why the loop need not check each
    // one.
    return file.commit();
}

// Returns the exit code, so main can report and leave in one statement; wrong usage exits with 2
// instead.
int fail(const QString& message) {
    std::fprintf(stderr, "make_guide_topics: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_guide_topics <topics.tsv> <output folder>\n");
        return 2;
    }
    const QString sourcePath = QString::fromLocal8Bit(argv[1]);
    const QDir output(QString::fromLocal8Bit(argv[2]));
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return fail(sourcePath + QStringLiteral(": ") + source.errorString());
    QString error;
    const auto topics =
        tessaro::GuideTopicSource::parse(QString::fromUtf8(source.readAll()), error);
    if (!topics)
        return fail(sourcePath + QStringLiteral(": ") + error);
    // The parser accepts any number of topics, even none, so the total is checked here before
    // anything is written. Counting the English list is enough, because parse appends to both
    // lists together.
    if (topics->english.size() != tessaro::GuideTopics::kTopicCount)
        return fail(sourcePath + QStringLiteral(": the guide has %1 topics, not %2")
                                     .arg(topics->english.size())
                                     .arg(tessaro::GuideTopics::kTopicCount));
    using tessaro::GuideTopics;
    // Making "." creates the output folder itself, parents included. The files are committed one
    // by one, so if the Dutch one fails the new English one stays.
    if (!output.mkpath(QStringLiteral(".")) ||
        !writeTopics(output.filePath(GuideTopics::topicFileName(QStringLiteral("EN"))),
                     topics->english) ||
        !writeTopics(output.filePath(GuideTopics::topicFileName(QStringLiteral("NL"))),
                     topics->dutch))
        return fail(QStringLiteral("cannot write into ") + output.path());
    return 0;
}

/*
 * Loads the guide of one language and gives out its topics and pages. load() reads the topic file,
 * then looks for one page per topic; a damaged record or an absent page leaves the whole guide
 * empty and incomplete. Page text is not kept: page() reads the file at each call.
 */
#include "core/shell/guidetopics.h"

#include "core/shell/language.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tessaro {

QString GuideTopics::languageCode(const Language& language) {
    return language.isEnglish() ? QStringLiteral("EN") : QStringLiteral("NL");
}

QString GuideTopics::topicFileName(const QString& languageCode) {
    return languageCode + QStringLiteral("Topics.dat");
}

QString GuideTopics::pageFileName(const QString& languageCode, int topic) {
    return languageCode + QStringLiteral("Guide") + QString::number(topic) +
           QStringLiteral(".html");
}

bool GuideTopics::load(const QString& folder, const QString& languageCode) {
    m_folder = folder;
    m_languageCode = languageCode;
    m_topics.clear();
    // The order matters: pagesExist() counts the topics that readTopics() has just filled in, and
    // with an empty list it would find nothing absent and return true.
    m_complete = !folder.isEmpty() &&
                 readTopics(QDir(folder).filePath(topicFileName(languageCode))) && pagesExist();
    // readTopics() may fail after appending some records, so the partial list is dropped.
    if (!m_complete)
        m_topics.clear();
    return m_complete;
}

bool GuideTopics::readTopics(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    // One record per topic: a file of any other size is damaged.
    constexpr qint64 kExpected = qint64(kTopicCount) * GuideTopicRec::kSize;
    if (file.size() != kExpected)
        return false;
    const QByteArray bytes = file.read(kExpected);
    if (bytes.size() != kExpected)
        return false;
    for (int i = 0; i < kTopicCount; ++i) {
        // Record i starts at byte i * 112: topic 3 has i = 2 and starts at 224.
        const QByteArrayView record =
            QByteArrayView(bytes).sliced(qsizetype(i) * GuideTopicRec::kSize, GuideTopicRec::kSize);
        if (!GuideTopicRec::wellFormed(record))
            return false;
        const GuideTopicRec topic = GuideTopicRec::decode(record);
        // Zero and negative values pass, as they only hide "Skip"; 17 would point past the last
        // topic.
        if (topic.jumpTopic > kTopicCount)
            return false;
        m_topics.append(topic);
    }
    return true;
}

bool GuideTopics::pagesExist() const {
    for (int n = 1; n <= count(); ++n) {
        if (!QFileInfo(pagePath(n)).isFile())
            return false;
    }
    return true;
}

QString GuideTopics::pagePath(int n) const {
    return QDir(m_folder).filePath(pageFileName(m_languageCode, n));
}

QString GuideTopics::page(int n) const {
    QFile file(pagePath(n));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace tessaro

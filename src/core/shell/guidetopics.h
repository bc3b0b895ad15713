#pragma once

#include "core/shell/guidetopicrec.h"

#include <QList>
#include <QString>

namespace tessaro {

class Language;

// The topics of the hands-on guide in one language, read from the guide folder: the topic file
// (language code + "Topics.dat") and one HTML page per topic (language code + "Guide" + number +
// ".html"). The guide is complete only when the file holds every topic undamaged and every page
// exists; otherwise it cannot be used.
class GuideTopics {
public:
    static constexpr int kTopicCount = 16;

    // "EN" for English, "NL" for Dutch.
    static QString languageCode(const Language& language);
    static QString topicFileName(const QString& languageCode);
    static QString pageFileName(const QString& languageCode, int topic);

    // Reads the topics of the language from the folder; false when the guide is incomplete.
    bool load(const QString& folder, const QString& languageCode);
    bool complete() const { return m_complete; }
    int count() const { return int(m_topics.size()); }
    // Topic n, counted from 1.
    const GuideTopicRec& topic(int n) const { return m_topics.at(n - 1); }
    QString pagePath(int n) const;
    // The HTML of topic n's page; empty when it cannot be read.
    QString page(int n) const;

private:
    bool readTopics(const QString& path);
    bool pagesExist() const;

    QString m_folder;
    QString m_languageCode;
    QList<GuideTopicRec> m_topics;
    bool m_complete = false;
};

} // namespace tessaro

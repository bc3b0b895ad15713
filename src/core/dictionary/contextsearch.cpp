/*
 * Scans three lists of titles in turn through one collector, which holds the folded search text,
 * the line limit and the growing result. The limit is checked before each title, so once it is
 * reached the remaining titles and sources are not searched. Records bring their folded form
 * along, while free texts are folded on the spot. The counts gathered on the way feed the counter
 * strip's text.
 */
#include "core/dictionary/contextsearch.h"

#include "core/dictionary/dictionarymessages.h"
#include "core/editing/textsearch.h"
#include "core/shell/language.h"

namespace tessaro {
namespace {

class ContextCollector {
public:
    ContextCollector(const QString& search, int maximum)
        : m_search(DicLow(search))
        , m_maximum(maximum) {}

    bool full() const { return m_hits.lines.size() >= m_maximum; }

    // Lists the title when the search text occurs in its folded form.
    void examine(const QString& title, const QString& low, DicNumber source) {
        const RResFind found = FindOccurrences(low, m_search);
        if (!found.OccursAt.isEmpty())
            m_hits.lines.append({title, source, found.OccursAt});
    }

    // Compares exactly, case included, and with listed lines only: a free text equal to an active
    // title that had no hit is still examined and counted.
    bool listed(const QString& text) const {
        for (const ContextLine& line : m_hits.lines) {
            if (line.text == text)
                return true;
        }
        return false;
    }

    ContextHits& hits() { return m_hits; }

private:
    QString m_search;
    int m_maximum;
    ContextHits m_hits;
};

} // namespace

ContextHits FillPnlHist(const QString& search, const QList<ContextDicRec>& active,
                        const QStringList& freeTexts, const QList<ContextDicRec>& staticDic,
                        int maximum) {
    ContextCollector collector(search, maximum);
    for (const ContextDicRec& record : active) {
        if (collector.full())
            break;
        // Counting stops with the scan: with maximum 2 and hits in the first two records, examined
        // ends at 2 however many records follow.
        ++collector.hits().examined;
        collector.examine(record.CTTitle, record.CTTitleLow, DicNumber::Active);
    }
    for (const QString& freeText : freeTexts) {
        if (collector.full())
            break;
        if (freeText.isEmpty() || collector.listed(freeText))
            continue;
        ++collector.hits().examined;
        collector.examine(freeText, DicLow(freeText), DicNumber::Active);
    }
    for (const ContextDicRec& record : staticDic) {
        if (collector.full())
            break;
        collector.examine(record.CTTitle, record.CTTitleLow, DicNumber::Static);
    }
    // The full size, even when the limit ended the scan early.
    collector.hits().staticRecords = int(staticDic.size());
    return collector.hits();
}

QString ContextCountsText(const ContextHits& hits, bool narrow) {
    if (narrow)
        return text(871, " Active : ") + QString::number(hits.examined) + text(872, ", Static : ") +
               QString::number(hits.staticRecords);
    return EntriesText(hits.examined, hits.staticRecords);
}

QString ContextPanelCaption() {
    return text(873, " Context dictionary");
}

QString NoContextHitsMessage() {
    return text(874, "No hits in Context dictionary");
}

} // namespace tessaro

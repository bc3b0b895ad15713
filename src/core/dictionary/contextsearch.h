#pragma once

#include "core/dictionary/dicrecords.h"
#include "core/dictionary/dictext.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tessaro {

// One line of the context panel: a whole title, the dictionary it came from (active titles and
// the session's free texts are shown in blue, static titles in black) and where the search text
// occurs in its folded lower-case form (1-based starts, each as long as the search text).
struct ContextLine {
    QString text;
    DicNumber source;
    QList<int> occursAt;

    bool operator==(const ContextLine&) const = default;
};

struct ContextHits {
    QList<ContextLine> lines;
    // Active context records plus new, non-empty free texts that were examined.
    int examined = 0;
    int staticRecords = 0; // the static context dictionary's record count
};

// The context search of F4: the titles in which the search text occurs (folded, lower-case),
// first from the active context dictionary, then the session's free texts not listed yet, then
// the static context dictionary, each in order, at most maximum lines.
ContextHits FillPnlHist(const QString& search, const QList<ContextDicRec>& active,
                        const QStringList& freeTexts, const QList<ContextDicRec>& staticDic,
                        int maximum);

// The text of the context panel's counter strip; the short form for a panel narrower than 420
// pixels.
QString ContextCountsText(const ContextHits& hits, bool narrow);
// The caption of the context panel's first strip panel.
QString ContextPanelCaption();
// The red status message when nothing was found.
QString NoContextHitsMessage();

} // namespace tessaro

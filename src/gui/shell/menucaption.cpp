/*
 * Splits a menu caption into the text and the hint drawn beside it, and strips access-key markers
 * from a text for display.
 */
#include "gui/shell/menucaption.h"

namespace tessaro {

MenuCaption splitMenuCaption(const QString& caption) {
    QString text = caption.startsWith(QLatin1Char('>')) ? caption.mid(1) : caption;
    const qsizetype split = text.indexOf(QStringLiteral("~-"));
    if (split < 0)
        return {text, {}};
    return {text.left(split).trimmed(), text.mid(split + 2).trimmed()};
}

QString withoutAccessKeys(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // An "&" at the very end marks no character, so it is kept.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

} // namespace tessaro

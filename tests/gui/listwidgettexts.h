#pragma once

#include <QListWidget>
#include <QStringList>

namespace tessaro::test {

// The texts of a list's items, top to bottom.
inline QStringList itemTexts(const QListWidget& list) {
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts.append(list.item(row)->text());
    return texts;
}

} // namespace tessaro::test

#pragma once

#include <QComboBox>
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

inline QStringList itemTexts(const QComboBox& box) {
    QStringList texts;
    for (int index = 0; index < box.count(); ++index)
        texts.append(box.itemText(index));
    return texts;
}

} // namespace tessaro::test

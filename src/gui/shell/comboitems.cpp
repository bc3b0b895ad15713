/*
 * Swaps a combo box's items with its signals blocked, then finds the old choice again by its text,
 * as its index may have moved.
 */
#include "gui/shell/comboitems.h"

#include <QComboBox>

namespace tessaro {

void RefillKeepingChoice(QComboBox& box, const QStringList& items) {
    const QString chosen = box.currentIndex() >= 0 ? box.currentText() : QString();
    const QSignalBlocker quiet(&box);
    box.clear();
    box.addItems(items);
    // findText gives -1 for a text no longer offered, which clears the choice.
    box.setCurrentIndex(chosen.isEmpty()
                            ? -1
                            : box.findText(chosen, Qt::MatchFixedString | Qt::MatchCaseSensitive));
}

} // namespace tessaro

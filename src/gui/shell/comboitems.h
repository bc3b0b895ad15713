#pragma once

#include <QStringList>

class QComboBox;

namespace tessaro {

// Gives a pick-only list new items without announcing a change: the chosen item stays chosen
// while it is still offered (matched with its case), otherwise nothing is chosen.
void RefillKeepingChoice(QComboBox& box, const QStringList& items);

} // namespace tessaro

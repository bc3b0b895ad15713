#pragma once

#include "core/shell/userprompts.h"

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace tessaro {

// Offers the storage setup at start while it has never been done: "&Run Setup now" answers Ok,
// "&Cancel", Escape and closing answer Cancel; the answer carries "Show this message next time".
class StorageSetupPrompt : public QDialog {
    Q_OBJECT
public:
    explicit StorageSetupPrompt(QWidget* parent = nullptr);

    // Shows the window modally over parent and returns how it was closed.
    static MessageAnswer run(QWidget* parent);

    MessageAnswer answer() const;

    QCheckBox* CBShowMessage;
    QPushButton* BtnRunSetup;
    QPushButton* BtnCancel;
};

using TForm22 = StorageSetupPrompt;

} // namespace tessaro

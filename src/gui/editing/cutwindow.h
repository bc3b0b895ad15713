#pragma once

#include "core/editing/cutmodel.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace tessaro {

// The modal window that chooses how many leading and trailing characters to cut from the free
// texts of the selected pictures, shown on the free text of the first of them: the caret in the
// upper field marks each end, the lower field shows the result. Apply accepts the counts;
// Cancel and Escape leave everything as it was.
class CutWindow : public QDialog {
    Q_OBJECT
public:
    explicit CutWindow(const QString& freeText, QWidget* parent = nullptr);

    int leading() const { return m_model.leading(); }
    int trailing() const { return m_model.trailing(); }

    QLineEdit* EdBefore;
    QLineEdit* EdAfter;
    QPushButton* BtnLeading;
    QPushButton* BtnTrailing;
    QPushButton* BtnReset;
    QPushButton* BtnApply;
    QPushButton* BtnCancel;

private:
    void BtnLeadingClick();
    void BtnTrailingClick();
    void BtnResetClick();
    // Shows the model; after a reset the caret goes back to the start.
    void showModel(bool wasReset);

    CutModel m_model;
};

using TForm4 = CutWindow;

} // namespace tessaro

/*
 * Lays out a modal dialog that explains the storage setup and offers to run it or leave it. The
 * two buttons end the dialog through accept and reject, so the dialog's own result code records
 * the choice. run keeps the dialog on the stack, blocks in exec and then has answer turn the
 * result code and the check box into a MessageAnswer.
 */
#include "gui/storage/storagesetupprompt.h"

#include "core/shell/language.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessaro {

StorageSetupPrompt::StorageSetupPrompt(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("StorageSetupPrompt"));
    setWindowTitle(text(635, "Tessaro Setup Picture Storage Management?"));
    auto* heading = new QLabel(text(636, "Organize your pictures on the fly!"), this);
    heading->setObjectName(QStringLiteral("LblHeading"));
    QFont bold = heading->font();
    bold.setBold(true);
    // The heading is scaled from the inherited font, so a 10 point font gives 13 points.
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    heading->setFont(bold);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    for (const QString& line :
         {text(637, "Apart from renaming pictures, Tessaro can move your pictures at the same "
                    "time."),
          text(638, "Select a Main Picture Storage folder, choose your Picture Storage Scheme and "
                    "supply some details."),
          text(639, "That's all!")})
        layout->addWidget(new QLabel(line, this));
    CBShowMessage = new QCheckBox(text(640, "&Show this message next time"), this);
    CBShowMessage->setObjectName(QStringLiteral("CBShowMessage"));
    CBShowMessage->setChecked(true);
    layout->addSpacing(8);
    layout->addWidget(CBShowMessage);
    BtnRunSetup = new QPushButton(text(641, "&Run Setup now"), this);
    BtnRunSetup->setObjectName(QStringLiteral("BtnRunSetup"));
    // As the default button it takes Enter while no other push button has the focus.
    BtnRunSetup->setDefault(true);
    BtnCancel = new QPushButton(text(8, "&Cancel"), this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnRunSetup);
    buttons->addWidget(BtnCancel);
    layout->addLayout(buttons);
    connect(BtnRunSetup, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

MessageAnswer StorageSetupPrompt::run(QWidget* parent) {
    StorageSetupPrompt prompt(parent);
    prompt.exec();
    return prompt.answer();
}

// Meant to be read after exec: until the dialog is accepted its result is 0, which is Rejected and
// gives Cancel. The check box is read in both cases, so a cancelled prompt still carries the
// user's wish about next time.
MessageAnswer StorageSetupPrompt::answer() const {
    return {result() == Accepted ? PromptButton::Ok : PromptButton::Cancel,
            CBShowMessage->isChecked()};
}

} // namespace tessaro

#pragma once

#include "core/subjects/picaffixlist.h"

#include <QObject>

class QAction;
class QComboBox;
class QMenu;

namespace tessaro {

class ClickableLabel;
class PictureAffixes;
class Stage2Column;
class UserPrompts;

// The picture prefix and suffix boxes of the edit area: their drop-downs follow the remembered
// lists, typing keeps out the characters a name cannot hold, a click on a box's label takes the
// free text, and the shared context menu deletes an item or clears a list.
class PicAffixBoxes : public QObject {
    Q_OBJECT
public:
    PicAffixBoxes(Stage2Column& column, PictureAffixes& affixes, UserPrompts& prompts,
                  QObject* parent = nullptr);

    // The context menu of both boxes; the box it was opened on is the active one.
    QMenu* PopPicPS;
    QAction* DeleteItem;
    QAction* ClearAll;

    // Readies the menu for the box of that kind: a typed text that is an item chooses it, and
    // the commands are offered as far as they can act.
    void PopPicPSPopup(AffixKind kind);

private:
    struct Box {
        AffixKind kind;
        QComboBox* box;
        ClickableLabel* label;
    };

    void connectBox(const Box& box);
    void FillCB(const Box& box, bool clearText);
    void guardTyping(QComboBox* box);
    void importFromField(QComboBox* box);
    QComboBox* boxOf(AffixKind kind) const;

    Stage2Column& m_column;
    PictureAffixes& m_affixes;
    UserPrompts& m_prompts;
    AffixKind m_active = AffixKind::Prefix;
};

} // namespace tessaro

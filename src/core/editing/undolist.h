#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tessaro {

// The texts a free-text field went through while one picture was edited. Undo steps back one
// text; redo steps forward again. Storing a text after an undo overwrites the next slot but keeps
// the texts beyond it, so a redo can still reach texts stored earlier.
class UndoList {
public:
    // AddToUndo: nothing happens when the current text equals text.
    void AddToUndo(const QString& text);
    // The text before the current one (empty when the start is reached); none when nothing can
    // be undone.
    std::optional<QString> undo();
    // The text after the current one; none at the furthest text stored.
    std::optional<QString> redo();
    void reset();

private:
    QStringList m_texts;
    int m_index = -1;
    int m_maximum = -1;
};

} // namespace tessaro

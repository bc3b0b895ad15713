#pragma once

#include <QString>

namespace tessaro {

// The cut window's state over the free text of the first selected picture: how many leading and
// trailing characters are cut, which of the two count buttons may still be used, and the text
// as it would be after the cut.
class CutModel {
public:
    explicit CutModel(QString text);

    const QString& text() const { return m_text; }
    int leading() const { return m_leading; }
    int trailing() const { return m_trailing; }
    bool leadingEnabled() const { return m_leadingEnabled; }
    bool trailingEnabled() const { return m_trailingEnabled; }
    const QString& preview() const { return m_preview; }
    // The cut leaves some text and changes it.
    bool applyEnabled() const { return !m_preview.isEmpty() && m_preview != m_text; }

    // No cut: both counts 0, both buttons usable, the preview is the text.
    void reset();
    // The characters before the caret are the leading ones. False when that cut leaves nothing
    // and the model was reset.
    bool setLeading(int caret);
    // The characters from the caret on are the trailing ones. False as for setLeading.
    bool setTrailing(int caret);

private:
    bool cut();

    QString m_text;
    QString m_preview;
    int m_leading = 0;
    int m_trailing = 0;
    bool m_leadingEnabled = true;
    bool m_trailingEnabled = true;
};

} // namespace tessaro

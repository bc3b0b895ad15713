#pragma once

#include <QList>
#include <QString>

namespace tessaro {

// One line of the find-and-replace list: the free text of one picture.
struct RFreeText {
    QString FreeText;     // a blank, then the picture's free text
    QString LFreeText;    // FreeText lower-cased, character for character
    int LineStartsAt = 0; // start of the line in the list, one character per line break
    int FreeText_Row = -1;
};

// One occurrence of the find text.
struct RFind {
    int RStart = 0;     // start in the list, one character per line break
    int RLine = 0;      // index of the line
    int RPosInLine = 0; // 1-based position in the line's FreeText
    bool RIsReplaced = false;
};

enum class OccurrenceState { Pending, Passed, Replaced };

// The find-and-replace window without its widgets: the lines, the occurrences of the last find
// and the walk that replaces them, and the editing of single lines. Every change keeps the
// positions of the later occurrences and the starts of the later lines right.
class FindReplaceModel {
public:
    explicit FindReplaceModel(QList<RFreeText> lines = {});

    const QList<RFreeText>& lines() const { return m_lines; }
    const QList<RFind>& finds() const { return m_finds; }
    // The lines as the list shows them, one per line.
    QString listText() const;
    int findLength() const { return int(m_findText.size()); }
    // A replacement or an edit changed some line since the window opened.
    bool changed() const { return m_changed; }

    // Records every occurrence of text after the leading blank of each line, left to right
    // without overlap; compared in lower case when ignoring case. Returns how many were found.
    int find(const QString& text, bool ignoreCase);
    // Forgets the occurrences of the last find.
    void clearFinds();

    // Starts visiting the occurrences in order; each one is then replaced or passed.
    void beginReplace(const QString& replacement);
    // The occurrence being visited, -1 when none is (left).
    int current() const;
    void replaceCurrent();
    void passCurrent();
    // Replaces the occurrence being visited and all after it.
    void replaceRemaining();
    // Ends the visit; the occurrences keep their states.
    void stopReplace() { m_walking = false; }
    OccurrenceState state(int occurrence) const;

    // The line's text without its leading blank.
    QString lineText(int line) const;
    // Gives the line a new text (without the leading blank). False when it is the same.
    bool setLineText(int line, const QString& text);

    // Fills the lines in list order, each starting after the previous one.
    static QList<RFreeText> makeLines(const QList<std::pair<int, QString>>& rowTexts);

private:
    // Puts text in place of count characters at 1-based position of the line and shifts what
    // follows in the list.
    void substitute(int line, int position, int count, const QString& text);
    void advance();
    void lowerLine(int line);

    QList<RFreeText> m_lines;
    QList<RFind> m_finds;
    QString m_findText;
    QString m_replacement;
    int m_next = 0; // occurrences before it were visited
    bool m_walking = false;
    bool m_changed = false;
};

// Lower case that keeps every character in its place, so positions found in the lower-cased
// text are positions in the text.
QString lowerCaseInPlace(const QString& text);

} // namespace tessaro

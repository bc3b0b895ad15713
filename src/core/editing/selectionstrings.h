#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tessaro {

class UserPrompts;
class UserSettings;

// A selection string with its checked flag.
struct SelectionString {
    QString text;
    bool checked = false;

    bool operator==(const SelectionString&) const = default;
};

// Why a string could not be added to a list of selection strings.
enum class AddStringResult { Added, Empty, Duplicate, Full };

// Appends text, checked, unless it is empty, the list holds it already (exact, case-sensitive)
// or the list is full.
AddStringResult addSelectionString(QList<SelectionString>& list, const QString& text);

// The user's selection strings, kept in the user settings record: 20 slots of at most 30
// bytes of UTF-8 with a checked flag each (the list ends at the first empty slot) and the mode,
// starts with or contains. Every change is written to "PSMSet.dat" at once; a failed write is
// shown with the system's error text and the settings in memory stay as they are.
class SelectionStrings {
public:
    static constexpr int kMaximum = 20;
    static constexpr int kCapacity = 30;

    SelectionStrings(UserSettings& settings, UserPrompts& prompts);

    QList<SelectionString> entries() const;
    // The checked strings in list order.
    QStringList checkedStrings() const;
    bool anyChecked() const;

    bool startsWith() const;
    void setStartsWith(bool on);
    // Takes the checked flags of the listed strings, in list order; saved only when one changed.
    void setChecked(const QList<bool>& flags);
    // Replaces all slots by the entries in order (the first 20, each cut to 30 bytes) and
    // clears the slots after them.
    void replaceAll(const QList<SelectionString>& entries);

private:
    int listed() const;
    void save();

    UserSettings& m_settings;
    UserPrompts& m_prompts;
};

} // namespace tessaro

/*
 * Keeps the user's selection strings, their checked flags and the matching mode in the user
 * settings record, which stays the single source: nothing is cached here, and each query reads the
 * record again. Changes are made in the record first and then written by save().
 * addSelectionString works apart from that on a caller's list, which replaceAll can later store.
 */
#include "core/editing/selectionstrings.h"

#include "core/io/fieldtext.h"
#include "core/shell/userprompts.h"
#include "core/startup/usersettings.h"

#include <algorithm>

namespace tessaro {

AddStringResult addSelectionString(QList<SelectionString>& list, const QString& text) {
    if (text.isEmpty())
        return AddStringResult::Empty;
    // Looked up before the size is checked, so a known string reports Duplicate even when the list
    // is full.
    const bool known = std::any_of(list.cbegin(), list.cend(),
                                   [&text](const SelectionString& s) { return s.text == text; });
    if (known)
        return AddStringResult::Duplicate;
    if (list.size() >= SelectionStrings::kMaximum)
        return AddStringResult::Full;
    list.append({text, true});
    return AddStringResult::Added;
}

SelectionStrings::SelectionStrings(UserSettings& settings, UserPrompts& prompts)
    : m_settings(settings)
    , m_prompts(prompts) {}

int SelectionStrings::listed() const {
    const QStringList& texts = m_settings.record().selectionStrings;
    // Slots after the first empty one are not seen, even if they hold text.
    const auto end = std::find_if(texts.cbegin(), texts.cend(),
                                  [](const QString& text) { return text.isEmpty(); });
    return int(end - texts.cbegin());
}

QList<SelectionString> SelectionStrings::entries() const {
    const UserSettingsRec& rec = m_settings.record();
    QList<SelectionString> result;
    // value() yields false when the record has fewer flags than strings.
    for (int i = 0; i < listed(); ++i)
        result.append({rec.selectionStrings.at(i), rec.selectionChecked.value(i)});
    return result;
}

QStringList SelectionStrings::checkedStrings() const {
    QStringList result;
    for (const SelectionString& entry : entries()) {
        if (entry.checked)
            result.append(entry.text);
    }
    return result;
}

bool SelectionStrings::anyChecked() const {
    return !checkedStrings().isEmpty();
}

bool SelectionStrings::startsWith() const {
    return m_settings.record().selectionStartsWith;
}

void SelectionStrings::setStartsWith(bool on) {
    if (on == startsWith())
        return;
    m_settings.record().selectionStartsWith = on;
    save();
}

void SelectionStrings::setChecked(const QList<bool>& flags) {
    QList<bool>& stored = m_settings.record().selectionChecked;
    bool changed = false;
    // Surplus flags are ignored, and listed strings without a flag keep the one they have.
    for (int i = 0; i < std::min(listed(), int(flags.size())); ++i) {
        changed = changed || stored.at(i) != flags.at(i);
        stored[i] = flags.at(i);
    }
    if (changed)
        save();
}

void SelectionStrings::replaceAll(const QList<SelectionString>& entries) {
    UserSettingsRec& rec = m_settings.record();
    rec.selectionStrings = QStringList(kMaximum);
    rec.selectionChecked = QList<bool>(kMaximum, false);
    int slot = 0;
    for (const SelectionString& entry : entries) {
        const QString text = fieldtext::fitted(entry.text, kCapacity);
        // An empty text takes no slot, because a gap would hide all later strings from listed().
        // The entries "a", "", "b" land in slots 0 and 1.
        if (text.isEmpty() || slot == kMaximum)
            continue;
        rec.selectionStrings[slot] = text;
        rec.selectionChecked[slot] = entry.checked;
        ++slot;
    }
    save();
}

void SelectionStrings::save() {
    if (!m_settings.UpdateFPSM())
        m_prompts.ask(PromptKind::Error, m_settings.errorString(), PromptButton::Ok);
}

} // namespace tessaro

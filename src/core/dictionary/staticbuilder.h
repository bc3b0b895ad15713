#pragma once

#include "core/dictionary/dictionaries.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace tessaro {

class UserPrompts;
class UserSettings;

// How far a build has come: folders begun and picture names read, or clipboard parts learned.
struct BuildProgress {
    int folders = 0;
    int titles = 0;

    bool operator==(const BuildProgress&) const = default;
};

// How a build ended: the whole source was read, the static maximum stopped the folder walk, the
// user stopped it, or the static files could not be written (the old ones were kept).
enum class BuildEnd { Complete, Full, Cancelled, Failed };

// Builds the static dictionary from the picture names of a folder tree or from lines of text,
// adding to it or replacing it, and indexes it anew. Runs on the user-interface thread: the window
// system is let through at a steady pace, and every step of the way is reported to the progress
// callback, which may cancel; what was learned until then stays. The static files are replaced
// only at the end, when the build wrote them whole: a failure leaves the old ones.
class StaticBuilder {
public:
    using Progress = std::function<void(const BuildProgress&)>;

    StaticBuilder(Dictionaries& dictionaries, UserSettings& settings, UserPrompts& prompts);

    void onProgress(Progress progress) { m_progress = std::move(progress); }
    // Stops the running build at its next step.
    void cancel() { m_cancelled = true; }

    // Learns the picture names of the folder (source "F"), each folder's entries sorted by name as
    // the picture list is (so a numbered series is one title), breadth first through its subfolders
    // when asked (never "zelthumb", and no folder twice, however links lead to it), until the
    // static dictionary holds more entries than the options allow: then "Dictionary full!".
    // Folders that cannot be read are skipped and named in one message at the end.
    BuildEnd MakeDic(const QString& folder, DicMode mode, bool subfolders);
    // Learns every line (source "C"), cleaned and cut at word ends into parts no longer than the
    // options' clipboard line length.
    BuildEnd buildFromText(const QStringList& lines, DicMode mode);

    const BuildProgress& progress() const { return m_counts; }
    // The folders the last folder build could not read, each with the reason.
    const QStringList& unreadableFolders() const { return m_unreadable; }

private:
    bool start(DicMode mode);
    BuildEnd walk(const QString& root, bool subfolders);
    void learnLine(const QString& line, int lineLength);
    // Stops at the next step: cancelled, or a write of the build failed.
    bool stopping() const;
    BuildEnd finish(const QString& contents, const QString& index, BuildEnd end);
    // Counts one step of the work; lets the window system through every so many.
    void step();
    void report();
    void reportUnreadable();
    int staticMaximum() const;

    Dictionaries& m_dictionaries;
    UserSettings& m_settings;
    UserPrompts& m_prompts;
    Progress m_progress;
    BuildProgress m_counts;
    QStringList m_unreadable;
    int m_steps = 0;
    bool m_cancelled = false;
};

} // namespace tessaro

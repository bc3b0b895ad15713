/*
 * Measures how long the completion list takes to follow a key typed into the free text field.
 * TypingWindow writes the settings, the dictionary and the pictures, opens a session over them and
 * brings the real main window into free text editing; TypeInFreeText then calls type() once per
 * iteration and reports the time it returns. The window is shared by the runs, so its slow setup
 * stays outside the measured time.
 */
#include "benchfolder.h"
#include "core/dictionary/userdictionaries.h"
#include "core/platform/systemfacts.h"
#include "core/startup/programoptions.h"
#include "core/startup/startup.h"
#include "gui/dictionary/dictionarylines.h"
#include "gui/editing/stage1column.h"
#include "gui/editing/stage1controller.h"
#include "gui/editing/stage2column.h"
#include "gui/shell/mainwindow.h"
#include "gui/startup/sessionwiring.h"
#include "titlemaker.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

using namespace tessaro;

namespace {

constexpr int kStaticTitles = 100000;
constexpr int kPictures = 20;

// The main window editing the free text of a folder's pictures, the user's static dictionary
// holding kStaticTitles made-up titles and the completion list allowed its most lines.
class TypingWindow {
public:
    // Each step needs the one before it, so the first failure skips the rest and leaves opened
    // false; type() and lines() must not be called then. The dictionary file has to be written
    // before LoadSessionDictionaries.
    TypingWindow() {
        opened = QDir().mkpath(m_data) && bench::writeOverallSettings(m_data) &&
                 bench::writeWordDictionary(m_data + "/LoadedDic.dat", kStaticTitles);
        bench::makePictureFolder(m_pictures, kPictures);
        opened = opened && m_startup.InitApplication(m_data, {1280, 1024, false}) &&
                 m_startup.InitSession(m_pictures) && m_startup.OpenSession();
        if (!opened)
            return;
        UserSettingsRec& settings = m_startup.userData().settings().record();
        ProgramOptions options = ProgramOptions::of(settings);
        options.maximumHits = ProgramOptions::kMaximumHits.maximum;
        options.applyTo(settings);
        m_dictionaries = LoadSessionDictionaries(m_startup.userData().files(),
                                                 m_startup.session().workFiles(), m_prompts);
        m_controllers = connectSession(m_window, m_startup.userData(), m_startup.session(),
                                       *m_dictionaries, m_prompts, m_system);
        m_window.resize(1280, 1000);
        m_window.show();
        m_dictionaries->setMainWindowShown(true);
        m_controllers.stage1->selection().BulkSelect(BulkSelection::All, false);
        m_window.stage1->BtnEditAll->click();
        // Lets the window finish showing itself before the first key is timed.
        QApplication::processEvents();
    }

    // The time from a key press in the field to the completion list filled and painted.
    double type(const QString& before, char key) {
        // Setting the starting text and handling its events come before the clock starts, so that
        // the measured time covers the key press alone.
        QLineEdit& field = *m_window.stage2->TitleEd;
        field.setText(before);
        QApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(&field, key);
        QApplication::processEvents();
        return double(clock.nsecsElapsed()) / 1e9;
    }
    int lines() const { return m_window.stage2->StringsRE->lineCount(); }

    bool opened = false;

private:
    // The order of the members matters: the paths need m_dir, and m_startup takes m_prompts and
    // m_system. Destruction runs backwards, so the controllers go before the window, and the
    // window before the dictionaries.
    QTemporaryDir m_dir;
    QString m_data = m_dir.filePath("data/Tessaro");
    QString m_pictures = m_dir.filePath("pictures");
    LocalSystem m_system;
    bench::SilentPrompts m_prompts;
    Startup m_startup{m_prompts, m_system};
    std::unique_ptr<Dictionaries> m_dictionaries;
    MainWindow m_window;
    SessionControllers m_controllers;
};

TypingWindow& typingWindow() {
    // Built on the first call rather than as a global, because a widget needs the QApplication to
    // exist.
    static TypingWindow window;
    return window;
}

// A first letter (the worst case: a whole bucket of candidates) or a second one after it.
void TypeInFreeText(benchmark::State& state) {
    TypingWindow& window = typingWindow();
    if (!window.opened) {
        state.SkipWithError("the session did not open");
        return;
    }
    static const char keys[] = {'s', 'k', 'e', 't'};
    const bool second = state.range(0) == 1;
    int turn = 0;
    for (auto _ : state) {
        // Changing the letter keeps successive iterations from repeating the same search. The
        // second-letter run starts from "s", "k", "e" or "t" and times the "a" typed after it.
        const char key = keys[turn++ % 4];
        state.SetIterationTime(second ? window.type(QString(QLatin1Char(key)), 'a')
                                      : window.type({}, key));
    }
    state.SetLabel(second ? "second letter" : "first letter");
    // Describes the list after the last key typed, not an average.
    state.counters["lines"] = window.lines();
}

} // namespace

// Argument 0 times the first letter and 1 the second; manual time makes the benchmark use the
// seconds from type().
BENCHMARK(TypeInFreeText)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond);

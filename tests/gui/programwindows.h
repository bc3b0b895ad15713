#pragma once

#include "core/dictionary/dictionaries.h"
#include "core/startup/startup.h"
#include "gui/startup/sessionwiring.h"
#include "support/fakeprompts.h"
#include "support/fakesystem.h"

#include <QLocale>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <span>

class QWidget;

namespace tessaro::test {

extern const QLocale kEnglish;
extern const QLocale kDutch;
// The subjects the user gave, shown as given in either language.
extern const QStringList kSubjects;

// The program started in one language on a folder of two pictures, with storage management set
// up to file by subject, so that every control of the main window shows.
class Program {
public:
    explicit Program(const QLocale& locale);
    ~Program();

    UserData& user() { return m_startup.userData(); }
    Session& session() { return m_startup.session(); }
    Dictionaries& dictionaries() { return *m_dictionaries; }
    const QString& data() const { return m_data; }
    // Connects the main window as the program does and shows it on the screen.
    SessionControllers showMainWindow(MainWindow& window);
    FakePrompts prompts;
    FakeSystem system;

private:
    QTemporaryDir m_dir;
    QString m_data;
    QString m_pictures;
    Startup m_startup{prompts, system};
    std::unique_ptr<Dictionaries> m_dictionaries;
};

// Looks at a shown window in one of its states (a page, a step, a mode).
using LookAt = std::function<void(QWidget& window, const char* state)>;

// One window of the program: opens it as the program shows it and lets the look see it in each
// of its states.
struct ProgramWindow {
    const char* name;
    std::function<void(Program&, const LookAt&)> open;
};

// Every window and dialog of the program; a new window is one more line.
std::span<const ProgramWindow> programWindows();

} // namespace tessaro::test

#pragma once

#include "core/dictionary/userdictionaries.h"
#include "core/startup/startup.h"
#include "support/fakeprompts.h"
#include "support/fakesystem.h"

#include <QLocale>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace tessaro::test {

// The program started in one language on a folder of two pictures, with its user data, session
// and dictionaries, as a window needs them.
class Program {
public:
    explicit Program(const QLocale& locale);
    ~Program();

    UserData& user() { return m_startup.userData(); }
    Session& session() { return m_startup.session(); }
    Dictionaries& dictionaries() { return *m_dictionaries; }
    const QString& data() const { return m_data; }
    FakePrompts prompts;
    FakeSystem system;

private:
    QTemporaryDir m_dir;
    QString m_data;
    QString m_pictures;
    Startup m_startup{prompts, system};
    std::unique_ptr<Dictionaries> m_dictionaries;
};

// Looks at a window while it is built and filled as the program fills it.
using InspectWindow = std::function<void(QWidget& window)>;

struct ProgramWindow {
    const char* name;
    std::function<void(Program&, const InspectWindow&)> open;
};

// Every window of the program; a new window is one more line.
const std::vector<ProgramWindow>& programWindows();

inline const QLocale kEnglish(QLocale::English, QLocale::UnitedKingdom);
inline const QLocale kDutch(QLocale::Dutch, QLocale::Netherlands);

} // namespace tessaro::test

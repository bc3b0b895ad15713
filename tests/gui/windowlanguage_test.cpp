#include "programwindows.h"

#include "core/shell/language.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QUrl>
#include <gtest/gtest.h>

using namespace tessaro;
using namespace tessaro::test;

namespace {

// Texts that read the same in English and Dutch: names, words both languages share, file names,
// paths, the picture folder's name and the notation of date and time formats; the user's
// subjects too.
const QSet<QString> kSameInBothLanguages = {
    QStringLiteral("OK"),       QStringLiteral("&OK"),    QStringLiteral("Help"),
    QStringLiteral("&Help"),    QStringLiteral(">&Help"), QStringLiteral("Ex&tra"),
    QStringLiteral("Tessaro"),  QStringLiteral("Sel"),    QStringLiteral("Tag"),
    QStringLiteral("Atlantis"), QStringLiteral("&Abort"), QStringLiteral("Type"),
    QStringLiteral("Prefix"),   QStringLiteral("Suffix"), QStringLiteral("pictures"),
    QStringLiteral("&Enter"),
};
// Matches a text made up wholly of format parts and separators, such as "yyyy-mm-dd" or "hh.mm". A
// single other letter, as in "jjjj-mm-dd", makes it fail.
const QRegularExpression kFormatNotation(QStringLiteral("^(yyyy|yy|mm|dd|hh|ss|am|[-. ])+$"));
// Matches one name with an extension of 1 to 5 letters or digits, such as "p1.jpg". Spaces and
// slashes are ruled out, so a sentence is not taken for a file name.
const QRegularExpression kFileName(QStringLiteral("^[^/\\s]+\\.[A-Za-z0-9]{1,5}$"));

bool sameInBothLanguages(const QString& text) {
    return kSameInBothLanguages.contains(text) || kSubjects.contains(text) ||
           kFormatNotation.match(text).hasMatch() || kFileName.match(text).hasMatch() ||
           QDir::isAbsolutePath(text) || QUrl(text).isLocalFile() ||
           !text.contains(QRegularExpression(QStringLiteral("[A-Za-z]")));
}

void addText(QSet<QString>& texts, const QString& text) {
    // A leading "QQ" is cut off, so the text behind it is what gets compared. Blank texts, and
    // those with nothing after the "QQ", are left out.
    QString shown = text;
    if (shown.startsWith(QLatin1String("QQ")))
        shown.remove(0, 2);
    if (!shown.trimmed().isEmpty())
        texts.insert(shown);
}

// Descends into submenus, so their entries are found although no menu has been opened.
void addActions(QSet<QString>& texts, const QList<QAction*>& actions) {
    for (const QAction* action : actions) {
        addText(texts, action->text());
        addText(texts, action->statusTip());
        if (action->menu())
            addActions(texts, action->menu()->actions());
    }
}

// A model that supplies no headers of its own answers with column numbers; these hold no letters
// and pass as the same in both languages.
void addHeaders(QSet<QString>& texts, const QAbstractItemView& view) {
    const QAbstractItemModel* model = view.model();
    if (!model)
        return;
    for (int column = 0; column < model->columnCount(); ++column)
        addText(texts, model->headerData(column, Qt::Horizontal).toString());
}

// Every text a user can read in the window: titles, captions, hints, items and headers.
QSet<QString> visibleTexts(const QWidget& window) {
    QSet<QString> texts;
    addText(texts, window.windowTitle());
    QList<const QWidget*> widgets{&window};
    for (const QWidget* child : window.findChildren<QWidget*>())
        widgets << child;
    for (const QWidget* widget : widgets) {
        addText(texts, widget->toolTip());
        addText(texts, widget->accessibleName());
        addText(texts, widget->statusTip());
        addActions(texts, widget->actions());
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            addText(texts, label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            addText(texts, button->text());
        if (const auto* box = qobject_cast<const QGroupBox*>(widget))
            addText(texts, box->title());
        if (const auto* field = qobject_cast<const QLineEdit*>(widget))
            addText(texts, field->placeholderText());
        if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                addText(texts, combo->itemText(i));
        }
        if (const auto* tabs = qobject_cast<const QTabWidget*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                addText(texts, tabs->tabText(i));
        }
        if (const auto* view = qobject_cast<const QAbstractItemView*>(widget))
            addHeaders(texts, *view);
        if (const auto* bar = qobject_cast<const QMenuBar*>(widget))
            addActions(texts, bar->actions());
    }
    return texts;
}

// Every text a user can read in each state of the window.
QSet<QString> textsOf(const ProgramWindow& window, Program& program) {
    QSet<QString> texts;
    window.open(program, [&texts](QWidget& shown, const char*) { texts += visibleTexts(shown); });
    return texts;
}

// Each window built in English and in Dutch shows no text of one language in the other: a text
// that reads the same in both is one that was left untranslated.
TEST(WindowLanguage, NoWindowKeepsATextOfTheOtherLanguage) {
    for (const ProgramWindow& window : programWindows()) {
        QSet<QString> english;
        {
            Program program(kEnglish);
            english = textsOf(window, program);
        }
        QSet<QString> dutch;
        {
            Program program(kDutch);
            ASSERT_FALSE(currentLanguage().isEnglish());
            dutch = textsOf(window, program);
        }
        EXPECT_FALSE(english.isEmpty()) << window.name;
        QStringList untranslated;
        for (const QString& text : english) {
            if (dutch.contains(text) && !sameInBothLanguages(text))
                untranslated << text;
        }
        untranslated.sort();
        EXPECT_TRUE(untranslated.isEmpty())
            << window.name << ":\n  " << untranslated.join(QStringLiteral("\n  ")).toStdString();
    }
}

} // namespace

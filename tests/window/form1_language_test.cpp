// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window in English and back in Czech, switched while it runs: every text it shows
// follows the language, and what the program filled in (values, time, ranges, the playback
// caption's meaning) stays.

#include "form1_test_support.h"

#include "files/file_io.h"
#include "files/settings_file.h"
#include "model/examples.h"
#include "window/help.h"
#include "window/language.h"
#include "window/main_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <cerrno>
#include <memory>
#include <string>

namespace {

// Only letters with Czech diacritics count, so a Czech word written without any of them, such as
// "Graf", passes every check that uses this pattern; a leftover Czech text is caught only if it
// has at least one of these letters.
const QRegularExpression CzechLetters(QStringLiteral("[ěščřžýáíéúůťďňĚŠČŘŽÝÁÍÉÚŮŤĎŇ]"));

// Every text of a widget that the user sees or a screen reader reads, by a key that names
// the widget and the kind of text.
QMap<QString, QString> TextsOf(const QWidget& top) {
    // Keys have the form "name.kind", and QMap::insert replaces a value under an existing key, so
    // two widgets with the same name keep only the text of the one visited last.
    QMap<QString, QString> texts;
    // The top widget goes in first so that its own window title and accessible texts count;
    // findChildren searches recursively, so descendants at any depth follow.
    QList<const QWidget*> widgets{&top};
    for (const QWidget* w : top.findChildren<QWidget*>())
        widgets << w;
    for (const QWidget* w : widgets) {
        // A widget without an object name falls back to its class name, giving keys such as
        // "QLabel.text" for an unnamed label.
        const QString name = w->objectName().isEmpty()
                                 ? QString::fromLatin1(w->metaObject()->className())
                                 : w->objectName();
        // Empty texts add no key, so a text that becomes empty shows up in a comparison of two
        // maps as a missing key, not as an empty value.
        const auto add = [&](const char* kind, const QString& text) {
            if (!text.isEmpty()) texts.insert(name + QLatin1Char('.') + QLatin1String(kind), text);
        };
        // Only top-level windows report a title; a child's windowTitle is ignored.
        if (w->isWindow()) add("title", w->windowTitle());
        add("tooltip", w->toolTip());
        add("name", w->accessibleName());
        add("description", w->accessibleDescription());
        // The name the accessibility layer hands to a screen reader, which can differ from
        // accessibleName() when that is empty and the name comes from the widget's own text.
        if (const QAccessibleInterface* face =
                QAccessible::queryAccessibleInterface(const_cast<QWidget*>(w)))
            add("read", face->text(QAccessible::Name));
        if (const auto* label = qobject_cast<const QLabel*>(w)) add("text", label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            add("text", button->text());
        if (const auto* frame = qobject_cast<const QGroupBox*>(w)) add("text", frame->title());
        if (const auto* menu = qobject_cast<const QMenu*>(w)) add("title", menu->title());
        // Plain text, so the help's markup does not count, only the words shown.
        if (const auto* browser = qobject_cast<const QTextBrowser*>(w))
            add("text", browser->toPlainText());
        if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
            add("text", combo->currentText());
            // Each entry gets its own key ("item0", "item1", ...), so a change in any entry of the
            // list is seen, not only in the current one.
            for (int i = 0; i < combo->count(); ++i)
                add(("item" + std::to_string(i)).c_str(), combo->itemText(i));
        }
    }
    return texts;
}

// The texts of the actions under top, by the action's place among them; the language menu's
// "Čeština" names itself in its own language and is left out.
QMap<QString, QString> ActionTextsOf(const QWidget& top) {
    // The keys hold the action's position, so two maps taken at different moments compare
    // correctly only while the same actions exist in the same order.
    QMap<QString, QString> texts;
    const QList<QAction*> actions = top.findChildren<QAction*>();
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const QString key = QStringLiteral("action%1.").arg(i);
        // The key is built before this skip and i still advances, so the actions after the skipped
        // one keep the same numbers.
        if (actions[i]->text() == QStringLiteral("Čeština")) continue;
        texts.insert(key + QStringLiteral("text"), actions[i]->text());
        texts.insert(key + QStringLiteral("tooltip"), actions[i]->toolTip());
    }
    return texts;
}

// Each entry comes out as "key: text", so a failing expectation shows which widget and which kind
// of text kept a Czech letter; an empty list means none did.
QStringList CzechAmong(const QMap<QString, QString>& texts) {
    QStringList czech;
    for (auto it = texts.begin(); it != texts.end(); ++it)
        if (it.value().contains(CzechLetters))
            czech << it.key() + QStringLiteral(": ") + it.value();
    return czech;
}

// The labels whose text the program fills: the values, the time, the edited coordinate, the
// graphs' ranges and titles, the read-out.
const char* const FilledLabels[] = {
    "Label11", "Label12", "Label13", "Label14", "Label15", "Label16", "Label56",
    "Label59", "Label58", "Label57", "Label64", "Label48", "Label18", "Label22",
    "Label23", "Label33", "Label34", "Label35", "Label36", "Label37", "Label38",
    "Label39", "Label40", "Label41", "Label42", "Label43", "Label44"};

// Each test ends with the language set back to Czech, so a test that switched to English does not
// leave the next one starting in English.
class Languages : public LoadedForm {
protected:
    void TearDown() override {
        // clock is a member of this class and is destroyed before the form in the base class, so
        // the form must stop pointing at it first.
        form.SetPlaybackClock(nullptr);
        SwitchLanguage(Language::Czech);
    }

    // A state that differs from the start everywhere the program writes: another time,
    // another edited coordinate, a read-out of graph 1.
    void MoveAway() {
        // Sample 123 instead of 0, so the time and the instant values differ from those at start.
        Get<QScrollBar>("HScroll1")->setValue(123);
        // Option6 picks y(t) as the edited coordinate, so the label in front of the editor changes
        // from its starting "x(t) =".
        QTest::mouseClick(Get("Option6"), Qt::LeftButton);
        // Moving the pointer over graph 1 fills the read-out labels of the graph values.
        QTest::mouseMove(Get("Picture2"), QPoint(40, 30));
        QTest::mouseMove(Get("Picture2"), QPoint(41, 31));
    }

    // Keyed by object name, so the results of two calls compare label by label.
    QMap<QString, QString> Filled() {
        QMap<QString, QString> texts;
        for (const char* name : FilledLabels) {
            const QLabel* label = Get<QLabel>(QString::fromLatin1(name));
            texts.insert(label->objectName(), label->text());
        }
        return texts;
    }

    void ClickButton(const char* name) { QTest::mouseClick(Get(name), Qt::LeftButton); }

    StepClock clock;
};

// The help is opened before the switch, so an already open dialog has to change language; after
// that a fresh one is checked as well.
TEST_F(Languages, EnglishLeavesNoCzechTextInTheWindowOrItsHelp) {
    MoveAway();
    QDialog* help = ShowHelp(&form);
    SwitchLanguage(Language::English);
    EXPECT_EQ(CzechAmong(TextsOf(form)), QStringList());
    EXPECT_EQ(CzechAmong(TextsOf(*help)), QStringList());
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Help"));
    // In Czech this button reads "Přepočítej".
    EXPECT_EQ(Get<QPushButton>("Command4")->text(), QStringLiteral("Recompute"));

    // Made while English is on, the help is English from the start.
    delete help;
    EXPECT_EQ(CzechAmong(TextsOf(*ShowHelp(&form))), QStringList());
}

TEST_F(Languages, BackInCzechEveryTextIsAsBefore) {
    MoveAway();
    ShowHelp(&form);
    // Taken after MoveAway, so the baseline already holds the program's own filled texts and not
    // only the start values.
    const QMap<QString, QString> czech = TextsOf(form);
    const QMap<QString, QString> filled = Filled();

    SwitchLanguage(Language::English);
    // Proves that at least one text changed, so the equality after the way back is not trivial.
    EXPECT_NE(TextsOf(form), czech);
    // The filled texts, numbers included, must stay the same character for character.
    EXPECT_EQ(Filled(), filled) << "the language changed what the program shows";

    SwitchLanguage(Language::Czech);
    EXPECT_EQ(TextsOf(form), czech);
    EXPECT_EQ(Filled(), filled);
}

// The stop button shows its caption in the language in force, and playback still tells a
// paused run from an idle one.
TEST_F(Languages, PausedPlaybackResumesAfterASwitch) {
    // Playback is driven by the step clock instead of real time; at step 5 the callback clicks
    // Command2, which pauses the run that Command1 starts.
    form.SetPlaybackClock(&clock);
    clock.at[5] = [this] { ClickButton("Command2"); };
    ClickButton("Command1");
    // Stops the test if the pause did not happen, since every later check assumes a paused run.
    ASSERT_EQ(Get<QPushButton>("Command2")->text(), Continue);

    SwitchLanguage(Language::English);
    EXPECT_EQ(Get<QPushButton>("Command2")->text(), QStringLiteral("Resume"));
    // The time reached at the pause is kept across the switch.
    EXPECT_EQ(Get<QLabel>("Label48")->text(), QStringLiteral("0.20"));

    QString whileRunning;
    // Scheduled for the next step after the current one, so the button's caption is recorded while
    // the resumed run is going.
    clock.at[clock.step + 1] = [this, &whileRunning] {
        whileRunning = Get<QPushButton>("Command2")->text();
    };
    // Clicking Command2 while paused resumes the run; with the step clock the run has reached its
    // end by the time this call returns, as the following checks show.
    ClickButton("Command2");
    EXPECT_EQ(whileRunning, Stop);
    // The run ended on the last sample and is no longer running, yet the button keeps the English
    // "Resume" caption.
    EXPECT_EQ(form.playback().CurSample, model::SampleMax);
    EXPECT_EQ(form.playback().bRunning, 0);
    EXPECT_EQ(Get<QPushButton>("Command2")->text(), QStringLiteral("Resume"));
}

TEST_F(Languages, ExampleNamesAndFileReasonsFollowTheLanguage) {
    SwitchLanguage(Language::English);
    QStringList names;
    for (const model::Example& example : model::Examples()) {
        // The examples are looked up in the "Examples" context; none of the English names may keep
        // a Czech letter.
        const QString name = Translated("Examples", example.name);
        EXPECT_FALSE(name.contains(CzechLetters)) << name.toStdString();
        names << name;
    }
    // If the size is unchanged after removing duplicates, no two examples share an English name.
    names.removeDuplicates();
    EXPECT_EQ(names.size(), static_cast<qsizetype>(model::Examples().size()));
    EXPECT_EQ(SystemErrorText(ENOENT), QStringLiteral("the file does not exist"));
    // A number without a known text falls back to a generic message that carries the number.
    EXPECT_EQ(SystemErrorText(123456), QStringLiteral("system error number 123456"));

    SwitchLanguage(Language::Czech);
    // Back in Czech, the fourth example's name returns in Czech.
    EXPECT_EQ(Translated("Examples", model::Examples()[3].name), QStringLiteral("Šikmý vrh"));
    EXPECT_EQ(SystemErrorText(ENOENT), QStringLiteral("soubor neexistuje"));
}

// The main window's menus, their commands and its status line follow the language too, and
// come back as they were.
class WindowLanguages : public testing::Test {
protected:
    void TearDown() override { SwitchLanguage(Language::Czech); }

    // Merges the widget texts with the action texts; a widget key and an action key never share a
    // form, as action keys begin with "action" and a number.
    QMap<QString, QString> AllTexts() {
        QMap<QString, QString> texts = TextsOf(window);
        texts.insert(ActionTextsOf(window));
        return texts;
    }

    // A new MainWindow for each test.
    MainWindow window;
};

TEST_F(WindowLanguages, EnglishLeavesNoCzechInTheMenusOrTheStatusLine) {
    // Load fills the form first, so the baseline includes what the program writes into it.
    window.form().Load();
    const QMap<QString, QString> czech = AllTexts();
    // Without a Czech letter in the baseline, the English check that follows would pass trivially.
    ASSERT_FALSE(CzechAmong(czech).isEmpty());

    SwitchLanguage(Language::English);
    EXPECT_EQ(CzechAmong(AllTexts()), QStringList());
    QStringList titles;
    // The menu bar's actions are its top-level menus in order; "&" marks the letter used for the
    // keyboard shortcut.
    for (const QAction* menu : window.menuBar()->actions())
        titles << menu->text();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("&File"), QStringLiteral("&Edit"),
                                   QStringLiteral("&View"), QStringLiteral("&Playback"),
                                   QStringLiteral("E&xamples"), QStringLiteral("&Help")}));

    SwitchLanguage(Language::Czech);
    EXPECT_EQ(AllTexts(), czech);
}

struct LocaleCase {
    const char* locale;
    Language language;
};

class SystemLocale : public testing::TestWithParam<LocaleCase> {};

// The system language decides only for the System choice; an explicit Czech or English choice wins
// over any locale.
TEST_P(SystemLocale, CzechForCzechAndSlovakEnglishOtherwise) {
    const LocaleCase& c = GetParam();
    const QLocale locale(QString::fromLatin1(c.locale));
    EXPECT_EQ(SystemLanguage(locale), c.language);
    EXPECT_EQ(LanguageOf(LanguageChoice::System, locale), c.language);
    EXPECT_EQ(LanguageOf(LanguageChoice::Czech, locale), Language::Czech);
    EXPECT_EQ(LanguageOf(LanguageChoice::English, locale), Language::English);
}

// "C" stands for a locale with no language of its own and must give English like any other
// language besides Czech and Slovak.
INSTANTIATE_TEST_SUITE_P(
    Locales, SystemLocale,
    testing::Values(LocaleCase{"cs_CZ", Language::Czech}, LocaleCase{"sk_SK", Language::Czech},
                    LocaleCase{"en_US", Language::English}, LocaleCase{"en_GB", Language::English},
                    LocaleCase{"de_DE", Language::English}, LocaleCase{"pl_PL", Language::English},
                    LocaleCase{"C", Language::English}));

// The choice from the menu, kept in a settings folder of the test's own.
class LanguageMenu : public testing::Test {
protected:
    // Both the native and the INI formats are redirected for user scope, so settings in either
    // format end up in the temporary folder and not among the user's real settings.
    void SetUp() override {
        // isValid is false if the folder could not be created; the assertion stops the test before
        // anything is written elsewhere.
        ASSERT_TRUE(settingsDir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    }
    void TearDown() override { SwitchLanguage(Language::Czech); }

    static QStringList Captions(const QActionGroup& group) {
        QStringList captions;
        for (const QAction* action : group.actions())
            captions << action->text();
        return captions;
    }
    // An empty string when no action in the group is checked.
    static QString Checked(const QActionGroup& group) {
        return group.checkedAction() ? group.checkedAction()->text() : QString();
    }

    QTemporaryDir settingsDir;
    // Parent of the action groups made in the tests.
    QObject owner;
};

TEST_F(LanguageMenu, APickSwitchesAtOnceAndIsKept) {
    // The group is owned here and deleted at the end of the test.
    const std::unique_ptr<QActionGroup> group(LanguageActions(&owner));
    EXPECT_TRUE(group->isExclusive());
    EXPECT_EQ(Captions(*group),
              (QStringList{QStringLiteral("Podle systému"), QStringLiteral("Čeština"),
                           QStringLiteral("English")}));
    // With nothing stored, "Podle systému" (the system choice) starts checked.
    EXPECT_EQ(Checked(*group), QStringLiteral("Podle systému"));

    // Index 2 is "English" in the caption order checked above.
    group->actions()[2]->trigger();
    // The language change reaches the widgets as posted events; delivering them here, before the
    // checks, lets the captions already show the new language.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(CurrentLanguage(), Language::English);
    EXPECT_EQ(StoredLanguageChoice(), LanguageChoice::English);
    // The menu's own caption follows; the languages keep their own names.
    EXPECT_EQ(Captions(*group),
              (QStringList{QStringLiteral("As the system"), QStringLiteral("Čeština"),
                           QStringLiteral("English")}));
    // A group made later reads the stored choice and starts with English checked.
    const std::unique_ptr<QActionGroup> later(LanguageActions(&owner));
    EXPECT_EQ(Checked(*later), QStringLiteral("English"));

    // Index 1 is "Čeština".
    group->actions()[1]->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(CurrentLanguage(), Language::Czech);
    EXPECT_EQ(StoredLanguageChoice(), LanguageChoice::Czech);
    EXPECT_EQ(group->actions()[0]->text(), QStringLiteral("Podle systému"));
}

TEST_F(LanguageMenu, AnUnknownKeptChoiceFollowsTheSystem) {
    {
        // The inner scope destroys the QSettings, which writes the value out before
        // StoredLanguageChoice reads it.
        const std::unique_ptr<QSettings> settings = OpenProgramSettings();
        ASSERT_NE(settings, nullptr);
        // A value that matches no choice.
        settings->setValue(QStringLiteral("language"), QStringLiteral("tlh"));
    }
    // Anything not recognized reads back as the system choice.
    EXPECT_EQ(StoredLanguageChoice(), LanguageChoice::System);
    StoreLanguageChoice(LanguageChoice::English);
    EXPECT_EQ(StoredLanguageChoice(), LanguageChoice::English);
    // Storing System and reading it back gives System, so it is kept as a value of its own and not
    // only as the fallback.
    StoreLanguageChoice(LanguageChoice::System);
    EXPECT_EQ(StoredLanguageChoice(), LanguageChoice::System);
}

} // namespace

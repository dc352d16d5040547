// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window around the form: its menus, undo and redo of the equations, the note on a
// dropped number, the status line, the examples' views, the keyboard's context menu and the
// last run's equations, driven with real keys and clicks where the wiring matters.

#include "form1_test_support.h"

#include "files/equation_file.h"
#include "model/examples.h"
#include "model/quantities.h"
#include "view/view_state.h"
#include "window/command_host.h"
#include "window/commands.h"
#include "window/editor.h"
#include "window/example_showings.h"
#include "window/main_window.h"
#include "window/picture_box.h"
#include "window/playback.h"
#include "window/print_preview.h"
#include "window/refusal_note.h"
#include "window/scale_host.h"
#include "window/scaled_rect.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace {

class Shell : public ::testing::Test {
public:
    void SetUp() override {
        window.host().ShowRemembered();
        form().Load();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        form().commands().SetTell([this](const QString& message) { told << message; });
    }

    Form1& form() { return window.form(); }
    template <typename Control = QWidget> Control* Get(const QString& name) {
        return Find<Control>(form(), name);
    }
    QMenu* MenuTitled(const QString& title) {
        for (QAction* action : window.menuBar()->actions())
            if (action->text() == title) return action->menu();
        ADD_FAILURE() << title.toStdString();
        return nullptr;
    }
    // Types into a coefficient box and leaves it with Tab, as the user commits it.
    void TypeInto(const QString& box, const QString& text) {
        auto* edit = Get<QLineEdit>(box);
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &window, static_cast<Qt::Key>(key), modifiers);
    }
    QStringList BoxTexts() {
        QStringList texts;
        for (int box = 1; box <= 14; ++box)
            texts << Get<QLineEdit>(QStringLiteral("Text%1").arg(box))->text();
        return texts;
    }

    OwnSettings settings; // before the window, which reads them
    MainWindow window;
    QStringList told;
};

// ---- The menu bar ---------------------------------------------------------------------------

// Each menu's entries as "caption" or "caption<TAB>shortcut"; "-" a separator, "name >" a
// submenu.
QStringList Entries(const QMenu& menu) {
    QStringList entries;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator()) {
            entries << QStringLiteral("-");
        } else if (action->menu()) {
            entries << action->text() + QStringLiteral(" >");
        } else {
            const QString keys = action->shortcut().toString(QKeySequence::PortableText);
            entries << (keys.isEmpty() ? action->text() : action->text() + '\t' + keys);
        }
    }
    return entries;
}

struct MenuCase {
    const char* title;
    QStringList entries;
};

void PrintTo(const MenuCase& c, std::ostream* out) {
    *out << c.title;
}

class MenuBar : public Shell, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuBar, ListsItsCommandsWithTheirShortcuts) {
    const MenuCase& c = GetParam();
    QMenu* menu = MenuTitled(QString::fromUtf8(c.title));
    ASSERT_NE(menu, nullptr);
    form().commands().Refresh();
    EXPECT_EQ(Entries(*menu), c.entries);
}

const MenuCase MenuCases[] = {
    {"&Soubor",
     {"Otevřít rovnice…\tCtrl+O", "Nedávné soubory >", "Rovnice z minulého spuštění", "-",
      "Uložit rovnice…\tCtrl+S", "Uložit rovnice jako…\tCtrl+Shift+S",
      "Exportovat data (CSV)…\tCtrl+E", "Exportovat animaci…", "-", "Uložit obrázek…",
      "Uložit obrázek pohledu…", "Uložit obrázek okna…", "Kopírovat obrázek okna", "-",
      "Tisk…\tCtrl+P", "-", "Konec\tCtrl+Q"}},
    {"Úpr&avy", {"Zpět\tCtrl+Z", "Znovu\tCtrl+Shift+Z", "-", "Vlastní rovnice…\tCtrl+Shift+E"}},
    {"&Zobrazení",
     {"Výchozí pohled\tCtrl+R", "Celý pohyb v pohledu\tCtrl+F", "-", "Celá obrazovka\tF11",
      "Zvětšit\tCtrl++", "Zmenšit\tCtrl+-", "Původní velikost\tCtrl+0", "-", "Jazyk >"}},
    {"&Přehrávání",
     {"Start\tMezerník", "Stop", "-", "¼×\tCtrl+1", "½×\tCtrl+2", "1× (skutečný čas)\tCtrl+3",
      "2×\tCtrl+4", "Co nejrychleji\tCtrl+5"}},
    {"Pří&klady",
     {"Rovnoměrný přímočarý pohyb", "Rovnoměrně zrychlený přímočarý pohyb",
      "Rovnoměrně zpomalený přímočarý pohyb", "Šikmý vrh", "Šikmý vrh z výšky",
      "Rovnoměrný pohyb po kružnici", "Rovnoměrně zrychlený pohyb po kružnici",
      "Pohyb po kružnici s posuvem", "Cykloida", "Epicykl", "Pohyb po šroubovici",
      "Pohyb po kuželové šroubovici", "Tlumená spirála", "Harmonické kmitání", "Tlumené kmitání",
      "Lissajousův obrazec"}},
    {"&Nápověda", {"Nápověda\tF1", "O programu"}},
};

INSTANTIATE_TEST_SUITE_P(Shell, MenuBar, ::testing::ValuesIn(MenuCases), [](const auto& test) {
    std::string name;
    for (const char c : std::string(test.param.title))
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) name += c;
    return name;
});

TEST_F(Shell, MenuBarLiesAboveTheFormAndTheStatusBarBelowIt) {
    const QRect formArea(form().mapTo(&window, QPoint()), form().size());
    EXPECT_LE(window.menuBar()->geometry().bottom(), formArea.top());
    EXPECT_GE(window.statusBar()->geometry().top(), formArea.bottom());
    EXPECT_EQ(form().size(), ScaledRect({0, 0, 813, 546}, form().Scale()).size())
        << "the form keeps its proportions";
    EXPECT_TRUE(window.screen()->availableGeometry().contains(window.frameGeometry()))
        << "the whole window on the screen";
}

// The letter after "&", lower case; none when the text has no mnemonic.
QChar Mnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toLower();
        ++i;
    }
    return {};
}

// No letter opens two menus of the bar, in either language; in English every command of a
// menu has a letter of its own, but the speeds, which Ctrl with a digit picks.
class Mnemonics : public Shell, public ::testing::WithParamInterface<Language> {
protected:
    void TearDown() override { SwitchLanguage(Language::Czech); }
};

TEST_P(Mnemonics, AreNeverTwiceInAMenuAndEveryEnglishCommandHasOne) {
    SwitchLanguage(GetParam());
    form().commands().Refresh();
    QList<QChar> bar;
    for (const QAction* menu : window.menuBar()->actions()) {
        const QChar letter = Mnemonic(menu->text());
        ASSERT_FALSE(letter.isNull()) << menu->text().toStdString();
        EXPECT_FALSE(bar.contains(letter)) << menu->text().toStdString();
        bar << letter;
        QList<QChar> items;
        for (const QAction* item : menu->menu()->actions()) {
            if (item->isSeparator() || form().commands().speedActions().contains(item)) continue;
            const QChar own = Mnemonic(item->text());
            if (GetParam() == Language::English) {
                EXPECT_FALSE(own.isNull()) << item->text().toStdString();
            }
            if (own.isNull()) continue;
            EXPECT_FALSE(items.contains(own)) << item->text().toStdString();
            items << own;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shell, Mnemonics, ::testing::Values(Language::Czech, Language::English),
                         [](const auto& row) {
                             return row.param == Language::Czech ? "Czech" : "English";
                         });

// A clock whose waits pass at once: a whole playback within the test.
class InstantClock : public PlaybackClock {
public:
    double Now() override { return now_; }
    void WaitUntil(double t) override {
        QCoreApplication::processEvents();
        now_ = std::max(now_, t);
    }

private:
    double now_ = 0.0;
};

// The window holds the form in its host; the view has the focus all the same, so that Space
// after start plays rather than toggling "r".
TEST_F(Shell, StartsWithTheFocusOnTheViewSoThatSpacePlays) {
    EXPECT_EQ(QApplication::focusWidget(), Get(QStringLiteral("Picture1")));
    InstantClock clock;
    form().SetPlaybackClock(&clock);
    auto* r = Get<QCheckBox>(QStringLiteral("Check5"));
    const bool shown = r->isChecked();
    Key(Qt::Key_Space);
    EXPECT_EQ(r->isChecked(), shown);
    EXPECT_EQ(Get<QScrollBar>(QStringLiteral("HScroll1"))->value(), model::SampleMax);
    form().SetPlaybackClock(nullptr);
}

// Every command of the context menu is also in the menu bar, as the same action.
TEST_F(Shell, EveryCommandOfTheContextMenuIsInTheMenuBar) {
    QList<QAction*> inBar;
    const std::function<void(const QMenu&)> collect = [&](const QMenu& menu) {
        for (QAction* action : menu.actions()) {
            inBar << action;
            if (action->menu()) collect(*action->menu());
        }
    };
    for (QAction* action : window.menuBar()->actions())
        collect(*action->menu());
    const std::unique_ptr<QMenu> context(form().commands().MenuFor(nullptr));
    QStringList missing;
    for (QAction* action : context->actions()) {
        if (action->isSeparator() || action->menu()) continue;
        const bool same = inBar.contains(action);
        // "Kopírovat obrázek" copies the place the menu opened on; the bar copies the window.
        const bool copy = action->text() == QStringLiteral("Kopírovat obrázek");
        if (!same && !copy) missing << action->text();
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();
}

// Space presses the button that fits, and the menu shows it beside that one.
TEST_F(Shell, SpaceIsShownBesideWhatItWouldPress) {
    Commands& c = form().commands();
    c.Refresh();
    EXPECT_EQ(c.startAction()->text(), QStringLiteral("Start\tMezerník"));
    EXPECT_EQ(c.stopOrContinueAction()->text(), QStringLiteral("Stop"));
    StepClock clock;
    form().SetPlaybackClock(&clock);
    form().SetPlaybackSpeed(PlaybackSpeed::Screen);
    clock.at[5] = [&c] {
        c.stopOrContinueAction()->trigger();
        c.Refresh();
    };
    c.startAction()->trigger();
    EXPECT_EQ(SeenOn(form()).caption, Continue);
    EXPECT_EQ(c.startAction()->text(), QStringLiteral("Start"));
    EXPECT_EQ(c.stopOrContinueAction()->text(), QStringLiteral("Pokračuj\tMezerník"));
    form().SetPlaybackClock(nullptr);
}

TEST_F(Shell, SpeedsAreOneCheckableGroupThatFollowsTheWindow) {
    Commands& c = form().commands();
    const QList<QAction*>& speeds = c.speedActions();
    ASSERT_EQ(speeds.size(), 5);
    speeds[1]->trigger();
    EXPECT_EQ(form().playback().Speed, PlaybackSpeed::Half);
    form().SetPlaybackSpeed(PlaybackSpeed::Double);
    c.Refresh();
    for (qsizetype i = 0; i < speeds.size(); ++i)
        EXPECT_EQ(speeds[i]->isChecked(), i == 3) << i;
    EXPECT_TRUE(window.statusLine().text().endsWith(QStringLiteral("Přehrávání: 2×")))
        << window.statusLine().text().toStdString();
}

// ---- Undo and redo ------------------------------------------------------------------------

struct Change {
    const char* name;
    std::function<void(Shell&)> make;
    bool recomputes;
    std::function<void(Shell&)> before = {}; // what the user did just before
    std::function<void(Shell&)> after = {};  // and just after, leaving the equations alone
};

void PrintTo(const Change& c, std::ostream* out) {
    *out << c.name;
}

model::Equations Example(int i) {
    return model::Examples()[static_cast<std::size_t>(i)].equations;
}

class UndoRedo : public Shell, public ::testing::WithParamInterface<Change> {
public:
    struct Shown {
        model::Equations eq;
        int16_t coord;
        QStringList boxes;
        model::VectorTab positions; // stands for the motion computed
    };
    Shown Now() {
        return {form().equations(), form().editor().CurCoord, BoxTexts(), form().tables()->PosTab};
    }
    static bool SamePositions(const model::VectorTab& a, const model::VectorTab& b) {
        return std::memcmp(&a, &b, sizeof a) == 0;
    }
};

// Ctrl+Z puts back the equations and the editor exactly as they were seen before the change,
// recomputing only where the change recomputed; Ctrl+Y and Ctrl+Shift+Z bring the change back.
TEST_P(UndoRedo, PutsBackWhatTheUserSawAndRecomputesWhereTheChangeDid) {
    const Change& c = GetParam();
    if (c.before) c.before(*this);
    const Shown before = Now();
    c.make(*this);
    const Shown after = Now();
    if (c.after) c.after(*this);
    ASSERT_FALSE(SameEquations(after.eq, before.eq)) << "the change changed nothing";
    ASSERT_EQ(form().undoHistory().done.size(), 1u);
    EXPECT_EQ(SamePositions(after.positions, before.positions), !c.recomputes);

    Key(Qt::Key_Z, Qt::ControlModifier);
    const Shown undone = Now();
    EXPECT_TRUE(SameEquations(undone.eq, before.eq));
    EXPECT_EQ(undone.coord, before.coord);
    EXPECT_EQ(undone.boxes, before.boxes);
    EXPECT_TRUE(SamePositions(undone.positions, c.recomputes ? before.positions : after.positions));

    Key(Qt::Key_Y, Qt::ControlModifier);
    const Shown redone = Now();
    EXPECT_TRUE(SameEquations(redone.eq, after.eq));
    EXPECT_EQ(redone.coord, after.coord);
    EXPECT_EQ(redone.boxes, after.boxes);
    EXPECT_TRUE(SamePositions(redone.positions, after.positions));

    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_TRUE(SameEquations(form().equations(), after.eq)) << "Ctrl+Shift+Z redoes too";
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(SameEquations(form().equations(), after.eq)) << "nothing more to redo";
}

const Change Changes[] = {
    // Tab leaves the focus in the next box, which keeps Ctrl+Z: the keys come from a button.
    {"CommittedBox",
     [](Shell& t) { t.TypeInto(QStringLiteral("Text8"), QStringLiteral("7")); },
     false,
     {},
     [](Shell& t) { QTest::mouseClick(t.Get(QStringLiteral("Option5")), Qt::LeftButton); }},
    // Undone from x, the commit on z shows z again as it was.
    {"BoxOfAnotherCoordinate",
     [](Shell& t) { t.TypeInto(QStringLiteral("Text4"), QStringLiteral("-2,5")); }, false,
     [](Shell& t) { QTest::mouseClick(t.Get(QStringLiteral("Option7")), Qt::LeftButton); },
     [](Shell& t) { QTest::mouseClick(t.Get(QStringLiteral("Option5")), Qt::LeftButton); }},
    {"FactorSwitch",
     [](Shell& t) { QTest::mouseClick(t.Get(QStringLiteral("Check8")), Qt::LeftButton); }, false},
    {"ExampleFromTheMenuBar",
     [](Shell& t) { t.MenuTitled(QStringLiteral("Pří&klady"))->actions()[3]->trigger(); }, true},
    {"FileOpened",
     [](Shell& t) {
         QTemporaryDir dir;
         const QString path = dir.filePath(QStringLiteral("a.pohyb"));
         ASSERT_TRUE(WriteEquationFile(path, Example(9), nullptr));
         ASSERT_TRUE(t.form().commands().OpenEquations(path));
     },
     true},
    {"ReplacedFromOutsideTheEditor",
     [](Shell& t) { t.form().commands().host().ReplaceEquations(Example(4)); }, true},
    {"LastRun",
     [](Shell& t) {
         Commands::RememberLastRun(Example(11));
         t.form().commands().lastRunAction()->trigger();
     },
     true},
};

INSTANTIATE_TEST_SUITE_P(Shell, UndoRedo, ::testing::ValuesIn(Changes),
                         [](const auto& test) { return std::string(test.param.name); });

// What leaves the equations as they were is not a step of its own.
class NoChange : public Shell, public ::testing::WithParamInterface<Change> {};

TEST_P(NoChange, RecordsNothing) {
    GetParam().make(*this);
    EXPECT_TRUE(form().undoHistory().done.empty());
    EXPECT_FALSE(form().commands().undoAction()->isEnabled());
}

const Change NoChanges[] = {
    {"ClickInAndOut",
     [](Shell& t) {
         QTest::mouseClick(t.Get(QStringLiteral("Text8")), Qt::LeftButton);
         QTest::keyClick(t.Get(QStringLiteral("Text8")), Qt::Key_Tab);
     },
     false},
    {"RefusedNumber", [](Shell& t) { t.TypeInto(QStringLiteral("Text8"), QStringLiteral("abc")); },
     false},
    {"SameValueTyped",
     [](Shell& t) {
         t.TypeInto(QStringLiteral("Text8"), t.Get<QLineEdit>(QStringLiteral("Text8"))->text());
     },
     false},
    {"CoordinatePicked",
     [](Shell& t) { QTest::mouseClick(t.Get(QStringLiteral("Option6")), Qt::LeftButton); }, false},
};

INSTANTIATE_TEST_SUITE_P(Shell, NoChange, ::testing::ValuesIn(NoChanges),
                         [](const auto& test) { return std::string(test.param.name); });

// In a text box the keys step through its own typing alone, also once that is all undone;
// the change of another coordinate made just before stays, and stays undoable from the menu.
TEST_F(Shell, UndoKeysInABoxStayInTheBox) {
    QTest::mouseClick(Get(QStringLiteral("Option6")), Qt::LeftButton);
    QTest::mouseClick(Get(QStringLiteral("Check10")), Qt::LeftButton);
    QTest::mouseClick(Get(QStringLiteral("Option5")), Qt::LeftButton);
    const model::Equations changed = form().equations();
    ASSERT_EQ(form().undoHistory().done.size(), 1u);
    auto* box = Get<QLineEdit>(QStringLiteral("Text9"));
    QTest::mouseClick(box, Qt::LeftButton);
    const QString shown = box->text();
    QTest::keyClicks(box, QStringLiteral("9"));
    const QString typed = box->text();

    const struct {
        QKeyCombination key;
        QString text; // of the box after the key
    } steps[] = {
        {Qt::CTRL | Qt::Key_Z, shown}, {Qt::CTRL | Qt::Key_Z, shown},
        {Qt::CTRL | Qt::Key_Y, typed}, {Qt::CTRL | Qt::Key_Y, typed},
        {Qt::CTRL | Qt::Key_Z, shown}, {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, typed},
        {Qt::CTRL | Qt::Key_Z, shown}, {Qt::CTRL | Qt::Key_Z, shown},
    };
    for (const auto& step : steps) {
        Key(step.key.key(), step.key.keyboardModifiers());
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(box->text(), step.text) << step.key.toCombined();
        EXPECT_TRUE(SameEquations(form().equations(), changed)) << step.key.toCombined();
        EXPECT_EQ(form().undoHistory().done.size(), 1u);
    }
    form().commands().undoAction()->trigger();
    EXPECT_EQ(form().equations().bFactorOn[1][model::FactorCos], 0);
    EXPECT_EQ(form().editor().CurCoord, 1) << "shown where it was made";
}

// The undo and redo commands name the change they step over.
struct NamedChange {
    const char* name;
    std::function<void(Shell&)> make;
    const char* undo; // what the undo command says after the change, and redo after its undo
};

void PrintTo(const NamedChange& c, std::ostream* out) {
    *out << c.name;
}

class UndoNames : public Shell, public ::testing::WithParamInterface<NamedChange> {
public:
    QString UndoText() { return form().commands().undoAction()->text(); }
    QString RedoText() { return form().commands().redoAction()->text(); }
};

TEST_P(UndoNames, SayWhatIsUndoneAndRedone) {
    EXPECT_EQ(UndoText(), QStringLiteral("Zpět"));
    EXPECT_EQ(RedoText(), QStringLiteral("Znovu"));
    GetParam().make(*this);
    const QString what = QString::fromUtf8(GetParam().undo);
    EXPECT_EQ(UndoText(), QStringLiteral("Zpět: ") + what);
    EXPECT_EQ(RedoText(), QStringLiteral("Znovu"));
    form().commands().undoAction()->trigger();
    EXPECT_EQ(UndoText(), QStringLiteral("Zpět"));
    EXPECT_EQ(RedoText(), QStringLiteral("Znovu: ") + what);
}

void Replace(Shell& t, const std::function<void(model::Equations&)>& change) {
    model::Equations eq = t.form().equations();
    change(eq);
    t.form().commands().host().ReplaceEquations(eq);
}

const NamedChange NamedChanges[] = {
    {"FactorOff",
     [](Shell& t) { QTest::mouseClick(t.Get(QStringLiteral("Check10")), Qt::LeftButton); },
     "x(t) kosinus vypnut"},
    {"FactorOfAnotherCoordinateOn",
     [](Shell& t) {
         QTest::mouseClick(t.Get(QStringLiteral("Option6")), Qt::LeftButton);
         QTest::mouseClick(t.Get(QStringLiteral("Check8")), Qt::LeftButton);
     },
     "y(t) polynom zapnut"},
    {"ExponentialOn",
     [](Shell& t) { QTest::mouseClick(t.Get(QStringLiteral("Check11")), Qt::LeftButton); },
     "x(t) exponenciála zapnuta"},
    {"Coefficient", [](Shell& t) { t.TypeInto(QStringLiteral("Text8"), QStringLiteral("7")); },
     "x(t) – Kosinus: amplituda = 7.00"},
    {"Expression", [](Shell& t) { Replace(t, [](model::Equations& eq) { eq.ExprText[2] = "t"; }); },
     "z(t) zadána výrazem"},
    {"TimeSpan", [](Shell& t) { Replace(t, [](model::Equations& eq) { eq.TimeEnd = 12.5f; }); },
     "čas od 0.00 s do 12.50 s"},
    {"Example", [](Shell& t) { t.form().commands().host().ReplaceEquations(Example(4)); },
     "nové rovnice"},
};

INSTANTIATE_TEST_SUITE_P(Shell, UndoNames, ::testing::ValuesIn(NamedChanges),
                         [](const auto& test) { return std::string(test.param.name); });

// ---- The note on a dropped number ---------------------------------------------------------

struct Refused {
    const char* name;
    const char* typed;
    const char* note;
};

void PrintTo(const Refused& r, std::ostream* out) {
    *out << r.name;
}

class RefusedNumber : public Shell, public ::testing::WithParamInterface<Refused> {};

// The text is dropped and the stored value shown again; a note beside the box says why and
// goes at the next key.
TEST_P(RefusedNumber, IsDroppedAndANoteSaysWhy) {
    const Refused& r = GetParam();
    const QString shown = Get<QLineEdit>(QStringLiteral("Text8"))->text();
    TypeInto(QStringLiteral("Text8"), QString::fromUtf8(r.typed));
    EXPECT_EQ(Get<QLineEdit>(QStringLiteral("Text8"))->text(), shown);
    const RefusalNote& note = form().refusalNote();
    ASSERT_TRUE(note.isVisible());
    EXPECT_EQ(note.text(), QString::fromUtf8(r.note));
    EXPECT_FALSE(note.isActiveWindow());
    EXPECT_NE(QApplication::focusWidget(), Get(QStringLiteral("Text8"))) << "the focus moved on";
    EXPECT_TRUE(form().isAncestorOf(QApplication::focusWidget())) << "the note took no focus";
    Key(Qt::Key_Right);
    EXPECT_FALSE(note.isVisible());
}

const Refused RefusedCases[] = {
    {"Letters", "abc", "„abc“ není číslo"},
    {"TooLarge", "150", "Číslo musí být mezi −100 a 100"},
    {"TooSmallInExponentForm", "-1E+03", "Číslo musí být mezi −100 a 100"},
    {"MinusInside", "2-1", "„2-1“ není číslo"},
};

INSTANTIATE_TEST_SUITE_P(Shell, RefusedNumber, ::testing::ValuesIn(RefusedCases),
                         [](const auto& test) { return std::string(test.param.name); });

QRect OnScreen(const QWidget& widget) {
    return {widget.mapToGlobal(QPoint()), widget.size()};
}

// Beside any box of any row, the note hides neither that box nor another control.
TEST_F(Shell, TheNoteHidesNoInput) {
    const RefusalNote& note = form().refusalNote();
    for (int n = 1; n <= 14; ++n) {
        const QString name = QStringLiteral("Text%1").arg(n);
        TypeInto(name, QStringLiteral("abc"));
        ASSERT_TRUE(note.isVisible()) << n;
        const QRect box = OnScreen(*Get(name));
        const QRect at = note.geometry();
        for (const QWidget* control : window.findChildren<QWidget*>()) {
            const bool input = qobject_cast<const QLineEdit*>(control) ||
                               qobject_cast<const QAbstractButton*>(control) ||
                               qobject_cast<const QComboBox*>(control) ||
                               qobject_cast<const QScrollBar*>(control);
            if (input && control->isVisible()) {
                EXPECT_FALSE(OnScreen(*control).intersects(at))
                    << n << " hides " << control->objectName().toStdString();
            }
        }
        // Near enough to be read as the box's.
        const QRect around = box.marginsAdded(QMargins(3, 3, 3, 3) * box.height());
        EXPECT_TRUE(around.intersects(at)) << n;
        Key(Qt::Key_Escape);
    }
}

TEST_F(Shell, TheNoteGoesByItselfAfterAFewSeconds) {
    TypeInto(QStringLiteral("Text8"), QStringLiteral("x"));
    const RefusalNote& note = form().refusalNote();
    ASSERT_TRUE(note.isVisible());
    QTest::qWait(RefusalNote::ShownMs / 2);
    EXPECT_TRUE(note.isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&note] { return !note.isVisible(); }, RefusalNote::ShownMs));
}

TEST_F(Shell, AnAcceptedNumberShowsNoNote) {
    TypeInto(QStringLiteral("Text8"), QStringLiteral("99,5"));
    EXPECT_FALSE(form().refusalNote().isVisible());
}

// ---- The status line ----------------------------------------------------------------------

TEST_F(Shell, StatusLineShowsTheLessonsQuantitiesAtTheCursor) {
    const auto expected = [this](int j) {
        const model::MotionTables& t = *form().tables();
        QStringList values;
        for (const char* q : {"a_t", "a_n", "rho"})
            for (const model::Quantity& quantity : model::Quantities)
                if (quantity.listText == q) {
                    const float v = quantity.read.at(t, j);
                    values << (std::isfinite(v) ? Format00(v) : QStringLiteral("—"));
                }
        return QStringLiteral("a_t = %1 m/s²    a_n = %2 m/s²    rho = %3 m    Přehrávání: 1× "
                              "(skutečný čas)")
            .arg(values[0], values[1], values[2]);
    };
    EXPECT_EQ(window.statusLine().text(), expected(0));
    Get<QScrollBar>(QStringLiteral("HScroll1"))->setValue(123);
    EXPECT_EQ(window.statusLine().text(), expected(123));
    // A straight line has no curvature: no radius to show.
    form().commands().host().ReplaceEquations(Example(1));
    Get<QScrollBar>(QStringLiteral("HScroll1"))->setValue(50);
    EXPECT_EQ(window.statusLine().text(), expected(50));
    EXPECT_TRUE(window.statusLine().text().contains(QStringLiteral("rho = — m")));
    // Where the point stops the direction of motion, and with it a_t and a_n, has no value.
    model::Equations rest = form().equations();
    rest.ExprText = {"t^2", "0", "0"};
    form().commands().host().ReplaceEquations(rest);
    Get<QScrollBar>(QStringLiteral("HScroll1"))->setValue(0);
    EXPECT_TRUE(window.statusLine().text().startsWith(
        QStringLiteral("a_t = — m/s²    a_n = — m/s²    rho = — m")))
        << window.statusLine().text().toStdString();
}

// ---- Numbers wider than their place ------------------------------------------------------

// Whether a label shows the whole of its text: room for it, and no tooltip holding the rest.
void ExpectWhole(const QLabel& label) {
    SCOPED_TRACE(label.objectName().toStdString() + " \"" + label.text().toStdString() + "\"");
    EXPECT_FALSE(label.text().isEmpty());
    EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), label.contentsRect().width());
    EXPECT_TRUE(label.toolTip().isEmpty());
}

const char* const NumberLabels[] = {"Label11", "Label12", "Label13", "Label14", "Label15",
                                    "Label16", "Label56", "Label59", "Label58", "Label57",
                                    "Label64", "Label33", "Label34", "Label37", "Label38",
                                    "Label35", "Label36", "Label39", "Label40"};

class ShellInCzech : private CzechLocale, public Shell {};

// The defined helix fits every place in two decimals at every sample: no short form.
TEST_F(ShellInCzech, TheDefinedHelixShowsTwoDecimalsEverywhere) {
    auto* bar = Get<QScrollBar>(QStringLiteral("HScroll1"));
    for (int j = 0; j <= model::SampleMax; ++j) {
        bar->setValue(j);
        for (const char* name : NumberLabels) {
            const QString text = Get<QLabel>(QString::fromLatin1(name))->text();
            ASSERT_TRUE(text.contains(QLatin1Char(',')) && !text.contains(QStringLiteral("·10")))
                << name << " at " << j << ": " << text.toStdString();
        }
        ASSERT_FALSE(window.statusLine().text().contains(QStringLiteral("·10"))) << j;
    }
}

// x = e^t is 485 165 184 at t = 20 s, and so are its velocity and acceleration: too wide for
// the panel's labels in "0.00", so each shows its short form, whole, and so does the status
// line without widening the window. The graph of x shows its range the same way.
TEST_F(Shell, ValuesTooWideForTheirPlaceShowTheirShortFormWhole) {
    const int width = window.width();
    model::Equations eq = form().equations();
    eq.ExprText[0] = "exp(t)";
    form().commands().host().ReplaceEquations(eq);
    Get<QScrollBar>(QStringLiteral("HScroll1"))->setValue(model::SampleMax);
    ASSERT_EQ(form().tables()->PosTab[0][model::SampleMax], 485165184.0f);

    const QString point = QLocale().decimalPoint();
    const QString big = QStringLiteral("4") + point + QStringLiteral("85·10⁸");
    for (const char* name : {"Label11", "Label14"})
        EXPECT_EQ(Get<QLabel>(QString::fromLatin1(name))->text(), big) << name;
    // The acceleration's narrower label holds as many digits of it as fit: two or three,
    // as the font of the window's size measures them.
    const QString acceleration = Get<QLabel>(QStringLiteral("Label59"))->text();
    EXPECT_TRUE(acceleration == QStringLiteral("4") + point + QStringLiteral("9·10⁸") ||
                acceleration == big)
        << acceleration.toStdString();
    for (const char* name : NumberLabels)
        ExpectWhole(*Get<QLabel>(QString::fromLatin1(name)));
    EXPECT_TRUE(Get<QLabel>(QStringLiteral("Label37"))->text().contains(QStringLiteral("·10⁸")));

    const QLabel& status = window.statusLine();
    EXPECT_TRUE(status.text().startsWith(QStringLiteral("a_t = %1 m/s²").arg(big)))
        << status.text().toStdString();
    EXPECT_LE(status.fontMetrics().horizontalAdvance(status.text()), status.contentsRect().width());
    EXPECT_EQ(window.width(), width);

    // The printed page and a screen reader's description of the view say it the same way.
    const pictures::Page page = PrintedPage(form().commands().host());
    ASSERT_FALSE(page.valueColumns.empty() || page.valueColumns[0].isEmpty());
    EXPECT_EQ(page.valueColumns[0][0], QStringLiteral("x = %1 m").arg(big));
    QAccessibleInterface* view =
        QAccessible::queryAccessibleInterface(Get(QStringLiteral("Picture1")));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->text(QAccessible::Description).contains(QStringLiteral("x = %1,").arg(big)))
        << view->text(QAccessible::Description).toStdString();
}

// ---- The examples' views ------------------------------------------------------------------

TEST(ExampleShowingTable, HasARowForEachExampleInItsOrder) {
    const auto examples = model::Examples();
    const auto showings = ExampleShowings();
    ASSERT_EQ(showings.size(), examples.size());
    for (std::size_t i = 0; i < examples.size(); ++i) {
        EXPECT_EQ(showings[i].example, examples[i].name) << i;
        for (const auto& graph : showings[i].graph)
            for (const int16_t q : graph)
                EXPECT_TRUE(q >= 0 && q < model::ChooserQuantityCount) << i;
    }
}

class ExampleView : public Shell, public ::testing::WithParamInterface<int> {};

// Each example is looked at from its view, with its quantities in the graphs.
TEST_P(ExampleView, SetsTheViewAndTheGraphs) {
    const int i = GetParam();
    const ExampleShowing& showing = ExampleShowings()[static_cast<std::size_t>(i)];
    // A turned and widened view first: the example's view does not depend on it.
    QTest::mouseDClick(Get(QStringLiteral("Picture1")), Qt::LeftButton);
    MenuTitled(QStringLiteral("Pří&klady"))->actions()[i]->trigger();

    view::ViewState expected;
    view::SetStartView(expected);
    if (showing.along) view::ApplyPreset(expected, *showing.along);
    auto* picture = Get<PictureBox>(QStringLiteral("Picture1"));
    if (showing.fit) view::FitView(expected, *picture, *form().tables());
    const view::ViewState& v = form().viewState();
    EXPECT_EQ(v.ViewPhi, expected.ViewPhi);
    EXPECT_EQ(v.ViewTheta, expected.ViewTheta);
    EXPECT_EQ(v.ViewScale, expected.ViewScale);
    EXPECT_EQ(v.ViewOffX, expected.ViewOffX);
    EXPECT_EQ(v.ViewOffY, expected.ViewOffY);
    EXPECT_EQ(v.bWideView, model::FlagOff);
    // The whole motion in the view's picture.
    const double left = picture->ScaleLeft();
    const double right = left + picture->ScaleWidth();
    const double top = picture->ScaleTop();
    const double bottom = top + picture->ScaleHeight();
    const model::MotionTables& tab = *form().tables();
    for (int s = 0; s <= model::SampleMax; ++s) {
        const view::ViewPoint p =
            view::Project3D(v, tab.PosTab[0][s], tab.PosTab[1][s], tab.PosTab[2][s]);
        ASSERT_TRUE(p.u > left && p.u < right && p.w > bottom && p.w < top) << "sample " << s;
    }
    const char* presets[] = {"Option8", "Option9", "Option10"};
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(Get<QRadioButton>(QString::fromLatin1(presets[p]))->isChecked(),
                  showing.along && static_cast<int>(*showing.along) == p)
            << presets[p];
    for (int g = 0; g < 2; ++g)
        for (int a = 0; a < 2; ++a)
            EXPECT_EQ(form().graphChoices().GraphSel[a][g], showing.graph[g][a]) << g << a;
}

INSTANTIATE_TEST_SUITE_P(Shell, ExampleView,
                         ::testing::Range(0, static_cast<int>(model::Examples().size())));

// Ctrl+F fits the view to the whole motion from wherever it was turned, shifted and zoomed.
TEST_F(Shell, CtrlFPutsTheWholeMotionInTheView) {
    auto* picture = Get<PictureBox>(QStringLiteral("Picture1"));
    QTest::mouseDClick(picture, Qt::LeftButton);
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Minus, Qt::NoModifier}, std::pair{Qt::Key_Minus, Qt::NoModifier},
          std::pair{Qt::Key_Right, Qt::ShiftModifier}, std::pair{Qt::Key_Up, Qt::AltModifier}})
        QTest::keyClick(picture, key, modifiers);
    view::ViewState expected = form().viewState();
    ASSERT_TRUE(view::FitView(expected, *picture, *form().tables()));
    Key(Qt::Key_F, Qt::ControlModifier);
    const view::ViewState& v = form().viewState();
    EXPECT_EQ(v.ViewScale, expected.ViewScale);
    EXPECT_EQ(v.ViewOffX, expected.ViewOffX);
    EXPECT_EQ(v.ViewOffY, expected.ViewOffY);
    EXPECT_EQ(v.ViewPhi, expected.ViewPhi);
    EXPECT_EQ(v.bWideView, model::FlagOn) << "the wide view stays";
}

// The oblique throw is seen along y, with z(t) and v(t) in the graphs.
TEST_F(Shell, TheObliqueThrowIsSeenAlongY) {
    MenuTitled(QStringLiteral("Pří&klady"))->actions()[3]->trigger();
    EXPECT_TRUE(Get<QRadioButton>(QStringLiteral("Option9"))->isChecked());
    EXPECT_EQ(Get<QLabel>(QStringLiteral("Label42"))->text(), QStringLiteral("z"));
}

// ---- The context menu from the keyboard ---------------------------------------------------

struct MenuKey {
    const char* name;
    const char* focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool commands; // else the text box's own menu
};

void PrintTo(const MenuKey& k, std::ostream* out) {
    *out << k.name;
}

class ContextMenuKey : public Shell, public ::testing::WithParamInterface<MenuKey> {};

TEST_P(ContextMenuKey, OpensTheMenuOfTheFocusedPlace) {
    const MenuKey& k = GetParam();
    QWidget* place = Get(QString::fromLatin1(k.focus));
    place->setFocus(Qt::TabFocusReason);
    QTest::keyClick(place, k.key, k.modifiers);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    const bool commands =
        !menu->actions().isEmpty() && menu->actions().first() == form().commands().openAction();
    EXPECT_EQ(commands, k.commands);
    EXPECT_TRUE(menu->geometry().intersects(QRect(place->mapToGlobal(QPoint()), place->size())) ||
                menu->geometry().contains(place->mapToGlobal(place->rect().center())))
        << "at the place";
    menu->close();
}

const MenuKey MenuKeys[] = {
    {"ShiftF10InTheView", "Picture1", Qt::Key_F10, Qt::ShiftModifier, true},
    {"MenuKeyInTheView", "Picture1", Qt::Key_Menu, Qt::NoModifier, true},
    {"ShiftF10OnAGraph", "Picture2", Qt::Key_F10, Qt::ShiftModifier, true},
    {"MenuKeyOnAButton", "Command4", Qt::Key_Menu, Qt::NoModifier, true},
    {"ShiftF10InABox", "Text8", Qt::Key_F10, Qt::ShiftModifier, false},
};

INSTANTIATE_TEST_SUITE_P(Shell, ContextMenuKey, ::testing::ValuesIn(MenuKeys),
                         [](const auto& test) { return std::string(test.param.name); });

// While a dialog of the window is open, neither the form nor the menu bar takes input.
TEST_F(Shell, ADialogHoldsBackTheInputOfTheWholeWindow) {
    auto* box = Get<QLineEdit>(QStringLiteral("Text8"));
    const QString shown = box->text();
    bool seen = false;
    QTimer::singleShot(0, &window, [&] {
        QMessageBox* dialog = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* message = qobject_cast<QMessageBox*>(w); message && message->isVisible())
                dialog = message;
        ASSERT_NE(dialog, nullptr);
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClicks(box, QStringLiteral("5"));
        QTest::mouseClick(
            window.menuBar(), Qt::LeftButton, {},
            window.menuBar()->actionGeometry(window.menuBar()->actions()[0]).center());
        seen = QApplication::activePopupWidget() == nullptr;
        dialog->done(0);
    });
    form().commands().aboutAction()->trigger();
    EXPECT_TRUE(seen) << "the menu bar opened a menu";
    EXPECT_EQ(box->text(), shown);
    EXPECT_NE(QApplication::focusWidget(), box);
}

// ---- The last run's equations -------------------------------------------------------------

TEST_F(Shell, LastRunsEquationsAreKeptWithTheSettings) {
    const QString settingsFile =
        QSettings(QStringLiteral("Pohybovnik"), QStringLiteral("Pohybovnik")).fileName();
    EXPECT_EQ(QFileInfo(Commands::LastRunFile().text()).absolutePath(),
              QFileInfo(settingsFile).absolutePath());
    EXPECT_FALSE(form().commands().OpenLastRun()) << "none remembered yet";
    EXPECT_EQ(told.size(), 1);

    Commands::RememberLastRun(Example(7));
    form().commands().lastRunAction()->trigger();
    EXPECT_TRUE(SameEquations(form().equations(), Example(7)));
}

// Every dialog's buttons ask the style for their icons; one icon of a kind for the whole run
// keeps Qt's pixmap cache from holding a new copy for each dialog opened.
TEST(ProgramStyleIcons, AreOneOfEachKindForTheRun) {
    const QStyle* style = QApplication::style();
    for (const QStyle::StandardPixmap kind :
         {QStyle::SP_DialogOkButton, QStyle::SP_DialogCancelButton, QStyle::SP_MessageBoxWarning}) {
        const QIcon first = style->standardIcon(kind);
        EXPECT_EQ(style->standardIcon(kind).cacheKey(), first.cacheKey()) << kind;
    }
}

} // namespace

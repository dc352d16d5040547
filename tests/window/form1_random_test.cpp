// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A seeded random user on the loaded window: clicks, drags, keys, typing, chooser picks and
// scroll-bar moves, at rest and nested inside playback, with the window's invariants checked
// after every action and at every playback step. Playback runs on a clock that never waits;
// inside its waits the user acts again, so runs nest as deep as the user makes them.

#include "form1_test_support.h"

#include "graphs/graphs.h"
#include "view/scene.h"
#include "window/commands.h"
#include "window/editor.h"
#include "window/picture_box.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// The offscreen platform's notes about raising and grabbing say nothing about the window;
// anything else Qt warns of is a fault.
QStringList* qtWarnings = nullptr;
QtMessageHandler previousHandler = nullptr;

// Messages that begin with the plugin notice are dropped outright and never reach the previous
// handler. Any other message that is neither debug nor info (warnings, critical and fatal ones) is
// stored while a test runs, then handed on as before.
void KeepWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
    if (qtWarnings && type != QtDebugMsg && type != QtInfoMsg) *qtWarnings << message;
    if (previousHandler) previousHandler(type, context, message);
}

// Playback's clock: pretends to wait and lets the user act inside the wait.
class InstantClock : public PlaybackClock {
public:
    // Time stands still between waits: it moves only when WaitUntil is called, so playback speed
    // does not depend on the machine.
    double Now() override { return now; }
    // Each call is one playback step. depth is raised before the user acts, so inWait gets the
    // number of waits on the stack including this one, and it is lowered again before queued
    // events run. now never goes back: with now at 2.0, WaitUntil(1.5) leaves it at 2.0.
    void WaitUntil(double t) override {
        ++steps;
        ++depth;
        if (inWait) inWait(depth);
        --depth;
        Form1::DoEvents();
        now = std::max(now, t);
    }

    double now = 0.0;
    // Counts every wait of every loop, nested ones included; the trace and the fault report print
    // it.
    long steps = 0;
    int depth = 0; // waits on the stack: the playback loops the user is inside
    // Set by RandomUser to its InWait; left empty, a wait only processes events and moves the
    // time.
    std::function<void(int)> inWait;
};

// Texts typed into coefficient boxes: numbers at and past the bounds, exponent forms the
// acceptance test lets through, and garbage.
const char16_t* const Typed[] = {u"2",
                                 u"-2,5",
                                 u"0",
                                 u"100",
                                 u"-100",
                                 u"100.01",
                                 u"-100,001",
                                 u"99.999",
                                 u"1E+02",
                                 u"1E+03",
                                 u"2,5e-01",
                                 u"1E+2",
                                 u"9E+99",
                                 u"1e+38",
                                 u"-1E+39",
                                 u"1E-45",
                                 u"1E-99",
                                 u"abcE+01",
                                 u"--2",
                                 u"+2",
                                 u"2-5",
                                 u"1.2.3",
                                 u",5",
                                 u"5.",
                                 u"",
                                 u" ",
                                 u"  7  ",
                                 u"1e400",
                                 u"nan",
                                 u"inf",
                                 u"-",
                                 u".",
                                 u",",
                                 u"E+01",
                                 u"١٢",
                                 u"π",
                                 u"½",
                                 u"0x10",
                                 u"12345678901234567890",
                                 u"0,0000001",
                                 u"-0",
                                 u"100.0000000000001",
                                 u"-99.995",
                                 u"3,14159265358979",
                                 u"1e+0x"};

// Drawn from both for free key actions and while a button is held; Tab and Backtab move the focus,
// the rest act on whatever control has it.
const Qt::Key Keys[] = {
    Qt::Key_Left,    Qt::Key_Right,  Qt::Key_Up,     Qt::Key_Down,      Qt::Key_Tab,
    Qt::Key_Backtab, Qt::Key_Space,  Qt::Key_Return, Qt::Key_Enter,     Qt::Key_Minus,
    Qt::Key_Comma,   Qt::Key_Period, Qt::Key_0,      Qt::Key_5,         Qt::Key_9,
    Qt::Key_A,       Qt::Key_E,      Qt::Key_X,      Qt::Key_Backspace, Qt::Key_Delete,
    Qt::Key_Home,    Qt::Key_End,    Qt::Key_PageUp, Qt::Key_PageDown,  Qt::Key_Escape,
};

// Gives the key's readable text for the trace, for example "Left" for the left arrow.
QString KeyName(Qt::Key key) {
    return QKeySequence(key).toString();
}

// The check box that drives each display flag.
struct FlagBox {
    const char* box;
    // A pointer to member, so one loop in CheckAll reads every flag with flags.*flag without
    // naming each field.
    int16_t view::DisplayFlags::*flag;
};
// CheckAll requires each box to be checked exactly when its flag is nonzero.
constexpr FlagBox FlagBoxes[] = {
    {"Check5", &view::DisplayFlags::bShowR},
    {"Check1", &view::DisplayFlags::bShowV},
    {"Check3", &view::DisplayFlags::bShowA},
    {"Check6", &view::DisplayFlags::bShowTau},
    {"Check2", &view::DisplayFlags::bShowN},
    {"Check7", &view::DisplayFlags::bShowNi},
    {"Check15", &view::DisplayFlags::bShowAt},
    {"Check16", &view::DisplayFlags::bShowAn},
    {"Check4", &view::DisplayFlags::bShowTrajectory},
    {"Check12", &view::DisplayFlags::bShowComponents},
    {"Check13", &view::DisplayFlags::bShowLabels},
    {"Check14", &view::DisplayFlags::bShowGuides},
    {"Check17", &view::DisplayFlags::bShowCircle},
};

// The coefficient boxes of each factor row, with the coefficient each one edits.
struct CoefficientBox {
    const char* box;
    // Which entry of bFactorOn, for the coordinate being edited, switches this box's factor on.
    int factor;
    // The column of Coef the box shows; for example Text13 belongs to factor 1 and shows
    // coefficient 12.
    int coefficient;
};
// Order matters: SetUp fills boxes in this order, and CheckEditor pairs boxes[i] with entry i.
constexpr CoefficientBox CoefficientBoxes[] = {
    {"Text4", 0, 0}, {"Text5", 0, 1},  {"Text6", 0, 2},   {"Text7", 0, 3},   {"Text13", 1, 12},
    {"Text1", 1, 4}, {"Text2", 1, 5},  {"Text3", 1, 6},   {"Text14", 2, 13}, {"Text8", 2, 7},
    {"Text9", 2, 8}, {"Text10", 2, 9}, {"Text11", 3, 10}, {"Text12", 3, 11},
};

// Flags here are 0 or -1; any other stored value counts as a fault.
bool IsFlag(int16_t value) {
    return value == 0 || value == -1;
}

// One kind of user action; ActFree carries out each one, and PickKind chooses among them.
enum class Kind {
    CheckBox,
    OptionButton,
    Start,
    StopOrContinue,
    Recompute,
    FocusTextBox,
    TypeCoefficient,
    PressInView,
    DoubleClickView,
    Key,
    ChooserByMouse,
    ChooserByKeyboard,
    ChooserArrows,
    TypeIntoChooser,
    ScrollArrow,
    ScrollTrack,
    PressThumb,
    Wheel,
    HoverGraph,
    HoverView,
    ClickElsewhere,
};

struct Weighted {
    Kind kind;
    // Relative only: PickKind draws below the sum of all weights.
    int weight;
};

// The weights add up to 106, so a check box click, for example, comes 14 times in 106 picks.
constexpr Weighted Actions[] = {
    {Kind::CheckBox, 14},
    {Kind::OptionButton, 10},
    {Kind::Start, 3},
    {Kind::StopOrContinue, 6},
    {Kind::Recompute, 3},
    {Kind::FocusTextBox, 4},
    {Kind::TypeCoefficient, 12},
    {Kind::PressInView, 6},
    {Kind::DoubleClickView, 2},
    {Kind::Key, 14},
    {Kind::ChooserByMouse, 3},
    {Kind::ChooserByKeyboard, 2},
    {Kind::ChooserArrows, 2},
    {Kind::TypeIntoChooser, 1},
    {Kind::ScrollArrow, 5},
    {Kind::ScrollTrack, 4},
    {Kind::PressThumb, 3},
    {Kind::Wheel, 3},
    {Kind::HoverGraph, 5},
    {Kind::HoverView, 2},
    {Kind::ClickElsewhere, 2},
};

struct Run {
    std::uint32_t seed;
    // Actions done inside playback waits count too, so nesting does not lengthen a run.
    int actions;  // top-level and nested together
    int maxDepth; // playback loops deeper than this get no actions in their waits
};

// Google Test calls this to print a parameter, so failure messages show only the seed and not the
// whole struct.
void PrintTo(const Run& r, std::ostream* out) {
    *out << "seed " << r.seed;
}

// The fixture drives the loaded window as a user would, records each action in a trace and stops
// acting at the first fault.
class RandomUser : public LoadedForm, public ::testing::WithParamInterface<Run> {
public:
    // The handler is installed before the window loads, so warnings from loading are caught too;
    // after a fatal failure the widget pointers stay null and no clock is set.
    void SetUp() override {
        qtWarnings = &warnings;
        previousHandler = qInstallMessageHandler(KeepWarnings);
        LoadedForm::SetUp();
        if (HasFatalFailure()) return;
        // The user never asks for a file dialog or a message; one asked for all the same is
        // cancelled and reported.
        form.commands().SetAskPath([this](Commands::Ask, const QString&, const QString&) {
            // Fault adds a test failure; the empty path makes the caller go on as if the dialog
            // was cancelled.
            Fault(QStringLiteral("a file dialog was asked for"));
            return QString();
        });
        form.commands().SetTell([this](const QString& message) {
            Fault(QStringLiteral("a message was told: ") + message);
        });
        // "Konec" and closing end the process at once, which would pass for success.
        QObject::connect(
            &form, &Form1::controlEvent, &form, [this](const QString& control, ControlEvent event) {
                // Every handler may draw, and draws at CurSample.
                const int16_t s = form.playback().CurSample;
                if (s < 0 || s > model::SampleMax)
                    Fault(QStringLiteral("%1 handled at CurSample %2").arg(control).arg(s));
                // Command3 is the Konec button. Reaching it or an unload aborts with the last
                // actions printed, so such a run fails instead of ending quietly.
                if (control == QStringLiteral("Command3") || event == ControlEvent::Unload) {
                    std::fprintf(stderr, "the random user ended the program:\n%s\n",
                                 qPrintable(TraceTail()));
                    std::abort();
                }
            });
        // Each control is looked up by its object name; the pointers stay valid for the whole test
        // because the window outlives it.
        bar = Get<QScrollBar>(QStringLiteral("HScroll1"));
        combo = Get<QComboBox>(QStringLiteral("Combo1"));
        view = Get<PictureBox>(QStringLiteral("Picture1"));
        graph[0] = Get<PictureBox>(QStringLiteral("Picture2"));
        graph[1] = Get<PictureBox>(QStringLiteral("Picture3"));
        stopButton = Get<QPushButton>(QStringLiteral("Command2"));
        endButton = Get<QPushButton>(QStringLiteral("Command3"));
        timeLabel = Get<QLabel>(QStringLiteral("Label48"));
        // All check boxes of the window, including the factor switches that CheckEditor also
        // inspects.
        for (QCheckBox* box : form.findChildren<QCheckBox*>())
            checks.push_back(box);
        for (QRadioButton* option : form.findChildren<QRadioButton*>())
            options.push_back(option);
        for (const CoefficientBox& c : CoefficientBoxes)
            boxes.push_back(Get<QLineEdit>(QString::fromLatin1(c.box)));
        // Labels, frames and the window itself make up the ClickElsewhere targets, so clicks also
        // land on places that do nothing.
        for (QLabel* label : form.findChildren<QLabel*>())
            elsewhere.push_back(label);
        for (QGroupBox* frame : form.findChildren<QGroupBox*>())
            elsewhere.push_back(frame);
        elsewhere.push_back(&form);

        // Connected after LoadedForm::SetUp, so Qt runs this slot after the window's own handlers
        // for the same signal; the labels are then already updated.
        QObject::connect(bar, &QScrollBar::valueChanged, &form, [this] { CursorStepped(); });
        // The clock goes in last: any playback started from here on waits through it and lets the
        // user act in its waits.
        clock.inWait = [this](int depth) { InWait(depth); };
        form.SetPlaybackClock(&clock);
    }

    // The clock comes off before the handler is restored, so no playback started during tear-down
    // calls into the fixture.
    void TearDown() override {
        form.SetPlaybackClock(nullptr);
        qInstallMessageHandler(previousHandler);
        qtWarnings = nullptr;
    }

protected:
    // ---- randomness -------------------------------------------------------------------
    // Two draws never share an unsequenced expression, so that a seed acts alike whichever
    // compiler built the test.
    int Below(int n) { return static_cast<int>(rng() % static_cast<std::uint32_t>(n)); }
    // True when the draw falls in 0..percent-1; Chance(60) is true for 60 of the 100 values.
    bool Chance(int percent) { return Below(100) < percent; }
    // The vector must hold at least one item, since Below needs a positive bound.
    template <typename T> T& OneOf(std::vector<T>& items) {
        return items[static_cast<std::size_t>(Below(static_cast<int>(items.size())))];
    }
    // The centre is favoured, 60 in 100. Otherwise any pixel is chosen, and the max with 1 keeps
    // the bound positive for a widget of zero size.
    QPoint Inside(const QWidget& w) {
        if (Chance(60)) return w.rect().center();
        return {Below(std::max(1, w.width())), Below(std::max(1, w.height()))};
    }

    // ---- the record of what the user did ------------------------------------------------
    void Note(const QString& what) {
        // A line reads, for example, "#12 d1 s340 click Check5": action 12, inside one playback
        // loop, at step 340.
        trace << QStringLiteral("#%1 d%2 s%3 %4")
                     .arg(actionsDone)
                     .arg(clock.depth)
                     .arg(clock.steps)
                     .arg(what);
    }
    QString TraceTail(int lines = 40) const {
        // Gives the last lines only; with fewer lines than asked, the start is clamped to the
        // first one.
        return trace.mid(std::max<qsizetype>(0, trace.size() - lines)).join('\n');
    }
    void Fault(const QString& what) {
        if (!faults.isEmpty()) return; // the first one tells; the rest follow from it
        faults << what;
        // ADD_FAILURE does not stop the test. Acting turns false once faults holds an entry, and
        // every later check returns at once, so the run winds down.
        ADD_FAILURE() << "seed " << GetParam().seed << ", action " << actionsDone << ", step "
                      << clock.steps << ", depth " << clock.depth << ": " << what.toStdString()
                      << "\nlast actions:\n"
                      << TraceTail().toStdString();
    }
    // actionsDone counts nested actions as well, so both Drive's loop and InWait stop at the same
    // total.
    bool Acting() const { return faults.isEmpty() && actionsDone < GetParam().actions; }

    // ---- pointer and keys as the user gives them --------------------------------------
    // The widget the pointer hits at a point of a control: the widened view lies over the
    // controls to its right.
    QWidget* HitAt(QWidget& control, QPoint local) {
        // childAt finds the deepest visible child under the point, in window coordinates. A point
        // on bare window gives null, and then the window itself takes the event.
        QWidget* hit = form.childAt(control.mapTo(&form, local));
        return hit ? hit : &form;
    }
    bool Forbidden(const QWidget* w) const {
        // The button's children count too, so a click on anything inside it is also kept out.
        return w == endButton || (w && endButton->isAncestorOf(w));
    }
    // The click goes to whatever widget lies on top at that point, as a real pointer would find
    // it, not to the intended control.
    void ClickAt(QWidget& control, QPoint local) {
        QWidget* hit = HitAt(control, local);
        if (Forbidden(hit)) {
            Note(QStringLiteral("  (click would hit Konec: left out)"));
            return;
        }
        // The point is carried through window coordinates into the hit widget's own, so the click
        // lands on the same screen spot.
        const QPoint at = hit->mapFrom(&form, control.mapTo(&form, local));
        if (hit != &control) Note(QStringLiteral("  hits %1").arg(hit->objectName()));
        QTest::mouseClick(hit, Qt::LeftButton, {}, at);
    }
    void Click(QWidget& control) { ClickAt(control, Inside(control)); }

    bool InChooser(const QWidget* w) const { return w == combo || combo->isAncestorOf(w); }
    QWidget* FocusTarget() {
        // Focus may sit in a popup or in no widget at all; then the window itself receives the
        // key.
        QWidget* focus = QApplication::focusWidget();
        return focus && focus->window() == &form ? focus : &form;
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        QWidget* target = FocusTarget();
        // Space, Return and Enter would press the focused Konec button; other keys on it do
        // nothing harmful, so only these three are replaced.
        if (Forbidden(target) &&
            (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
            Note(QStringLiteral("  (key on Konec: Tab instead)"));
            key = Qt::Key_Tab;
        }
        Note(QStringLiteral("  key %1 to %2").arg(KeyName(key), target->objectName()));
        QTest::keyClick(target, key, mods);
    }
    // QTest types ASCII only; other characters come as a key event that carries just the text,
    // as an input method gives them.
    static void TypeText(QWidget* w, const QString& text) {
        for (QChar c : text) {
            if (c.unicode() < 128) {
                QTest::keyClick(w, static_cast<char>(c.unicode()));
                continue;
            }
            // Key_unknown with text only: the receiving widget sees just the character, as typed
            // through an input method.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &release);
        }
    }
    void ClosePopups() {
        // Closing one popup may leave another open under it, so the loop runs until none is left.
        while (QWidget* popup = QApplication::activePopupWidget()) {
            Note(QStringLiteral("  popup left open: closed"));
            popup->close();
        }
        Activate();
    }
    // The offscreen platform gives the window no activation back when a popup closes, also
    // some steps later, and a click does not activate it, where on a desktop it does.
    void Activate() {
        if (!form.isActiveWindow()) {
            form.activateWindow();
            Form1::DoEvents();
            if (!form.isActiveWindow()) Fault(QStringLiteral("the window stays inactive"));
        }
    }

    // About 70 in 100 texts come from Typed, 18 are numbers near the bounds, and 12 are strings of
    // random characters.
    QString RandomTyping() {
        if (Chance(70)) return QString::fromUtf16(Typed[Below(std::size(Typed))]);
        if (Chance(60)) {
            // A number near the bounds, with either separator.
            const double hundredths = Below(2'000'001) - 1'000'000;
            // The result lies in -100..100, or -150..150 when scaled by 1.5; a draw of 1,999,999
            // gives 99.9999, or 149.99985 when scaled.
            const double v = hundredths / 1e4 * (Chance(50) ? 1.0 : 1.5);
            // Zero to five decimals, rounded by the 'f' format, so 99.9999 with two decimals reads
            // "100.00".
            QString text = QString::number(v, 'f', Below(6));
            if (Chance(40)) text.replace(QLatin1Char('.'), QLatin1Char(','));
            return text;
        }
        // Digits, both separators, signs, exponent letters and a few characters no number has; the
        // ones past ASCII go through TypeText's text-only key events.
        static const QString pool = QStringLiteral("0123456789,.-+eE aZ#ěπ/");
        QString text;
        // Zero to eight characters, so the empty text comes up here as well.
        for (int n = Below(9); n > 0; --n)
            text += pool[Below(static_cast<int>(pool.size()))];
        return text;
    }

    // ---- the actions ------------------------------------------------------------------
    Kind PickKind() {
        // The widened view hides most controls; the user soon narrows it again.
        if (form.viewState().bWideView && Chance(8)) return Kind::DoubleClickView;
        // Summed on every call; 106 with the weights as they stand.
        int total = 0;
        for (const Weighted& w : Actions)
            total += w.weight;
        // Walks the weights, taking each one off r until r falls inside one. With r = 30: 30-14 =
        // 16, 16-10 = 6, 6-3 = 3, and 3 < 6 picks StopOrContinue.
        int r = Below(total);
        for (const Weighted& w : Actions) {
            if (r < w.weight) return w.kind;
            r -= w.weight;
        }
        // Not reached while r < total; it keeps the function returning a value.
        return Kind::Key;
    }

    void Act() {
        // Counted first, so every Note made during the action carries its number.
        ++actionsDone;
        // Any action resets the count of idle playback steps that InWait watches.
        stepsAlone = 0;
        Activate();
        // While a button is down, only pointer moves, keys and the release are sensible, so the
        // free actions wait until it is let go.
        if (held) {
            ActWhileHeld();
        } else {
            ActFree(PickKind());
        }
        // A combo list or other popup left open would swallow the next clicks; it is closed, and
        // the window is made active again.
        ClosePopups();
    }

    // A button held down: the pointer can only move or let go; the keys still work.
    void ActWhileHeld() {
        Held& h = *held;
        // Keys come 10 in 100 times, moves 63 and the release 27.
        if (Chance(10)) {
            Key(Keys[Below(std::size(Keys))]);
        } else if (Chance(70)) {
            // A draw spans -reach..reach before the division by 4, so one move covers up to 30
            // pixels on the scroll bar and up to 50 in the view; moves add up and may leave the
            // widget.
            const int reach = h.widget == bar ? 120 : 200;
            const int dx = Below(2 * reach + 1) - reach;
            const int dy = Below(2 * reach + 1) - reach;
            h.at += QPoint(dx, dy) / 4;
            Note(QStringLiteral("move held to (%1,%2) in %3")
                     .arg(h.at.x())
                     .arg(h.at.y())
                     .arg(h.widget->objectName()));
            QTest::mouseMove(h.widget, h.at);
        } else {
            Note(QStringLiteral("release in %1").arg(h.widget->objectName()));
            // The held state is cleared before the release, so any action or check that runs while
            // the release is handled sees no button down.
            const Held was = h;
            held.reset();
            QTest::mouseRelease(was.widget, was.button, {}, was.at);
        }
    }

    void ActFree(Kind kind) {
        switch (kind) {
        // Any check box, display flags and factor switches alike; the click may land on what
        // covers it.
        case Kind::CheckBox: {
            QCheckBox* box = OneOf(checks);
            Note(QStringLiteral("click %1").arg(box->objectName()));
            Click(*box);
            break;
        }
        case Kind::OptionButton: {
            QRadioButton* option = OneOf(options);
            Note(QStringLiteral("click %1").arg(option->objectName()));
            Click(*option);
            break;
        }
        case Kind::Start:
            Note(QStringLiteral("click Start"));
            Click(*Get(QStringLiteral("Command1")));
            break;
        case Kind::StopOrContinue:
            // The caption is read before the click, which may change it between its two texts.
            Note(QStringLiteral("click %1").arg(stopButton->text()));
            Click(*stopButton);
            break;
        case Kind::Recompute:
            Note(QStringLiteral("click Přepočítej"));
            // Command4.
            Click(*Get(QStringLiteral("Command4")));
            break;
        case Kind::FocusTextBox: {
            QLineEdit* box = OneOf(boxes);
            Note(QStringLiteral("click %1").arg(box->objectName()));
            Click(*box);
            break;
        }
        case Kind::TypeCoefficient:
            TypeCoefficient();
            break;
        // Any of the three buttons may start a drag; CheckAll then accepts the drag state for as
        // long as held is set.
        case Kind::PressInView: {
            static constexpr Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton,
                                                          Qt::MiddleButton};
            const Qt::MouseButton button = buttons[Below(3)];
            const QPoint at = Inside(*view);
            QWidget* hit = HitAt(*view, at);
            if (hit != view) break; // only the view takes drags
            Note(QStringLiteral("press %1 in Picture1 at (%2,%3)")
                     .arg(int(button))
                     .arg(at.x())
                     .arg(at.y()));
            // Set before the press, so checks made while the press is handled already count the
            // button as held.
            held = Held{view, button, at};
            QTest::mousePress(view, button, {}, at);
            break;
        }
        case Kind::DoubleClickView: {
            const QPoint at = Inside(*view);
            const Qt::MouseButton button = Chance(80) ? Qt::LeftButton : Qt::MiddleButton;
            Note(QStringLiteral("double-click %1 in Picture1").arg(int(button)));
            // QTest's double-click ends on the second press; the user then lets go.
            QTest::mouseDClick(view, button, {}, at);
            QTest::mouseRelease(view, button, {}, at);
            break;
        }
        // Shift is added 10 in 100 times, which turns Tab into a backwards move, for example.
        case Kind::Key: {
            const Qt::Key key = Keys[Below(std::size(Keys))];
            Key(key, Chance(10) ? Qt::ShiftModifier : Qt::NoModifier);
            break;
        }
        case Kind::ChooserByMouse:
            ChooserByMouse();
            break;
        case Kind::ChooserByKeyboard:
            ChooserByKeyboard();
            break;
        case Kind::ChooserArrows: {
            Note(QStringLiteral("chooser arrows"));
            // The arrows go to wherever the click put the focus; with the chooser covered, they
            // reach another control.
            Click(*combo->lineEdit());
            for (int n = 1 + Below(3); n > 0; --n)
                Key(Chance(50) ? Qt::Key_Up : Qt::Key_Down);
            break;
        }
        case Kind::TypeIntoChooser: {
            // Entry names and texts that match nothing, typed over the chooser's text after Ctrl+A
            // selects it all.
            static const char* const names[] = {"v_x", "a", "t", "nic", "x"};
            const QString text = QString::fromLatin1(names[Below(std::size(names))]);
            Note(QStringLiteral("type \"%1\" into the chooser").arg(text));
            Click(*combo->lineEdit());
            // The view may cover the chooser; the typing is left out unless the click gave it the
            // focus.
            if (InChooser(FocusTarget())) {
                QTest::keyClick(FocusTarget(), Qt::Key_A, Qt::ControlModifier);
                TypeText(FocusTarget(), text);
                if (Chance(50)) Key(Qt::Key_Return);
            }
            break;
        }
        case Kind::ScrollArrow:
        case Kind::ScrollTrack: {
            const bool arrow = kind == Kind::ScrollArrow;
            const bool on = Chance(50);
            // "on" means towards larger values: the add parts step forward, the sub parts step
            // back.
            const QStyle::SubControl part =
                arrow ? (on ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine)
                      : (on ? QStyle::SC_ScrollBarAddPage : QStyle::SC_ScrollBarSubPage);
            const QRect r = ScrollPart(*bar, part);
            if (r.isEmpty()) break; // the thumb stands at that end: no track there
            Note(QStringLiteral("scroll %1 %2").arg(arrow ? "arrow" : "track", on ? "on" : "back"));
            ClickAt(*bar, r.center());
            break;
        }
        case Kind::PressThumb: {
            // The centre of the thumb as the style lays it out, so the press catches the thumb and
            // starts a drag.
            const QPoint grip = ScrollPart(*bar, QStyle::SC_ScrollBarSlider).center();
            // The press is left out when another widget covers the thumb.
            if (HitAt(*bar, grip) != bar) break;
            Note(QStringLiteral("press the thumb"));
            // Set before the press for the same reason as in the view.
            held = Held{bar, Qt::LeftButton, grip};
            QTest::mousePress(bar, Qt::LeftButton, {}, grip);
            break;
        }
        case Kind::Wheel: {
            // Brace initialisation runs left to right, so the two OneOf draws happen in a fixed
            // order for every compiler.
            QWidget* targets[] = {bar, combo, view, graph[0], OneOf(boxes), OneOf(checks)};
            QWidget* w = targets[Below(std::size(targets))];
            const QPointF at = QRectF(w->rect()).center();
            // 120 is one wheel notch in Qt's eighths of a degree; the sign picks up or down.
            const int delta = Chance(50) ? 120 : -120;
            Note(QStringLiteral("wheel %1 on %2").arg(delta).arg(w->objectName()));
            // Vertical angle delta only, no pixel delta and no scroll phase: a plain mouse wheel.
            QWheelEvent wheel(at, w->mapToGlobal(at), {}, QPoint(0, delta), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(w, &wheel);
            break;
        }
        case Kind::HoverGraph: {
            PictureBox* g = graph[Below(2)];
            // The point may lie up to 10 pixels outside each edge, x in -10..width+9, so leaving
            // the graph is covered too.
            const QPoint at{Below(g->width() + 20) - 10, Below(g->height() + 20) - 10};
            Note(QStringLiteral("hover %1").arg(g->objectName()));
            QTest::mouseMove(g, at);
            break;
        }
        case Kind::HoverView:
            Note(QStringLiteral("hover Picture1"));
            QTest::mouseMove(view, Inside(*view));
            break;
        case Kind::ClickElsewhere: {
            // Labels, frames and the window itself; clicks here mostly take the focus away and so
            // commit any text being typed.
            QWidget* w = elsewhere[Below(static_cast<int>(elsewhere.size()))];
            Note(QStringLiteral("click %1").arg(w->objectName()));
            Click(*w);
            break;
        }
        }
    }

    void TypeCoefficient() {
        // Both draws come before any event is sent, so the draws a seed yields do not depend on
        // what the window does.
        QLineEdit* box = OneOf(boxes);
        const QString text = RandomTyping();
        Note(QStringLiteral("type \"%1\" into %2").arg(text, box->objectName()));
        Click(*box);
        // The focus may not be the box clicked: the view can cover it, and the hit widget then
        // takes the click.
        auto* edit = qobject_cast<QLineEdit*>(FocusTarget());
        if (!edit || InChooser(edit)) return; // the click landed elsewhere
        // Without Ctrl+A the text goes in at the cursor, after what the box already holds.
        if (Chance(80)) QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        TypeText(edit, text);
        // Tab and Return come 1 in 4 each; in the other half the text is left for a later focus
        // change to commit.
        switch (Below(4)) {
        case 0:
            Key(Qt::Key_Tab);
            break;
        case 1:
            Key(Qt::Key_Return);
            break;
        default:
            break; // committed by whatever takes the focus next
        }
    }

    void ChooserByMouse() {
        // Drawn before anything can return early, so the same number of draws is used whether or
        // not the list opens.
        const int entry = Below(graphs::QuantityCount);
        Note(QStringLiteral("chooser list: entry %1").arg(entry));
        const QRect arrow = ComboArrow(*combo);
        // The arrow may be covered by the widened view; then nothing is clicked.
        if (HitAt(*combo, arrow.center()) != combo) return;
        QTest::mouseClick(combo, Qt::LeftButton, {}, arrow.center());
        QAbstractItemView* list = combo->view();
        // The click may not open the list, for example while the chooser has no room on screen;
        // the user gives up.
        if (!list->isVisible()) return;
        if (Chance(15)) {
            Note(QStringLiteral("  key Esc to the list"));
            QTest::keyClick(list, Qt::Key_Escape); // changed one's mind
            return;
        }
        // The list shows ten entries at a time; the user scrolls to the one wanted.
        const QModelIndex index = list->model()->index(entry, 0);
        // The entry must be scrolled into sight before visualRect gives its place in the viewport.
        list->scrollTo(index);
        const QPoint at = list->visualRect(index).center();
        // Over the entry first, as the pointer gets there; the list then takes the click.
        QTest::mouseMove(list->viewport(), at);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    }

    void ChooserByKeyboard() {
        Note(QStringLiteral("chooser list by keys"));
        Click(*combo->lineEdit());
        if (!InChooser(FocusTarget())) return;
        // F4 or Alt+Down opens the list; a plain Down picks the next entry at once.
        if (Chance(50))
            QTest::keyClick(FocusTarget(), Qt::Key_F4);
        else
            QTest::keyClick(FocusTarget(), Qt::Key_Down,
                            Chance(70) ? Qt::AltModifier : Qt::NoModifier);
        // A plain Down only changes the entry and opens no list; then there is nothing more to do.
        QAbstractItemView* list = combo->view();
        if (!list->isVisible()) return;
        // Zero to four moves, 70 in 100 of them down, then Return picks the highlighted entry or
        // Escape leaves the choice as it was.
        for (int n = Below(5); n > 0; --n)
            QTest::keyClick(list, Chance(70) ? Qt::Key_Down : Qt::Key_Up);
        QTest::keyClick(list, Chance(80) ? Qt::Key_Return : Qt::Key_Escape);
    }

    // ---- invariants -------------------------------------------------------------------
    // At every cursor step, after the window's own handler has run.
    void CursorStepped() {
        // Runs for every scroll bar change, whether from playback, the user or the window's own
        // code.
        const int16_t s = form.playback().CurSample;
        // Pictures are left out here: the slot runs at every cursor step, and redrawing each time
        // would be slow.
        if (s < 0 || s > model::SampleMax)
            Fault(QStringLiteral("cursor step to CurSample %1").arg(s));
        else
            CheckSameSample(false);
    }

    void CheckSameSample(bool pictures) {
        // The scroll bar is the reference; CurSample, the time label and the value labels must all
        // match its position.
        const int v = bar->value();
        const Playback& p = form.playback();
        if (p.CurSample != v)
            return Fault(QStringLiteral("CurSample %1, scroll bar %2").arg(p.CurSample).arg(v));
        // Format00 gives the text the time label should show; the check fails on any difference,
        // even a rounding one.
        const model::MotionTables& t = *form.tables();
        const QString time = Format00(t.TimeTab[v]);
        if (timeLabel->text() != time)
            return Fault(QStringLiteral("Label48 \"%1\" at sample %2 (%3)")
                             .arg(timeLabel->text())
                             .arg(v)
                             .arg(time));
        // Same order as labels below: position x, y, z, velocity x, y, z, speed, acceleration x,
        // y, z and its size.
        const std::array<float, 11> values{t.PosTab[0][v], t.PosTab[1][v], t.PosTab[2][v],
                                           t.VelTab[0][v], t.VelTab[1][v], t.VelTab[2][v],
                                           t.SpeedTab[v],  t.AccTab[0][v], t.AccTab[1][v],
                                           t.AccTab[2][v], t.AccMagTab[v]};
        static constexpr std::array labels{"Label11", "Label12", "Label13", "Label14",
                                           "Label15", "Label16", "Label56", "Label59",
                                           "Label58", "Label57", "Label64"};
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const QLabel& label = *Get<QLabel>(QString::fromLatin1(labels[i]));
            // At a sample marked out of range, every value label shows a dash instead of a number;
            // otherwise FittingText gives the text that fits the label's width.
            const QString expected =
                t.bOutOfRangeTab[v] ? QStringLiteral("—") : FittingText(values[i], label);
            const QString shown = label.text();
            if (shown != expected)
                return Fault(QStringLiteral("%1 shows \"%2\", sample %3 has \"%4\"")
                                 .arg(labels[i], shown)
                                 .arg(v)
                                 .arg(expected));
        }
        // Redrawing is the costly part, so it comes last and only when asked for.
        if (pictures) CheckPictures(v);
    }

    // The view and both graphs as drawing them afresh at the sample shows them.
    void CheckPictures(int v) {
        // The reference boxes take size, font, scale and pen from the shown ones, so both drawings
        // run on the same surface setup and can match pixel for pixel.
        const auto copySurface = [](PictureBox& from, PictureBox& to) {
            to.resize(from.size());
            to.setFont(from.font());
            to.SetScaleLeft(from.ScaleLeft());
            to.SetScaleTop(from.ScaleTop());
            to.SetScaleWidth(from.ScaleWidth());
            to.SetScaleHeight(from.ScaleHeight());
            const view::PenState& pen = from.Pen();
            to.SetPenWidth(pen.width);
            to.SetPenStyle(pen.style);
            to.SetFillColour(pen.fillColour);
            to.SetFillStyle(pen.fillStyle);
        };
        copySurface(*view, refView);
        copySurface(*graph[0], refGraph[0]);
        copySurface(*graph[1], refGraph[1]);
        view::SceneMarks marks;
        // The tip radius used for the view's reference drawing.
        marks.TipRadius = 0.4f;
        // The scene is drawn from the window's current state and tables at sample v, the same
        // inputs the window's drawing used.
        view::DrawScene(refView, form.viewState(), form.displayFlags(), marks, *form.tables(),
                        static_cast<int16_t>(v));
        graphs::DrawGraphs(form.graphChoices(), *form.tables(), static_cast<int16_t>(v),
                           refGraph[0], refGraph[1]);
        const std::pair<PictureBox*, PictureBox*> pairs[] = {
            {view, &refView}, {graph[0], &refGraph[0]}, {graph[1], &refGraph[1]}};
        for (const auto& [shown, expected] : pairs) {
            // Any pixel that differs is a fault; no tolerance is allowed.
            const int apart = PixelsApart(shown->BackingImage(), expected->BackingImage());
            if (apart > 0)
                return Fault(QStringLiteral("%1 differs from its drawing at sample %2 in %3 pixels")
                                 .arg(shown->objectName())
                                 .arg(v)
                                 .arg(apart));
        }
    }

    // pictures: the view and the graphs are compared with a fresh drawing as well.
    void CheckAll(bool pictures = true) {
        const Playback& p = form.playback();
        const QString caption = stopButton->text();
        // Stop and Continue are the two captions Command2 may show; a third one counts as a fault.
        if (caption != Stop && caption != Continue)
            return Fault(QStringLiteral("Command2 reads \"%1\"").arg(caption));
        if (!IsFlag(p.bRunning)) return Fault(QStringLiteral("bRunning %1").arg(p.bRunning));
        if (caption == Continue && p.bRunning)
            return Fault(QStringLiteral("\"Pokračuj\" while running"));
        // bRunning may only be set inside a clock wait; at depth 0 no playback loop is on the
        // stack.
        if (clock.depth == 0 && p.bRunning)
            return Fault(QStringLiteral("bRunning with no playback loop"));
        if (p.CurSample < 0 || p.CurSample > model::SampleMax)
            return Fault(QStringLiteral("CurSample %1").arg(p.CurSample));

        const model::Equations& eq = form.equations();
        // Every coefficient must be finite and lie in -100..100, whatever was typed; "100.01",
        // "1E+03" and "nan" must not be stored.
        for (int j = 0; j < model::CoordCount; ++j) {
            for (int k = 0; k < model::CoefCount; ++k) {
                const float c = eq.Coef[j][k];
                if (!std::isfinite(c) || c < -100.0f || c > 100.0f)
                    return Fault(QStringLiteral("Coef(%1, %2) = %3").arg(j).arg(k).arg(c));
            }
            for (int f = 0; f < model::FactorCount; ++f)
                if (!IsFlag(eq.bFactorOn[j][f]))
                    return Fault(QStringLiteral("bFactorOn(%1, %2) = %3")
                                     .arg(j)
                                     .arg(f)
                                     .arg(eq.bFactorOn[j][f]));
        }

        const view::DisplayFlags& flags = form.displayFlags();
        for (const FlagBox& fb : FlagBoxes) {
            const int16_t value = flags.*fb.flag;
            if (!IsFlag(value))
                return Fault(QStringLiteral("display flag of %1 = %2").arg(fb.box).arg(value));
            if (Get<QCheckBox>(QString::fromLatin1(fb.box))->isChecked() != (value != 0))
                return Fault(QStringLiteral("%1 and its flag disagree").arg(fb.box));
        }

        const view::ViewState& v = form.viewState();
        // A view flag holding any value other than 0 or -1 is a fault.
        for (int16_t f : {v.bRotating, v.bZooming, v.bPanning, v.bWideView})
            if (!IsFlag(f)) return Fault(QStringLiteral("a view flag is %1").arg(f));
        // The negated comparison also catches NaN, which fails every comparison.
        if (!(v.ViewScale > 0.0f) || !std::isfinite(v.ViewScale))
            return Fault(QStringLiteral("ViewScale %1").arg(v.ViewScale));
        // The view's width must follow bWideView in both directions, converted from twips to
        // pixels.
        const int viewWidth =
            view::TwipsToPixels(v.bWideView ? view::WideWidth : view::NarrowWidth);
        if (view->width() != viewWidth)
            return Fault(QStringLiteral("Picture1 %1 px wide with bWideView %2")
                             .arg(view->width())
                             .arg(v.bWideView));
        // With no button held, no drag may be under way, and every saved start value (the ones
        // ending in 0) must equal its current one.
        if (!held && (v.bRotating || v.bZooming || v.bPanning || v.ViewPhi0 != v.ViewPhi ||
                      v.ViewTheta0 != v.ViewTheta || v.ViewScale0 != v.ViewScale ||
                      v.ViewOffX0 != v.ViewOffX || v.ViewOffY0 != v.ViewOffY))
            return Fault(QStringLiteral("the view keeps a drag with no button held"));

        CheckEditor();
        // Stops here so the first fault stands alone in the report.
        if (!faults.isEmpty()) return;
        CheckSameSample(pictures);
    }

    void CheckEditor() {
        const model::Equations& eq = form.equations();
        const int16_t coord = form.editor().CurCoord;
        // CurCoord picks x, y or z and must lie in 0..2; the checks below index with it.
        if (coord < 0 || coord > 2) return Fault(QStringLiteral("CurCoord %1").arg(coord));
        // Option5, Option6 and Option7 stand for coordinates 0, 1 and 2, so CurCoord 1 needs
        // Option6 checked.
        const QString option = QStringLiteral("Option%1").arg(5 + coord);
        if (!Get<QRadioButton>(option)->isChecked())
            return Fault(QStringLiteral("CurCoord %1 but %2 not selected").arg(coord).arg(option));
        static const std::array<QString, 3> captions{
            QStringLiteral("x(t) ="), QStringLiteral("y(t) ="), QStringLiteral("z(t) =")};
        if (Get<QLabel>(QStringLiteral("Label18"))->text() != captions[coord])
            return Fault(QStringLiteral("Label18 reads \"%1\" for CurCoord %2")
                             .arg(Get<QLabel>(QStringLiteral("Label18"))->text())
                             .arg(coord));
        const graphs::GraphChoices& gc = form.graphChoices();
        // Every graph selection must name one of the quantities; graph drawing indexes with it.
        for (const auto& axis : gc.GraphSel)
            for (int16_t q : axis)
                if (q < 0 || q >= graphs::QuantityCount)
                    return Fault(QStringLiteral("GraphSel holds %1").arg(q));
        // Option1 or Option2 shows the graph, Option3 or Option4 its axis; CurGraph 1 with
        // CurGraphAxis 0 needs Option2 and Option3 checked.
        if (!Get<QRadioButton>(QStringLiteral("Option%1").arg(1 + gc.CurGraph))->isChecked() ||
            !Get<QRadioButton>(QStringLiteral("Option%1").arg(3 + gc.CurGraphAxis))->isChecked())
            return Fault(QStringLiteral("graph %1, axis %2 not shown selected")
                             .arg(gc.CurGraph)
                             .arg(gc.CurGraphAxis));
        // Check8 onward are the factor switches of the current coordinate, factor 0 at Check8.
        for (int f = 0; f < model::FactorCount; ++f) {
            const QString name = QStringLiteral("Check%1").arg(8 + f);
            if (Get<QCheckBox>(name)->isChecked() != (eq.bFactorOn[coord][f] != 0))
                return Fault(QStringLiteral("%1 and bFactorOn(%2, %3) disagree")
                                 .arg(name)
                                 .arg(coord)
                                 .arg(f));
        }
        // boxes[i] belongs to CoefficientBoxes[i], as SetUp filled them.
        for (std::size_t i = 0; i < std::size(CoefficientBoxes); ++i) {
            const CoefficientBox& c = CoefficientBoxes[i];
            const QLineEdit* box = boxes[i];
            // Being typed: the window's current control keeps its text also while the window
            // is inactive.
            if (form.focusWidget() == box && box->isModified()) continue;
            // The text the box should show when the factor is on.
            const QString value = Format00(eq.Coef[coord][c.coefficient]);
            const bool on = eq.bFactorOn[coord][c.factor] != 0;
            // A box of a switched-off factor is empty, or shows what leaving it stored.
            if (box->text() != value && (on || !box->text().isEmpty()))
                return Fault(QStringLiteral("%1 shows \"%2\", Coef(%3, %4) is %5")
                                 .arg(c.box, box->text())
                                 .arg(coord)
                                 .arg(c.coefficient)
                                 .arg(value));
        }
    }

    // ---- driving ----------------------------------------------------------------------
    void InWait(int depth) {
        // Left alone, each loop the user started ends within one pass over the samples.
        const long alone = (GetParam().maxDepth + 1L) * (model::SampleMax + 1L);
        // Counts steps since the last action; once past the limit of (maxDepth + 1) passes over
        // the samples, the run is marked faulty.
        if (++stepsAlone > alone) {
            Fault(QStringLiteral("playback goes on for %1 steps with no action").arg(stepsAlone));
            // At twice the limit the playback is taken to run forever, and the process aborts with
            // the trace, since the test would never end otherwise.
            if (stepsAlone > 2 * alone) {
                std::fprintf(stderr, "playback does not end:\n%s\n", qPrintable(TraceTail()));
                std::abort();
            }
        }
        // A step alone only moves the cursor, which the labels show; the pictures are drawn
        // afresh at some of them and after every action.
        CheckAll(clock.steps % 4 == 0);
        // Loops nested deeper than maxDepth still get their checks but no actions, which bounds
        // the nesting.
        if (depth > GetParam().maxDepth) return;
        // Spells of a busy user, who acts at many steps, and a calm one, who lets runs end.
        if (Below(60) == 0) busy = !busy;
        // A busy user acts at 40 in 100 steps, a calm one at 2 in 100; a 1 in 60 draw switches
        // between the two at each step.
        if (!Chance(busy ? 40 : 2)) return;
        // One or two actions per wait, each checked at once; the loop stops as soon as a fault is
        // found or the count is used up.
        for (int n = 1 + Below(2); n > 0 && Acting(); --n) {
            Act();
            CheckAll();
        }
    }

    void Drive() {
        // Seeded here, after SetUp, so every draw follows from the seed alone.
        rng.seed(GetParam().seed);
        // Actions done in playback waits inside Act count too, so this loop may stop after fewer
        // of its own turns.
        while (Acting()) {
            Act();
            CheckAll();
        }
        // Let go of whatever is held and check the rest once more.
        if (held) {
            Note(QStringLiteral("release at the end"));
            const Held was = *held;
            held.reset();
            QTest::mouseRelease(was.widget, was.button, {}, was.at);
        }
        // After a fault the state is known to be off, and one more check would only add noise.
        if (faults.isEmpty()) CheckAll();
    }

    struct Held {
        // The widget that got the press; moves and the release go to it even after the pointer
        // leaves it.
        QWidget* widget;
        Qt::MouseButton button;
        // In that widget's coordinates; ActWhileHeld adds its moves to it.
        QPoint at;
    };

    // Owned by the fixture and installed into the window for the length of the test.
    InstantClock clock;
    std::mt19937 rng;
    // Switched by InWait: whether the user acts often in playback waits or lets runs end.
    bool busy = false;
    int actionsDone = 0;
    // Checked by InWait against its limit; Act sets it back to 0.
    long stepsAlone = 0; // playback steps since the last action
    // Set while a mouse button is down on the view or the scroll bar thumb; empty at rest.
    std::optional<Held> held;
    QStringList trace;
    // Holds at most one entry, since Fault ignores every later one.
    QStringList faults;
    // Filled by KeepWarnings; the test fails when anything is stored.
    QStringList warnings;

    QScrollBar* bar = nullptr;
    QComboBox* combo = nullptr;
    PictureBox* view = nullptr;
    // Picture2 and Picture3, in that order, matching refGraph and DrawGraphs' argument order.
    std::array<PictureBox*, 2> graph{};
    QPushButton* stopButton = nullptr;
    QPushButton* endButton = nullptr;
    QLabel* timeLabel = nullptr;
    std::vector<QCheckBox*> checks;
    std::vector<QRadioButton*> options;
    std::vector<QLineEdit*> boxes;
    std::vector<QWidget*> elsewhere;

    // Never shown: CheckPictures draws here what the shown boxes should hold.
    PictureBox refView;
    std::array<PictureBox, 2> refGraph;
};

// One seeded run, checked after every action and at every playback step.
TEST_P(RandomUser, KeepsTheWindowConsistent) {
    Drive();
    // Drive releases any button still down, so nothing may remain held.
    EXPECT_FALSE(held);
    // Every wait has returned: no playback loop is left on the stack.
    EXPECT_EQ(clock.depth, 0);
    // The step count goes into the test report as a property.
    RecordProperty("steps", static_cast<int>(clock.steps));
    std::printf("seed %u: %d actions, %ld playback steps\n", GetParam().seed, actionsDone,
                clock.steps);
    // Qt warnings raised during the run fail the test even when the window stayed consistent.
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

// Four seeds of 3000 actions each, with nesting limits of 2, 3 and 4; each test is named Seed
// followed by its seed.
INSTANTIATE_TEST_SUITE_P(Form1, RandomUser,
                         ::testing::Values(Run{20240611u, 3000, 3}, Run{1u, 3000, 3},
                                           Run{77777u, 3000, 2}, Run{31337u, 3000, 4}),
                         [](const auto& test) { return "Seed" + std::to_string(test.param.seed); });

} // namespace

// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// When the controls raise their events and in which order, driven by mouse and keyboard as
// the user drives them.

#include "form1_test_support.h"

#include "window/controls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <functional>

namespace {

// Maps each ControlEvent to the word the log uses after the control's name; a value outside the
// listed cases gives an empty string.
QString EventName(ControlEvent event) {
    switch (event) {
    case ControlEvent::Click:
        return QStringLiteral("Click");
    case ControlEvent::Change:
        return QStringLiteral("Change");
    case ControlEvent::LostFocus:
        return QStringLiteral("LostFocus");
    case ControlEvent::MouseDown:
        return QStringLiteral("MouseDown");
    case ControlEvent::MouseMove:
        return QStringLiteral("MouseMove");
    case ControlEvent::MouseUp:
        return QStringLiteral("MouseUp");
    case ControlEvent::DblClick:
        return QStringLiteral("DblClick");
    case ControlEvent::Unload:
        return QStringLiteral("Unload");
    }
    return {};
}

// Fixture that records every controlEvent the form emits as "Control.Event", in the order emitted,
// so that tests can compare whole sequences rather than single events.
class Events : public LoadedForm {
public:
    void SetUp() override {
        LoadedForm::SetUp();
        // The connection is made after the base SetUp has run, so nothing raised there is logged;
        // with the form as context it is dropped together with the form.
        QObject::connect(&form, &Form1::controlEvent, &form,
                         [this](const QString& control, ControlEvent event) {
                             // For example, Text4 losing focus is logged as "Text4.LostFocus".
                             log << control + '.' + EventName(event);
                         });
    }

    // With the default null point QTest clicks the widget's centre.
    void Click(const QString& name, QPoint at = {}) {
        QTest::mouseClick(Get(name), Qt::LeftButton, {}, at);
    }
    // Clicks the centre of one part of the scroll bar's style layout, such as the arrow (AddLine)
    // or the track beyond the thumb (AddPage).
    void ClickScroll(QStyle::SubControl part) {
        auto* bar = Get<QScrollBar>("HScroll1");
        Click("HScroll1", ScrollPart(*bar, part).center());
    }
    // Where the user clicks into an entry of the chooser's open list.
    void PickFromChooser(int entry) {
        auto* combo = Get<QComboBox>("Combo1");
        // The open list ignores a release until a timer of the double-click interval,
        // started by the press that opens it, has run; with no interval it runs at once.
        const int interval = QApplication::doubleClickInterval();
        // The interval is restored right after the opening press, so only that press runs with a
        // zero interval.
        QApplication::setDoubleClickInterval(0);
        Click("Combo1", ComboArrow(*combo).center());
        QApplication::setDoubleClickInterval(interval);
        QAbstractItemView* list = combo->view();
        // Waits until the popup is shown and lets pending events run, so that visualRect gives the
        // entry's place in the shown list.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
        QCoreApplication::processEvents();
        // visualRect is in viewport coordinates, so the click goes to the viewport, at the centre
        // of row entry, column 0.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(entry, 0)).center());
    }
    // Puts the focus into a text box as the user does, and forgets what that raised.
    void FocusText(const QString& name) {
        Click(name);
        // A fatal assertion here ends only this helper, not the calling test.
        ASSERT_EQ(QApplication::focusWidget(), Get(name));
        // After this the log starts with whatever leaving the box raises.
        log.clear();
    }

protected:
    // Filled by the SetUp connection and cleared by FocusText or by the tests themselves.
    QStringList log;
};

// One way to leave Text4: name labels the test case, act is run on the fixture once Text4 has the
// focus, and expected is the whole log it must produce.
struct FocusMove {
    const char* name;
    std::function<void(Events&)> act;
    QStringList expected;
};

// Lets gtest print a parameter by its name alone, since the std::function member cannot be
// printed.
void PrintTo(const FocusMove& move, std::ostream* out) {
    *out << move.name;
}

class LeavingATextBox : public Events, public ::testing::WithParamInterface<FocusMove> {};

// The box's LostFocus comes first, whatever control took the focus and whether or not the
// box was edited.
TEST_P(LeavingATextBox, GivesLostFocusBeforeTheNewControlsEvent) {
    // The log is cleared here, so expected holds only what act raises.
    FocusText("Text4");
    GetParam().act(*this);
    EXPECT_EQ(log, GetParam().expected);
}

// Moving to Text5 or pressing Tab logs only the LostFocus, because the new control raises nothing
// of its own in these cases.
const FocusMove FocusMoves[] = {
    {"ToButton", [](Events& t) { t.Click("Command2"); }, {"Text4.LostFocus", "Command2.Click"}},
    {"ToCheckBox", [](Events& t) { t.Click("Check5"); }, {"Text4.LostFocus", "Check5.Click"}},
    {"ToFactorBox", [](Events& t) { t.Click("Check8"); }, {"Text4.LostFocus", "Check8.Click"}},
    {"ToOptionButton", [](Events& t) { t.Click("Option2"); }, {"Text4.LostFocus", "Option2.Click"}},
    {"ToPresetOption", [](Events& t) { t.Click("Option9"); }, {"Text4.LostFocus", "Option9.Click"}},
    {"ToScrollArrow",
     [](Events& t) { t.ClickScroll(QStyle::SC_ScrollBarAddLine); },
     {"Text4.LostFocus", "HScroll1.Change"}},
    {"ToScrollTrack",
     [](Events& t) { t.ClickScroll(QStyle::SC_ScrollBarAddPage); },
     {"Text4.LostFocus", "HScroll1.Change"}},
    {"ToChooserList", [](Events& t) { t.PickFromChooser(4); }, {"Text4.LostFocus", "Combo1.Click"}},
    {"ToAnotherTextBox", [](Events& t) { t.Click("Text5"); }, {"Text4.LostFocus"}},
    {"ToSpatialView",
     [](Events& t) { t.Click("Picture1"); },
     {"Text4.LostFocus", "Picture1.MouseDown", "Picture1.MouseUp"}},
    {"ByTabKey",
     [](Events& t) { QTest::keyClick(t.Get("Text4"), Qt::Key_Tab); },
     {"Text4.LostFocus"}},
    {"AfterAnEdit",
     [](Events& t) {
         // Types while Text4 still has the focus, so the box is edited before the click leaves it.
         QTest::keyClicks(t.Get("Text4"), "2,5");
         t.Click("Command4");
     },
     {"Text4.LostFocus", "Command4.Click"}},
};

// Each case's name becomes its test name, for example ToButton.
INSTANTIATE_TEST_SUITE_P(Form1, LeavingATextBox, ::testing::ValuesIn(FocusMoves),
                         [](const auto& test) { return std::string(test.param.name); });

// With no text box holding the focus, the click raises no LostFocus before the Click.
TEST_F(Events, FirstClickAfterStartCommitsNothing) {
    Click("Command2");
    EXPECT_EQ(log, QStringList{"Command2.Click"});
}

// Going to another window and back raises nothing; Text4 still counts as focused, so the next
// click gives its LostFocus and then the Click.
TEST_F(Events, SwitchingToAnotherWindowAndBackIsNoLossOfFocus) {
    FocusText("Text4");
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_TRUE(log.isEmpty()) << log.join(' ').toStdString();

    Click("Command2");
    EXPECT_EQ(log, QStringList({"Text4.LostFocus", "Command2.Click"}));
}

// Trace: the click checks the box and Space unchecks it, each giving a Click; setChecked(false) on
// an unchecked box changes nothing and logs nothing; setChecked(true) from code gives one more
// Click.
TEST_F(Events, CheckBoxClicksForTheUserAndForAValueChangedInCode) {
    auto* box = Get<QCheckBox>("Check5");
    Click("Check5");
    EXPECT_TRUE(box->isChecked());
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(log, QStringList({"Check5.Click", "Check5.Click"}));

    log.clear();
    box->setChecked(false);
    EXPECT_TRUE(log.isEmpty());
    box->setChecked(true);
    EXPECT_EQ(log, QStringList{"Check5.Click"});
}

// The second click on an Option2 that is already selected adds nothing to the log.
TEST_F(Events, OptionButtonClicksOnlyWhenTheUserSelectsIt) {
    Click("Option2");
    EXPECT_TRUE(Get<QRadioButton>("Option2")->isChecked());
    EXPECT_FALSE(Get<QRadioButton>("Option1")->isChecked());
    Click("Option2");
    EXPECT_EQ(log, QStringList{"Option2.Click"});
}

// After SetOptionOff none of the three presets is checked and no event is logged; a click then
// checks Option8 again and logs a second Click.
TEST_F(Events, PresetCanBeClearedSilentlyAndChosenAgain) {
    Click("Option8");
    auto* xy = Get<QRadioButton>("Option8");
    SetOptionOff(*xy);
    for (const char* name : {"Option8", "Option9", "Option10"})
        EXPECT_FALSE(Get<QRadioButton>(QString::fromLatin1(name))->isChecked()) << name;
    Click("Option8");
    EXPECT_TRUE(xy->isChecked());
    EXPECT_EQ(log, QStringList({"Option8.Click", "Option8.Click"}));
}

// setEditText only changes the shown text and raises no Click.
TEST_F(Events, ChooserClicksOnlyForThePickedEntry) {
    auto* combo = Get<QComboBox>("Combo1");
    combo->setEditText(QStringLiteral("v_x"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("v_x"));

    // Typing an entry's name and leaving with Enter and a click elsewhere picks nothing.
    QTest::mouseClick(combo->lineEdit(), Qt::LeftButton);
    // Ctrl+A selects the whole text so the typed "a_y" replaces it; after Return the count stays
    // 15, so no entry was added.
    QTest::keyClick(combo->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(combo->lineEdit(), "a_y");
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    Click("Command2");
    EXPECT_EQ(combo->currentText(), QStringLiteral("a_y"));
    EXPECT_EQ(combo->count(), 15);
    EXPECT_EQ(log, QStringList{"Command2.Click"});

    log.clear();
    PickFromChooser(9);
    EXPECT_EQ(combo->currentIndex(), 9);
    EXPECT_EQ(combo->currentText(), QStringLiteral("a_x"));
    EXPECT_EQ(log, QStringList{"Combo1.Click"});
}

// Setting the same value again raises nothing; at SampleMax the arrow cannot move the bar, so the
// log keeps two entries, one for 5 and one for SampleMax.
TEST_F(Events, ScrollBarChangesForEveryNewValueBeforeTheSetterReturns) {
    auto* bar = Get<QScrollBar>("HScroll1");
    bar->setValue(5);
    EXPECT_EQ(log, QStringList{"HScroll1.Change"});
    bar->setValue(5);
    EXPECT_EQ(log.size(), 1);

    bar->setValue(model::SampleMax);
    ClickScroll(QStyle::SC_ScrollBarAddLine);
    EXPECT_EQ(bar->value(), model::SampleMax);
    EXPECT_EQ(log.size(), 2);
}

// Trace from 0: arrow +1 gives 1, track +10 gives 11, arrow −1 gives 10, track −10 gives 0; each
// of the four moves logs one Change.
TEST_F(Events, ArrowStepsOneSampleAndTrackTen) {
    auto* bar = Get<QScrollBar>("HScroll1");
    ClickScroll(QStyle::SC_ScrollBarAddLine);
    EXPECT_EQ(bar->value(), 1);
    ClickScroll(QStyle::SC_ScrollBarAddPage);
    EXPECT_EQ(bar->value(), 11);
    ClickScroll(QStyle::SC_ScrollBarSubLine);
    EXPECT_EQ(bar->value(), 10);
    ClickScroll(QStyle::SC_ScrollBarSubPage);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(log.size(), 4);
}

// While the button is held, the thumb moves 80 pixels but the value stays 0 and nothing is logged;
// only the release sets the value and raises one Change.
TEST_F(Events, DraggedThumbChangesOnlyWhenReleased) {
    auto* bar = Get<QScrollBar>("HScroll1");
    const QPoint grip = ScrollPart(*bar, QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(bar, Qt::LeftButton, {}, grip);
    QTest::mouseMove(bar, grip + QPoint(40, 0));
    QTest::mouseMove(bar, grip + QPoint(80, 0));
    EXPECT_EQ(bar->value(), 0);
    EXPECT_TRUE(log.isEmpty()) << log.join(' ').toStdString();

    QTest::mouseRelease(bar, Qt::LeftButton, {}, grip + QPoint(80, 0));
    EXPECT_GT(bar->value(), 0);
    EXPECT_EQ(log, QStringList{"HScroll1.Change"});
}

// Each roll sends one notch (angle delta 120) to the centre of the widget; while Text4 has the
// focus the rolled bar and chooser do nothing.
TEST_F(Events, WheelMovesOnlyTheFocusedControl) {
    // Away from the user: on in time from sample 0.
    const auto roll = [](QWidget* w) {
        const QPointF at = QRectF(w->rect()).center();
        QWheelEvent wheel(at, w->mapToGlobal(at), {}, QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &wheel);
    };
    FocusText("Text4");
    roll(Get("HScroll1"));
    roll(Get("Combo1"));
    EXPECT_TRUE(log.isEmpty()) << log.join(' ').toStdString();

    // Moving the focus by code still gives Text4's LostFocus, logged before the roll's Change.
    Get("HScroll1")->setFocus();
    roll(Get("HScroll1"));
    EXPECT_EQ(log, QStringList({"Text4.LostFocus", "HScroll1.Change"}));
}

// A single click gives MouseDown and MouseUp; the double click logs only DblClick; a move is
// reported by whichever of the three pictures it happens in.
TEST_F(Events, PictureBoxesReportTheMouse) {
    Click("Picture1");
    QTest::mouseDClick(Get("Picture1"), Qt::LeftButton);
    QTest::mouseMove(Get("Picture1"), QPoint(5, 5));
    QTest::mouseMove(Get("Picture2"), QPoint(5, 5));
    QTest::mouseMove(Get("Picture3"), QPoint(5, 5));
    EXPECT_EQ(log, QStringList({"Picture1.MouseDown", "Picture1.MouseUp", "Picture1.DblClick",
                                "Picture1.MouseMove", "Picture2.MouseMove", "Picture3.MouseMove"}));
}

// A click on a picture gives it the keyboard focus, so that the time keys work after it;
// the text box it leaves commits first.
TEST_F(Events, ClickingAPictureGivesItTheFocus) {
    // Each round gives the focus back to Text4 first, so every picture is checked after leaving a
    // text box.
    for (const char* name : {"Picture1", "Picture2", "Picture3"}) {
        SCOPED_TRACE(name);
        FocusText("Text4");
        Click(QString::fromLatin1(name));
        EXPECT_EQ(QApplication::focusWidget(), Get(QString::fromLatin1(name)));
        ASSERT_FALSE(log.isEmpty());
        EXPECT_EQ(log.front(), QStringLiteral("Text4.LostFocus"));
    }
}

// This handler takes only the control name and is connected after the logging one, so
// Command2.Click is logged first; the queued click on Check5 runs inside DoEvents and is logged
// before the handler goes on.
TEST_F(Events, PendingEventsRunNestedInsideAHandlerWhichThenGoesOn) {
    QObject::connect(&form, &Form1::controlEvent, &form, [this](const QString& control) {
        if (control != QStringLiteral("Command2")) return;
        QMetaObject::invokeMethod(
            &form, [this] { Click("Check5"); }, Qt::QueuedConnection);
        Form1::DoEvents();
        log << QStringLiteral("Command2 goes on");
    });
    Click("Command2");
    EXPECT_EQ(log, QStringList({"Command2.Click", "Check5.Click", "Command2 goes on"}));
}

} // namespace

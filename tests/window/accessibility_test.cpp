// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as a screen reader reads it through Qt: what it is, what it leaves out, what the
// time cursor, the chooser and the pictures say, which changes it is told of, and the keys
// that reach every control.

#include "window/accessibility.h"

#include "form1_test_support.h"

#include "model/equations.h"
#include "model/motion.h"
#include "view/view_state.h"
#include "window/commands.h"
#include "window/free_form_dialog.h"
#include "window/print_preview.h"
#include "window/video_export_dialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Object names of the form's lines and shapes; the tests expect these to be kept out of the
// accessible tree, and the hit-testing check uses the first of them.
const QStringList Decorations{"Line1", "Line2", "Line3", "Shape1", "Shape2"};

// EXPECT_NE rather than ASSERT_NE because gtest's ASSERT macros only compile in functions
// returning void. A missing interface is therefore reported with the object's name, and null is
// still returned.
QAccessibleInterface* Face(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(face, nullptr) << object->objectName().toStdString();
    return face;
}

// The accessible Name text, which is what a screen reader announces for the control.
QString Name(QObject* object) {
    return Face(object)->text(QAccessible::Name);
}

// The accessible Description text, which the picture tests use to check the spoken summaries.
QString Description(QObject* object) {
    return Face(object)->text(QAccessible::Description);
}

// Where Form1 sits: alone, in a plain widget (as a scaling host would hold it), in a main
// window, or moved into a plain widget after a screen reader had read it alone.
enum class Holder { Alone, PlainWidget, MainWindow, MovedIntoPlainWidget };

// Pairs a placement with the label that PrintTo shows for the parameter in gtest's output.
struct HolderCase {
    Holder holder;
    const char* label;
};

// gtest calls this to print the parameter, so failures name the placement instead of dumping raw
// bytes.
void PrintTo(const HolderCase& c, std::ostream* out) {
    *out << c.label;
}

class WindowHolder : public ::testing::TestWithParam<HolderCase> {};

TEST_P(WindowHolder, TheTopLevelIsAFrameWithTheTitle) {
    // The form starts owned here and is either moved into `top` or released to a holder.
    auto form = std::make_unique<Form1>();
    // `formPtr` stays valid after the ownership moves, so the form can still be compared and
    // queried.
    Form1* formPtr = form.get();
    std::unique_ptr<QWidget> top;
    // Taken before placing the form. The alone and plain-widget cases expect the frame to carry
    // the form's own title; the main-window case replaces it.
    QString title = formPtr->windowTitle();
    switch (GetParam().holder) {
    case Holder::Alone:
        top = std::move(form);
        break;
    // The interface is queried while the form is still top-level, so Qt has it as a Window before
    // the reparenting. The fall-through then checks that its role follows the move.
    case Holder::MovedIntoPlainWidget:
        EXPECT_EQ(Face(formPtr)->role(), QAccessible::Window);
        [[fallthrough]];
    case Holder::PlainWidget: {
        top = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(top.get());
        // addWidget reparents the form into `top`; release hands its lifetime to Qt's parent-child
        // ownership.
        layout->addWidget(form.release());
        break;
    }
    case Holder::MainWindow: {
        auto window = std::make_unique<QMainWindow>();
        // The main window gets its own title, and it is that title the frame must be named with.
        title = QStringLiteral("Pohybovnik — rovnice.pohyb");
        window->setWindowTitle(title);
        window->setCentralWidget(form.release());
        top = std::move(window);
        break;
    }
    }
    // Accessibility is read only once the window is on screen, as a screen reader would meet it.
    top->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(top.get()));

    QAccessibleInterface* frame = Face(top.get());
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(frame->text(QAccessible::Name), title);
    // When the form is not itself the top level, it must not report a Window role and must be
    // found among the frame's children.
    if (top.get() != formPtr) {
        EXPECT_NE(Face(formPtr)->role(), QAccessible::Window);
        EXPECT_GE(frame->indexOfChild(Face(formPtr)), 0) << "Form1 is not found in its holder";
    }
    // The application lists the frame among its windows, as a screen reader starts there.
    QAccessibleInterface* application = Face(qApp);
    // The frame counts as listed if any child of the application interface is the same interface
    // object.
    bool listed = false;
    for (int i = 0; i < application->childCount(); ++i)
        listed = listed || application->child(i) == frame;
    EXPECT_TRUE(listed);
}

// One run per placement; the labels come from HolderCase through PrintTo.
INSTANTIATE_TEST_SUITE_P(Holders, WindowHolder,
                         ::testing::Values(HolderCase{Holder::Alone, "alone"},
                                           HolderCase{Holder::PlainWidget, "plain widget"},
                                           HolderCase{Holder::MainWindow, "main window"},
                                           HolderCase{Holder::MovedIntoPlainWidget,
                                                      "moved into a plain widget"}));

// Fixture over a loaded form. Time returns the scroll bar HScroll1, which the tests call the time
// cursor, and Label fetches a label by a Latin-1 object name.
class AccessibleWindow : public LoadedForm {
protected:
    // The scroll bar whose value is the sample index the tests move.
    QScrollBar* Time() { return Get<QScrollBar>(QStringLiteral("HScroll1")); }
    QLabel* Label(const char* name) { return Get<QLabel>(QString::fromLatin1(name)); }
};

// Walks the frame's accessible children both ways: from the interface down to objects, and from
// the widgets up to the interface.
TEST_F(AccessibleWindow, DecorationsAreLeftOutAndEveryOtherChildIsThere) {
    QAccessibleInterface* frame = Face(&form);
    // The objects behind every accessible child, so each real widget can be checked against the
    // list.
    QSet<QObject*> listed;
    for (int i = 0; i < frame->childCount(); ++i) {
        QAccessibleInterface* child = frame->child(i);
        ASSERT_NE(child, nullptr) << i;
        // Index and parent must agree with the listing, or a screen reader walking the tree would
        // lose its place.
        EXPECT_EQ(frame->indexOfChild(child), i);
        EXPECT_EQ(child->parent(), frame);
        listed.insert(child->object());
    }
    // Only direct children are compared, and separate windows are skipped because they are not
    // children of this frame.
    for (QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow()) continue;
        SCOPED_TRACE(child->objectName().toStdString());
        // A widget must be listed exactly when it is not a decoration, so both extra and missing
        // children fail.
        EXPECT_EQ(listed.contains(child), !Decorations.contains(child->objectName()));
        if (Decorations.contains(child->objectName())) {
            EXPECT_EQ(frame->indexOfChild(Face(child)), -1);
        }
    }
    // The decorations must exist; otherwise the exclusion checks above would pass on an empty set.
    for (const QString& name : Decorations)
        ASSERT_NE(form.findChild<QFrame*>(name), nullptr) << name.toStdString();
    // Hit testing goes by the same children: the point of a line finds the window only.
    const QFrame* line = form.findChild<QFrame*>(QStringLiteral("Line1"));
    const QAccessibleInterface* hit = frame->childAt(line->mapToGlobal(line->rect().center()).x(),
                                                     line->mapToGlobal(line->rect().center()).y());
    // Either nothing is hit or something other than the line; the line itself must never be
    // returned.
    EXPECT_TRUE(hit == nullptr || hit->object() != line);
}

// The time cursor is heard in seconds with the time label's separator, and set in seconds to
// the nearest sample, as a move of the thumb would.
struct TimeCase {
    // Seconds handed to setCurrentValue; values outside the range are allowed, to test clamping.
    double asked;
    // The scroll bar value expected after the set, in steps of 0.05 s.
    int sample;
    // Expected spoken value, with a comma decimal separator.
    const char* heard; // under a Czech locale
};

// CzechLocale is listed first, so it is constructed before the loaded-window base, since base
// classes are built in declaration order.
class TimeInCzech : private CzechLocale,
                    public AccessibleWindow,
                    public ::testing::WithParamInterface<TimeCase> {};

// With a range of 0 to 20 s and a step of 0.05 s, the 400 samples map as value / 0.05 rounded:
// 2.374 gives 47.48, so 47 and "2,35"; 2.376 gives 47.52, so 48 and "2,40".
TEST_P(TimeInCzech, SetAndHeardInSeconds) {
    const TimeCase& c = GetParam();
    QAccessibleInterface* face = Face(Time());
    ASSERT_EQ(face->role(), QAccessible::ScrollBar);
    QAccessibleValueInterface* value = face->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->minimumValue().toDouble(), 0.0);
    EXPECT_EQ(value->maximumValue().toDouble(), 20.0);
    EXPECT_EQ(value->minimumStepSize().toDouble(), 0.05);

    // Each controlEvent is recorded by control name, to check that the accessible set acts like a
    // thumb move.
    std::vector<QString> changes;
    QObject::connect(&form, &Form1::controlEvent, &form,
                     [&](const QString& control, ControlEvent) { changes.push_back(control); });
    value->setCurrentValue(c.asked);
    EXPECT_EQ(Time()->value(), c.sample);
    // One HScroll1 event is expected, except when the sample ends at 0: the cursor has then not
    // moved, and no event may be raised.
    EXPECT_EQ(changes, std::vector<QString>(c.sample == 0 ? 0 : 1, QStringLiteral("HScroll1")));
    const QString heard = QString::fromUtf8(c.heard);
    EXPECT_EQ(face->text(QAccessible::Value), heard);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Časový kurzor: ") + heard);
    // The spoken value is the time label's text wrapped in "t = … s", so both always use the same
    // formatting.
    EXPECT_EQ(heard, QStringLiteral("t = %1 s").arg(Label("Label48")->text()));
    // The label is parsed with the current Czech locale, where the comma is the decimal separator,
    // and must equal the reported current value.
    EXPECT_EQ(value->currentValue().toDouble(), QLocale().toDouble(Label("Label48")->text()));
}

// 20.0 and 35.0 both clamp to sample 400; -3.0 clamps to 0, as does 0.0.
INSTANTIATE_TEST_SUITE_P(
    Times, TimeInCzech,
    ::testing::Values(TimeCase{0.0, 0, "t = 0,00 s"}, TimeCase{2.35, 47, "t = 2,35 s"},
                      TimeCase{2.374, 47, "t = 2,35 s"}, TimeCase{2.376, 48, "t = 2,40 s"},
                      TimeCase{20.0, 400, "t = 20,00 s"}, TimeCase{35.0, 400, "t = 20,00 s"},
                      TimeCase{-3.0, 0, "t = 0,00 s"}));

// An arbitrary sample under the fixture's default locale; the value must track the label whatever
// its separator.
TEST_F(AccessibleWindow, TimeIsHeardAsTheTimeLabelShowsIt) {
    Time()->setValue(123);
    EXPECT_EQ(Face(Time())->text(QAccessible::Value),
              QStringLiteral("t = %1 s").arg(Label("Label48")->text()));
}

// The combo has no label of its own, so its name must come from the enclosing group box's title.
TEST_F(AccessibleWindow, ChooserIsNamedByItsFrameAndHoldsItsPick) {
    auto* combo = Get<QComboBox>(QStringLiteral("Combo1"));
    auto* frame = Get<QGroupBox>(QStringLiteral("Frame7"));
    QAccessibleInterface* face = Face(combo);
    EXPECT_EQ(face->role(), QAccessible::ComboBox);
    EXPECT_EQ(face->text(QAccessible::Name), Name(frame));
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Vyber zobrazovanou veličinu"));
    EXPECT_EQ(face->text(QAccessible::Value), combo->currentText());
    // The combo's only accessible child is its line edit, which carries the same name so focus on
    // it sounds the same.
    ASSERT_EQ(face->childCount(), 1);
    EXPECT_EQ(face->child(0)->object(), combo->lineEdit());
    EXPECT_EQ(face->indexOfChild(face->child(0)), 0);
    EXPECT_EQ(face->child(0)->text(QAccessible::Name), face->text(QAccessible::Name));

    // Graph 1's vertical axis is picked, then "z" from the list.
    Get<QRadioButton>(QStringLiteral("Option4"))->click();
    const int z = combo->findText(QStringLiteral("z"));
    ASSERT_GE(z, 0);
    // setCurrentIndex does not emit activated, which Qt raises only for a user's choice, so it is
    // emitted by hand to run the form's handler.
    combo->setCurrentIndex(z);
    emit combo->activated(z);
    EXPECT_EQ(face->text(QAccessible::Value), QStringLiteral("z"));
    // Changing the value must not rename the combo to the picked item.
    EXPECT_EQ(face->text(QAccessible::Name), Name(frame)) << "the name followed the pick";

    QAccessibleActionInterface* actions = face->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    // The show-menu action must open the popup, just as a screen reader's command would.
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_TRUE(QTest::qWaitFor([&] { return combo->view()->isVisible(); }));
    // The popup is closed so it does not outlive the test.
    combo->hidePopup();
}

// The value labels and the graphs' numbers are heard with what they show now.
TEST_F(AccessibleWindow, LiveLabelsAreHeardWithTheirValues) {
    // Sample 47 is 2.35 s, so the position labels hold nonzero readings.
    Time()->setValue(47);
    // Each label's accessible name ends with ": " followed by its current text, so the value is
    // spoken after what it is.
    for (const char* name : {"Label11", "Label12", "Label13", "Label48", "Label33", "Label41"}) {
        SCOPED_TRACE(name);
        QLabel* label = Label(name);
        EXPECT_FALSE(label->text().isEmpty());
        EXPECT_TRUE(Name(label).endsWith(QStringLiteral(": ") + label->text()));
    }
}

// Czech locale again, so the expected summaries use comma decimals and Czech wording.
class PictureSummaries : private CzechLocale, public AccessibleWindow {};

TEST_F(PictureSummaries, ViewSaysWhereThePointIsAndWhatIsOn) {
    QWidget* view = Get(QStringLiteral("Picture1"));
    EXPECT_EQ(Face(view)->role(), QAccessible::Canvas);
    EXPECT_EQ(Name(view), QStringLiteral("Prostorový pohled"));
    // Sample 47, heard below as "t = 2,35 s".
    Time()->setValue(47);
    // The summary must start with the time and the point built from the three position labels, in
    // that order.
    const QString point =
        QStringLiteral("t = 2,35 s. Bod: x = %1, y = %2, z = %3.")
            .arg(Label("Label11")->text(), Label("Label12")->text(), Label("Label13")->text());
    EXPECT_TRUE(Description(view).startsWith(point)) << Description(view).toStdString();
    // The widget's own accessibleDescription must survive inside the generated summary.
    EXPECT_TRUE(Description(view).contains(view->accessibleDescription()))
        << "the help on the view is lost";
    EXPECT_TRUE(Description(view).endsWith(QStringLiteral("Enter rozšíří nebo zúží pohled.")))
        << "the view's keys are not told";

    struct Case {
        const char* box;
        bool on;
        const char* shown; // at the end of the summary, after the point
    };
    // The cases run in sequence on one form, so each expected list reflects every earlier toggle.
    // When nothing is left on, the list is replaced by the "nothing else" sentence.
    const Case cases[] = {
        {"Check1", true, "Zapnuto: v — rychlost, Trajektorie, Popisky."},
        {"Check4", false, "Zapnuto: v — rychlost, Popisky."},
        {"Check1", false, "Zapnuto: Popisky."},
        {"Check13", false, "Nic dalšího není zapnuto."},
        {"Check17", true, "Zapnuto: Oskulační kružnice."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        Get<QCheckBox>(QString::fromLatin1(c.box))->setChecked(c.on);
        EXPECT_TRUE(
            Description(view).startsWith(point + QLatin1Char(' ') + QString::fromUtf8(c.shown)))
            << Description(view).toStdString();
    }
}

TEST_F(PictureSummaries, GraphsSayTheirAxesAndTheValuesAtTheCursor) {
    struct Case {
        const char* picture;
        const char* vertical;   // its title label
        const char* horizontal; // its title label
    };
    // Each graph paired with the labels that title its vertical and horizontal axes.
    const Case cases[] = {{"Picture2", "Label42", "Label41"}, {"Picture3", "Label44", "Label43"}};
    Time()->setValue(47);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        QWidget* graph = Get(QString::fromLatin1(c.picture));
        EXPECT_EQ(Face(graph)->role(), QAccessible::Chart);
        const QString vertical = Label(c.vertical)->text();
        const QString horizontal = Label(c.horizontal)->text();
        // The horizontal quantity reads 2,35 at the cursor, the same as the time, for both graphs
        // as loaded.
        EXPECT_TRUE(Description(graph).startsWith(
            QStringLiteral("Svislá osa: %1, vodorovná osa: %2. Kurzor v čase t = 2,35 s ukazuje "
                           "%2 = 2,35, ")
                .arg(vertical, horizontal)))
            << Description(graph).toStdString();
    }
    // Graph 1 shows x against t from the start: the value is the x of the panel.
    EXPECT_TRUE(Description(Get(QStringLiteral("Picture2")))
                    .contains(QStringLiteral(", x = %1.").arg(Label("Label11")->text())));

    // Another quantity on graph 2's vertical axis.
    Get<QRadioButton>(QStringLiteral("Option2"))->click();
    Get<QRadioButton>(QStringLiteral("Option4"))->click();
    auto* combo = Get<QComboBox>(QStringLiteral("Combo1"));
    const int y = combo->findText(QStringLiteral("y"));
    ASSERT_GE(y, 0);
    combo->setCurrentIndex(y);
    // Emitted by hand because setCurrentIndex alone does not raise activated.
    emit combo->activated(y);
    EXPECT_TRUE(
        Description(Get(QStringLiteral("Picture3"))).startsWith(QStringLiteral("Svislá osa: y, ")))
        << Description(Get(QStringLiteral("Picture3"))).toStdString();
    // The value given for y must be the panel's y label at the same instant.
    EXPECT_TRUE(Description(Get(QStringLiteral("Picture3")))
                    .contains(QStringLiteral(", y = %1.").arg(Label("Label12")->text())));
}

// Which changes a screen reader is told of after the window changed.
class Announcements : public AccessibleWindow {
protected:
    // Draining once after loading keeps the form's start-up notices out of every test's first Told
    // call.
    void SetUp() override {
        AccessibleWindow::SetUp();
        Told(); // what is there now counts as told
    }

    // The controls and the kinds of change told since the last call.
    QSet<std::pair<QString, QAccessible::Event>> Told() {
        QSet<std::pair<QString, QAccessible::Event>> told;
        TellChanges(form, [&](QAccessibleEvent& event) {
            told.insert({event.object()->objectName(), event.type()});
        });
        return told;
    }
};

// One time move must notify every text that depends on the time and nothing else.
TEST_F(Announcements, MovingTheTimeTellsOfEveryChangedTextOnce) {
    Time()->setValue(47);
    // Sample 47 moves the cursor from the start, changing the time, the point and all three
    // picture summaries.
    const QSet<std::pair<QString, QAccessible::Event>> told = Told();
    const std::pair<const char*, QAccessible::Event> expected[] = {
        {"HScroll1", QAccessible::NameChanged},
        {"Label48", QAccessible::NameChanged},
        {"Label11", QAccessible::NameChanged},
        {"Label12", QAccessible::NameChanged},
        {"Picture1", QAccessible::DescriptionChanged},
        {"Picture2", QAccessible::DescriptionChanged},
        {"Picture3", QAccessible::DescriptionChanged},
    };
    for (const auto& [control, type] : expected)
        EXPECT_TRUE(told.contains({QString::fromLatin1(control), type})) << control << " " << type;
    // Texts that did not change are not told.
    for (const char* control : {"Label5", "Label33", "Label41", "Combo1", "Check1", "Form1"})
        for (QAccessible::Event type : {QAccessible::NameChanged, QAccessible::DescriptionChanged})
            EXPECT_FALSE(told.contains({QString::fromLatin1(control), type})) << control;
    // A second drain right away must be empty, so each change is told in one round only.
    EXPECT_TRUE(Told().isEmpty()) << "told twice";
}

TEST_F(Announcements, ReadOutPickAndSwitchAreTold) {
    QWidget* graph = Get(QStringLiteral("Picture2"));
    // Hovering the graph triggers its read-out; the wait ends once Label22 holds text.
    QTest::mouseMove(graph, graph->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Label("Label22")->text().isEmpty(); }));
    QSet<std::pair<QString, QAccessible::Event>> told = Told();
    EXPECT_TRUE(told.contains({QStringLiteral("Label22"), QAccessible::NameChanged}));
    EXPECT_TRUE(told.contains({QStringLiteral("Label23"), QAccessible::NameChanged}));

    Get<QRadioButton>(QStringLiteral("Option4"))->click();
    // The option click's notices are drained so the next set holds only what the combo pick
    // caused.
    Told();
    auto* combo = Get<QComboBox>(QStringLiteral("Combo1"));
    const int v = combo->findText(QStringLiteral("v"));
    ASSERT_GE(v, 0);
    combo->setCurrentIndex(v);
    emit combo->activated(v);
    told = Told();
    EXPECT_TRUE(told.contains({QStringLiteral("Combo1"), QAccessible::ValueChanged}));
    EXPECT_TRUE(told.contains({QStringLiteral("Label42"), QAccessible::NameChanged}));
    EXPECT_TRUE(told.contains({QStringLiteral("Picture2"), QAccessible::DescriptionChanged}));
    // The combo's name comes from its frame and does not change with the pick, so no NameChanged
    // is expected.
    EXPECT_FALSE(told.contains({QStringLiteral("Combo1"), QAccessible::NameChanged}));

    // This box changes only the spatial view, so only Picture1's summary may be told.
    Get<QCheckBox>(QStringLiteral("Check3"))->click();
    told = Told();
    EXPECT_TRUE(told.contains({QStringLiteral("Picture1"), QAccessible::DescriptionChanged}));
    EXPECT_FALSE(told.contains({QStringLiteral("Picture2"), QAccessible::DescriptionChanged}));
}

// Every control the mouse reaches is reached from the keyboard: Tab goes round them all in
// the order they are laid out, coming into a frame of option buttons at its selected one (Qt
// leaves the others out of the round), and the arrow keys go among those.
TEST_F(AccessibleWindow, TabReachesEveryControl) {
    // Expected Tab round in layout order. Each frame of option buttons appears once, by its
    // selected button.
    const QStringList order{
        "Picture1", "Check5",   "Check1",   "Check3",  "Check15", "Check6",  "Check2",   "Check7",
        "Check16",  "Check17",  "Check4",   "Check12", "Check13", "Check14", "Option5",  "Text4",
        "Text5",    "Text6",    "Text7",    "Check8",  "Text1",   "Text13",  "Text2",    "Text3",
        "Check9",   "Text8",    "Text14",   "Text9",   "Text10",  "Check10", "Text11",   "Text12",
        "Check11",  "Command4", "Picture2", "Option1", "Option3", "Combo1",  "Picture3", "Command1",
        "HScroll1", "Command2", "Option8",  "Command3"};
    // The round starts and must end at the spatial view.
    Get(QStringLiteral("Picture1"))->setFocus();
    QStringList visited;
    // Stops when focus returns to Picture1, or after one step past the expected length, so a round
    // that never closes cannot loop forever.
    do {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        // The chooser's edit field stands for the chooser.
        if (qobject_cast<QComboBox*>(focus->parentWidget())) focus = focus->parentWidget();
        visited << focus->objectName();
        // The key goes to the real focus widget, which may be the combo's inner edit rather than
        // the combo recorded above.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    } while (QApplication::focusWidget() != Get(QStringLiteral("Picture1")) &&
             visited.size() <= order.size());
    EXPECT_EQ(visited, order);

    // Every control that takes a click is in the round, or an option button beside one that is.
    for (QWidget* control : form.findChildren<QWidget*>()) {
        const bool chooserField = qobject_cast<QComboBox*>(control->parentWidget()) != nullptr;
        if (!(control->focusPolicy() & Qt::ClickFocus) || chooserField ||
            control->window() != &form)
            continue;
        SCOPED_TRACE(control->objectName().toStdString());
        // Qt's Tab round holds just one button per group, so a radio button passes when any
        // sibling is in the round.
        if (qobject_cast<QRadioButton*>(control)) {
            const QList<QRadioButton*> beside =
                control->parentWidget()->findChildren<QRadioButton*>();
            EXPECT_TRUE(std::any_of(beside.begin(), beside.end(), [&](QRadioButton* option) {
                return order.contains(option->objectName());
            }));
        } else {
            EXPECT_TRUE(order.contains(control->objectName()));
        }
    }
}

// An arrow key pressed on one option button and the button that should take focus next.
struct ArrowCase {
    const char* from;
    Qt::Key key;
    const char* to;
};

class OptionArrows : public AccessibleWindow, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(OptionArrows, MoveAmongTheFramesOptions) {
    const ArrowCase& c = GetParam();
    auto* from = Get<QRadioButton>(QString::fromLatin1(c.from));
    from->setFocus();
    // The arrow moves focus within the button's own frame, left/right or up/down, depending on the
    // frame.
    QTest::keyClick(from, c.key);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.to));
    // The arrow selects as it goes only from a selected button; Space selects in any case.
    auto* to = Get<QRadioButton>(QString::fromLatin1(c.to));
    // Space is pressed on the new button because an arrow from an unselected button moves focus
    // without selecting.
    QTest::keyClick(to, Qt::Key_Space);
    EXPECT_TRUE(to->isChecked());
}

INSTANTIATE_TEST_SUITE_P(Frames, OptionArrows,
                         ::testing::Values(ArrowCase{"Option5", Qt::Key_Right, "Option6"},
                                           ArrowCase{"Option7", Qt::Key_Left, "Option6"},
                                           ArrowCase{"Option1", Qt::Key_Down, "Option2"},
                                           ArrowCase{"Option4", Qt::Key_Up, "Option3"},
                                           ArrowCase{"Option8", Qt::Key_Right, "Option9"},
                                           ArrowCase{"Option9", Qt::Key_Right, "Option10"}));

// The keys of the focused spatial view do what a short drag or a double-click does there.
struct ViewKeyCase {
    // Readable case name, printed by PrintTo.
    const char* label;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    float phi;   // change of ViewPhi
    float theta; // of ViewTheta
    float scale; // of ViewScale
    // Expected change of ViewOffX, the horizontal pan.
    float offX;
    // Expected change of ViewOffY, the vertical pan.
    float offY;
    // Whether bWideView flips.
    bool widens;
    bool presetKept; // a key that is not the mouse's leaves the preset shown
};

void PrintTo(const ViewKeyCase& c, std::ostream* out) {
    *out << c.label;
}

class ViewKeys : public AccessibleWindow, public ::testing::WithParamInterface<ViewKeyCase> {};

// Each key is compared with the view state before it. A key that moves the view must uncheck the
// preset option, as a drag does.
TEST_P(ViewKeys, DoWhatTheMouseDoes) {
    const ViewKeyCase& c = GetParam();
    auto* view = Get(QStringLiteral("Picture1"));
    auto* preset = Get<QRadioButton>(QStringLiteral("Option9"));
    // The preset is checked first so its loss can be observed.
    preset->click();
    view->setFocus();
    // A copy, because `after` below is a reference to the live state.
    const view::ViewState before = form.viewState();
    std::vector<QString> events;
    QObject::connect(&form, &Form1::controlEvent, &form,
                     [&](const QString& control, ControlEvent) { events.push_back(control); });
    QTest::keyClick(view, c.key, c.modifiers);

    const view::ViewState& after = form.viewState();
    EXPECT_NEAR(after.ViewPhi - before.ViewPhi, c.phi, 1e-5);
    EXPECT_NEAR(after.ViewTheta - before.ViewTheta, c.theta, 1e-5);
    EXPECT_NEAR(after.ViewScale - before.ViewScale, c.scale, 1e-5);
    EXPECT_NEAR(after.ViewOffX - before.ViewOffX, c.offX, 1e-5);
    EXPECT_NEAR(after.ViewOffY - before.ViewOffY, c.offY, 1e-5);
    EXPECT_EQ(after.bWideView != before.bWideView, c.widens);
    EXPECT_EQ(preset->isChecked(), c.presetKept);
    // The next drag starts from here, and no drag is left going.
    EXPECT_EQ(after.ViewPhi0, after.ViewPhi);
    EXPECT_EQ(after.ViewScale0, after.ViewScale);
    EXPECT_FALSE(after.bRotating || after.bZooming || after.bPanning);
    // View keys must act on the view only, without raising any control's event.
    EXPECT_TRUE(events.empty()) << "a key raised a control's event";
    // The key must not move focus off the view.
    EXPECT_EQ(QApplication::focusWidget(), view);
}

constexpr auto None = Qt::NoModifier;
constexpr auto Shift = Qt::ShiftModifier;
constexpr auto Alt = Qt::AltModifier;
// Alt+arrows turn or tilt by 0.1, Shift+arrows pan by 8 with Down giving -8, plus and Page Down
// change the scale by 1, and Enter toggles the wide view. Keys that do nothing leave the preset
// checked.
INSTANTIATE_TEST_SUITE_P(
    Keys, ViewKeys,
    ::testing::Values(
        ViewKeyCase{"Alt+Right turns", Qt::Key_Right, Alt, -0.1f, 0, 0, 0, 0, false, false},
        ViewKeyCase{"Alt+Left turns", Qt::Key_Left, Alt, 0.1f, 0, 0, 0, 0, false, false},
        ViewKeyCase{"Alt+Up tilts", Qt::Key_Up, Alt, 0, 0.1f, 0, 0, 0, false, false},
        ViewKeyCase{"Alt+Down tilts", Qt::Key_Down, Alt, 0, -0.1f, 0, 0, 0, false, false},
        ViewKeyCase{"Up alone does nothing", Qt::Key_Up, None, 0, 0, 0, 0, 0, false, true},
        ViewKeyCase{"Alt+plus is not a zoom", Qt::Key_Plus, Alt, 0, 0, 0, 0, 0, false, true},
        ViewKeyCase{"Shift+Right moves", Qt::Key_Right, Shift, 0, 0, 0, 8, 0, false, false},
        ViewKeyCase{"Shift+Down moves", Qt::Key_Down, Shift, 0, 0, 0, 0, -8, false, false},
        ViewKeyCase{"plus zooms in", Qt::Key_Plus, None, 0, 0, 1, 0, 0, false, false},
        ViewKeyCase{"plus with Shift zooms in", Qt::Key_Plus, Shift, 0, 0, 1, 0, 0, false, false},
        ViewKeyCase{"Page Down zooms out", Qt::Key_PageDown, None, 0, 0, -1, 0, 0, false, false},
        ViewKeyCase{"Enter widens", Qt::Key_Return, None, 0, 0, 0, 0, 0, true, true},
        ViewKeyCase{"Ctrl+Right is left to commands", Qt::Key_Right, Qt::ControlModifier, 0, 0, 0,
                    0, 0, false, true},
        ViewKeyCase{"A letter does nothing", Qt::Key_A, None, 0, 0, 0, 0, 0, false, true}));

// Twenty zoom-out presses are more than enough to reach the floor; the scale must settle at 1 and
// never reach 0 or below.
TEST_F(AccessibleWindow, ZoomKeysStopAtTheSmallestScale) {
    auto* view = Get(QStringLiteral("Picture1"));
    view->setFocus();
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(view, Qt::Key_Minus);
    EXPECT_GT(form.viewState().ViewScale, 0.0f);
    EXPECT_EQ(form.viewState().ViewScale, 1.0f);
}

// ---- The dialogs ----------------------------------------------------------------------------

struct DialogCase {
    // Shown as the case name in gtest output and used for the test names.
    const char* name;
    // Builds a fresh dialog for every run.
    std::function<std::unique_ptr<QDialog>()> make;
};

void PrintTo(const DialogCase& c, std::ostream* out) {
    *out << c.name;
}

// Equations as SetDefaultEquations fills them, returned by value for the free-form dialog.
model::Equations Defaults() {
    model::Equations eq;
    model::SetDefaultEquations(eq);
    return eq;
}

// The inner line edit of a spin box or a combo box is heard as that box.
bool IsInput(const QWidget& widget) {
    if (qobject_cast<const QAbstractSpinBox*>(widget.parentWidget()) ||
        qobject_cast<const QComboBox*>(widget.parentWidget()))
        return false;
    return qobject_cast<const QLineEdit*>(&widget) ||
           qobject_cast<const QAbstractButton*>(&widget) ||
           qobject_cast<const QAbstractSpinBox*>(&widget) ||
           qobject_cast<const QComboBox*>(&widget);
}

class DialogNames : public ::testing::TestWithParam<DialogCase> {};

// A screen reader names each input by itself alone, so no two may sound alike, and an option
// button together with the group it chooses in.
TEST_P(DialogNames, EveryInputHasANameOfItsOwnAndOptionsTheirGroup) {
    const std::unique_ptr<QDialog> dialog = GetParam().make();
    dialog->show();
    QStringList names;
    for (QWidget* widget : dialog->findChildren<QWidget*>()) {
        // Only widgets that show in the dialog, since hidden ones are not read.
        if (!widget->isVisibleTo(dialog.get()) || !IsInput(*widget)) continue;
        const QString name = Name(widget);
        EXPECT_FALSE(name.isEmpty()) << widget->metaObject()->className();
        // The name alone must tell inputs apart, so a name seen earlier fails.
        EXPECT_FALSE(names.contains(name)) << name.toStdString();
        names << name;
        if (qobject_cast<QRadioButton*>(widget)) {
            // An option's accessible parent must be a named grouping, so the reader can tell what
            // is being chosen.
            QAccessibleInterface* group = Face(widget)->parent();
            ASSERT_NE(group, nullptr);
            EXPECT_EQ(group->role(), QAccessible::Grouping) << name.toStdString();
            EXPECT_FALSE(group->text(QAccessible::Name).isEmpty()) << name.toStdString();
        }
    }
    // At least five inputs must be named, so a dialog that built no inputs cannot pass.
    EXPECT_GE(names.size(), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogNames,
    ::testing::Values(DialogCase{"FreeForm",
                                 [] { return std::make_unique<FreeFormDialog>(Defaults()); }},
                      DialogCase{"VideoExport",
                                 [] {
                                     // Allocated once on first use and kept for the rest of the
                                     // run, so the reference handed to the dialog stays valid
                                     // whatever the dialog keeps of it.
                                     static const std::unique_ptr<model::MotionTables> tables =
                                         model::AllocateMotionTables();
                                     return std::make_unique<VideoExportDialog>(nullptr, *tables);
                                 }}),
    [](const auto& test) { return std::string(test.param.name); });

class Listening : public ::testing::Test {
protected:
    // How many times this object raised this kind of event since listening began.
    int Told(QObject* object, QAccessible::Event type) const {
        return static_cast<int>(
            std::count(heard_.cbegin(), heard_.cend(), std::make_pair(object, type)));
    }
    // Records each event the dialog tells, in arrival order.
    void Listen(FreeFormDialog& dialog) {
        dialog.SetTell(
            [this](QAccessibleEvent& event) { heard_.emplace_back(event.object(), event.type()); });
    }

private:
    // Kept as a list rather than a set because the tests count repeats.
    std::vector<std::pair<QObject*, QAccessible::Event>> heard_;
};

struct Mistake {
    const char* name;
    // Index passed to dialog.Field.
    int field;
    // Text that replaces the field's whole content.
    const char* typed;
    const char* said; // part of what the field's description then says
};

void PrintTo(const Mistake& m, std::ostream* out) {
    *out << m.name;
}

class FreeFormMistake : public Listening, public ::testing::WithParamInterface<Mistake> {};

// A mistake's message is the description of its field, and a screen reader is told of it once
// the typing rests, not at every key; putting it right is told too.
TEST_P(FreeFormMistake, DescribesItsFieldAndIsToldOnceTheTypingRests) {
    const Mistake& m = GetParam();
    FreeFormDialog dialog(Defaults());
    Listen(dialog);
    dialog.show();
    // Waits for activation so the key clicks reach the field.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QLineEdit& field = dialog.Field(m.field);
    // Saved so the field can be put right afterwards.
    const QString before = field.text();
    field.setFocus();
    field.selectAll();
    QTest::keyClicks(&field, QString::fromUtf8(m.typed));
    // Checked right after the keys, before the event loop runs out the delay.
    EXPECT_EQ(Told(&field, QAccessible::DescriptionChanged), 0) << "told at a key";
    // Up to four times the preview delay is allowed, to leave room for a slow event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Told(&field, QAccessible::DescriptionChanged) > 0; },
                                4 * FreeFormDialog::PreviewDelayMs));
    // Exactly one notice for the whole burst of typing.
    EXPECT_EQ(Told(&field, QAccessible::DescriptionChanged), 1);
    const QString description = Description(&field);
    EXPECT_TRUE(description.contains(QString::fromUtf8(m.said))) << description.toStdString();
    bool shown = false;
    // Some visible label must show exactly the description's text.
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        shown = shown || (label->text() == description && label->isVisible());
    EXPECT_TRUE(shown) << "the description is the message shown";

    field.selectAll();
    QTest::keyClicks(&field, before);
    // The second notice is the clearing one, after which the description is empty.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Told(&field, QAccessible::DescriptionChanged) > 1; },
                                4 * FreeFormDialog::PreviewDelayMs));
    EXPECT_TRUE(Description(&field).isEmpty());
}

// Field indices 0, 2, 4 and 3; each "said" is a fragment the message must contain.
INSTANTIATE_TEST_SUITE_P(Dialogs, FreeFormMistake,
                         ::testing::Values(Mistake{"Expression", 0, "2*cos(", "("},
                                           Mistake{"UnknownName", 2, "3*q", "q"},
                                           Mistake{"EndNotANumber", 4, "t", "t"},
                                           Mistake{"StartAfterEnd", 3, "30", "t₀"}),
                         [](const auto& test) { return std::string(test.param.name); });

// Printing is reached from the keyboard alone: by Tab to a button named for it, or by Ctrl+P.
class PrintPreviewKeys : public AccessibleWindow, public ::testing::WithParamInterface<bool> {};

// Either path must open exactly one print dialog from the preview.
TEST_P(PrintPreviewKeys, ReachThePrintDialog) {
    const bool byTab = GetParam();
    QPrinter printer;
    // The printer is prepared the way the form prepares it before previewing.
    PreparePrinter(printer);
    const std::unique_ptr<QPrintPreviewDialog> preview(
        MakePrintPreview(printer, form.commands().host(), &form));
    preview->show();
    // A dialog counts as active while its parent is; the keys go where the focus is.
    preview->activateWindow();
    // Waits until keyboard focus is inside the preview, since the keys below go to the focused
    // widget.
    ASSERT_TRUE(QTest::qWaitFor([&preview] {
        return QApplication::focusWidget() &&
               QApplication::focusWidget()->window() == preview.get();
    }));
    // The dialog that printing opens is closed again as soon as it is up.
    QStringList asked;
    // Every 10 ms this closes any modal other than the preview and records its class, so the print
    // dialog's modal loop cannot block the test.
    QTimer close;
    QObject::connect(&close, &QTimer::timeout, &close, [&asked, &preview] {
        QWidget* modal = QApplication::activeModalWidget();
        // The preview itself may be the active modal, and it is left open.
        if (modal == nullptr || modal == preview.get()) return;
        asked << QString::fromLatin1(modal->metaObject()->className());
        modal->close();
    });
    close.start(10);
    if (byTab) {
        QWidget* button = nullptr;
        // Up to 40 Tab presses look for a push button whose accessible name is "Tisk…".
        for (int i = 0; i < 40 && button == nullptr; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            if (qobject_cast<QPushButton*>(now) && Name(now) == QStringLiteral("Tisk…"))
                button = now;
        }
        ASSERT_NE(button, nullptr) << "Tab never reaches printing";
        // The print button must also explain itself through its description.
        EXPECT_FALSE(Description(button).isEmpty());
        // Space presses the focused button, as a keyboard user would.
        QTest::keyClick(button, Qt::Key_Space);
    } else {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    }
    // Exactly one dialog must have opened, and it must be Qt's print dialog.
    EXPECT_EQ(asked, QStringList{QStringLiteral("QPrintDialog")});
}

// Names the two runs Tab and CtrlP.
INSTANTIATE_TEST_SUITE_P(Dialogs, PrintPreviewKeys, ::testing::Values(true, false),
                         [](const auto& test) { return test.param ? "Tab" : "CtrlP"; });

} // namespace

// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/accessibility.h"

#include "model/flag.h"
#include "model/motion.h"
#include "model/quantities.h"
#include "window/editor.h"
#include "window/form1.h"
#include "window/form1_tables.h"

#include "ui_form1.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

using F = Ui::Form1;

// What a control stands for to a screen reader; kept on the control, since Qt asks the
// factory for its reading with nothing but the object.
constexpr char KindKey[] = "accessKind";
// The frame that names a chooser, or the graph a picture shows.
constexpr char NamedByKey[] = "accessNamedBy";
constexpr char GraphKey[] = "accessGraph";
// Decorations left out of the tree.
constexpr char HiddenKey[] = "accessHidden";

enum class Kind { None, Chooser, Time, View, Graph };

// Lines and rectangles that only group the window's parts for the eye.
constexpr QFrame* F::*Decorations[] = {&F::Line1, &F::Line2, &F::Line3, &F::Shape1, &F::Shape2};

// A chooser is read with the caption of the frame it sits in, its pick as its value.
struct Chooser {
    QComboBox* F::*box;
    QGroupBox* F::*frame;
};
constexpr Chooser Choosers[] = {{&F::Combo1, &F::Frame7}};

// The keys of the spatial view. A turn of 4 units is 0.1 rad, a zoom of 1 unit a tenth of the
// starting scale, a move of 8 units a twentieth of the view's height. Plain Left and Right
// step the time cursor everywhere, the view included, so turning takes Alt.
enum class Mod { None, Shift, Alt, Any };
struct ViewKeyRow {
    int key;
    Mod mod;
    ViewKey does;
};
constexpr ViewKeyRow ViewKeys[] = {
    {Qt::Key_Left, Mod::Alt, {1, -4.0f, 0.0f}},   {Qt::Key_Right, Mod::Alt, {1, 4.0f, 0.0f}},
    {Qt::Key_Up, Mod::Alt, {1, 0.0f, 4.0f}},      {Qt::Key_Down, Mod::Alt, {1, 0.0f, -4.0f}},
    {Qt::Key_Left, Mod::Shift, {4, -8.0f, 0.0f}}, {Qt::Key_Right, Mod::Shift, {4, 8.0f, 0.0f}},
    {Qt::Key_Up, Mod::Shift, {4, 0.0f, 8.0f}},    {Qt::Key_Down, Mod::Shift, {4, 0.0f, -8.0f}},
    {Qt::Key_Plus, Mod::Any, {2, 0.0f, 1.0f}},    {Qt::Key_Minus, Mod::Any, {2, 0.0f, -1.0f}},
    {Qt::Key_PageUp, Mod::Any, {2, 0.0f, 1.0f}},  {Qt::Key_PageDown, Mod::Any, {2, 0.0f, -1.0f}},
    {Qt::Key_Return, Mod::None, {0, 0.0f, 0.0f}}, {Qt::Key_Enter, Mod::None, {0, 0.0f, 0.0f}},
};

// The scroll bars that move the time cursor, read in seconds.
constexpr QScrollBar* F::*TimeCursors[] = {&F::HScroll1};

Kind KindOf(const QObject& object) {
    return static_cast<Kind>(object.property(KindKey).toInt());
}

// The window whose state a control shows; none while the controls stand alone.
const Form1* FormOf(const QWidget* control) {
    for (const QWidget* w = control; w != nullptr; w = w->parentWidget())
        if (const auto* form = qobject_cast<const Form1*>(w)) return form;
    return nullptr;
}

const model::MotionTables* TablesOf(const QWidget* control) {
    const Form1* form = FormOf(control);
    return form != nullptr ? form->tables() : nullptr;
}

QString Seconds(double t) {
    return QCoreApplication::translate("Accessibility", "t = %1 s").arg(Format00(t));
}

bool HasValues(const model::MotionTables& tab, int sample) {
    return sample >= 0 && sample <= model::SampleMax && tab.bOutOfRangeTab[sample] == 0;
}

QString ViewSummary(const Form1& form) {
    const model::MotionTables* tab = form.tables();
    if (tab == nullptr) return {};
    const int sample = form.playback().CurSample;
    QString text = Seconds(tab->TimeTab[sample]) + QStringLiteral(". ");
    if (HasValues(*tab, sample)) {
        QStringList at;
        for (const char* axis : {"x", "y", "z"}) {
            const model::Quantity& q =
                model::Quantities[static_cast<std::size_t>(model::QuantityRow(axis))];
            at << LineNumber(q.read.at(*tab, sample));
        }
        text += QCoreApplication::translate("Accessibility", "Bod: x = %1, y = %2, z = %3.")
                    .arg(at[0], at[1], at[2]);
    } else {
        text += QCoreApplication::translate("Accessibility", "Bod v tomto okamžiku nemá hodnoty.");
    }
    QStringList shown;
    for (const DisplayOption& option : DisplayOptions())
        if (form.displayFlags().*option.flag != model::FlagOff)
            shown << QCoreApplication::translate("Help", option.help.name);
    text +=
        QLatin1Char(' ') +
        (shown.isEmpty()
             ? QCoreApplication::translate("Accessibility", "Nic dalšího není zapnuto.")
             : QCoreApplication::translate("Accessibility", "Zapnuto: %1.").arg(shown.join(u", ")));
    return text;
}

QString GraphSummary(const Form1& form, int g) {
    const model::MotionTables* tab = form.tables();
    if (tab == nullptr) return {};
    const graphs::GraphChoices& gc = form.graphChoices();
    const auto title = [&](int axis) {
        return QString::fromStdString(
            gc.GraphTitle[static_cast<std::size_t>(axis)][static_cast<std::size_t>(g)]);
    };
    const int sample = form.playback().CurSample;
    const auto value = [&](int axis) {
        return HasValues(*tab, sample) ? LineNumber(gc.GraphData(sample, axis, g))
                                       : QStringLiteral("—");
    };
    return QCoreApplication::translate(
               "Accessibility",
               "Svislá osa: %1, vodorovná osa: %2. Kurzor v čase %3 ukazuje %2 = %4, %1 = %5.")
        .arg(title(1), title(0), Seconds(tab->TimeTab[sample]), value(0), value(1));
}

// Drops Qt's reading of a control made before it was marked, so that ours is made instead.
void Remake(QWidget& control) {
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&control))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void Mark(QWidget& control, Kind kind) {
    control.setProperty(KindKey, static_cast<int>(kind));
    Remake(control);
}

// Whether the widget is, or holds, the program's window.
bool HoldsForm(const QWidget& w) {
    return qobject_cast<const Form1*>(&w) != nullptr || w.findChild<Form1*>() != nullptr;
}

// The window that holds Form1 is read as a frame with its title, whichever widget it is; the
// decorations among its children are left out.
class HolderAccessible : public QAccessibleWidget {
public:
    explicit HolderAccessible(QWidget* w)
        : QAccessibleWidget(w) {}

    QAccessible::Role role() const override {
        return widget()->isWindow() && HoldsForm(*widget()) ? QAccessible::Window
                                                            : QAccessibleWidget::role();
    }

    QString text(QAccessible::Text t) const override {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty() && widget()->isWindow())
            if (const Form1* form = widget()->findChild<Form1*>()) text = form->windowTitle();
        return text;
    }

    int childCount() const override { return static_cast<int>(Shown().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QAccessibleInterface*> shown = Shown();
        return index >= 0 && index < shown.size() ? shown[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return static_cast<int>(Shown().indexOf(child));
    }

private:
    QList<QAccessibleInterface*> Shown() const {
        QList<QAccessibleInterface*> shown;
        for (int i = 0, n = QAccessibleWidget::childCount(); i < n; ++i) {
            QAccessibleInterface* c = QAccessibleWidget::child(i);
            if (c != nullptr && !(c->object() && c->object()->property(HiddenKey).toBool()))
                shown << c;
        }
        return shown;
    }
};

// The caption of the frame that names a chooser, as a screen reader hears the frame.
QString ChooserName(const QWidget& box) {
    const auto* frame = qobject_cast<const QGroupBox*>(box.property(NamedByKey).value<QObject*>());
    if (frame == nullptr) return box.accessibleName();
    return frame->accessibleName().isEmpty() ? frame->title() : frame->accessibleName();
}

// Qt reads a chooser on Linux by its current text alone; here it says the frame's caption
// and keeps the text as its value, in the edit field it holds.
class ChooserAccessible : public QAccessibleWidget {
public:
    explicit ChooserAccessible(QComboBox* box)
        : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return ChooserName(*widget());
        case QAccessible::Value:
            return Box()->currentText();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = Box()->isEditable();
        s.expandable = true;
        return s;
    }

    int childCount() const override { return Box()->lineEdit() != nullptr ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && Box()->lineEdit() != nullptr
                   ? QAccessible::queryAccessibleInterface(Box()->lineEdit())
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == Box()->lineEdit() ? 0 : -1;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction())
            Box()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }
};

// The time cursor counts samples; a screen reader hears and sets it in seconds.
class TimeAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TimeAccessible(QScrollBar* bar)
        : QAccessibleWidget(bar, QAccessible::ScrollBar) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return widget()->accessibleName() + QStringLiteral(": ") + Shown();
        case QAccessible::Value:
            return Shown();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QVariant currentValue() const override { return At(Bar()->value()); }
    QVariant maximumValue() const override { return At(Bar()->maximum()); }
    QVariant minimumValue() const override { return At(Bar()->minimum()); }
    QVariant minimumStepSize() const override {
        return At(Bar()->minimum() + Bar()->singleStep()).toDouble() -
               At(Bar()->minimum()).toDouble();
    }
    // The sample nearest to the time asked for, as if the user had moved the thumb there.
    void setCurrentValue(const QVariant& value) override {
        const double wanted = value.toDouble();
        int best = Bar()->value();
        double bestDistance = INFINITY;
        for (int s = Bar()->minimum(); s <= Bar()->maximum(); ++s) {
            const double distance = std::abs(At(s).toDouble() - wanted);
            if (distance < bestDistance) {
                best = s;
                bestDistance = distance;
            }
        }
        Bar()->setValue(best);
    }

private:
    QScrollBar* Bar() const { return static_cast<QScrollBar*>(widget()); }

    // The time of a sample rounded as the time label shows it; the sample itself while there
    // is no motion yet.
    QVariant At(int sample) const {
        const model::MotionTables* tab = TablesOf(widget());
        if (tab == nullptr) return sample;
        const auto s = static_cast<std::size_t>(std::clamp(sample, 0, int{model::SampleMax}));
        return std::round(static_cast<double>(tab->TimeTab[s]) * 100.0) / 100.0;
    }
    QString Shown() const {
        const model::MotionTables* tab = TablesOf(widget());
        return tab == nullptr ? QString() : Seconds(At(Bar()->value()).toDouble());
    }
};

// The spatial view and the graphs say what they show now before what they are for.
class PictureAccessible : public QAccessibleWidget {
public:
    PictureAccessible(QWidget* picture, QAccessible::Role role)
        : QAccessibleWidget(picture, role) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Description) return QAccessibleWidget::text(t);
        QStringList parts{Summary(), QAccessibleWidget::text(t)};
        if (KindOf(*widget()) == Kind::View)
            parts << QCoreApplication::translate(
                "Accessibility", "Klávesy: Alt se šipkami otáčí, Shift se šipkami posouvá, plus a "
                                 "minus zvětšují a zmenšují, Enter rozšíří nebo zúží pohled.");
        parts.removeAll(QString());
        return parts.join(QLatin1Char(' '));
    }

private:
    QString Summary() const {
        const Form1* form = FormOf(widget());
        if (form == nullptr) return {};
        if (KindOf(*widget()) == Kind::View) return ViewSummary(*form);
        return GraphSummary(*form, widget()->property(GraphKey).toInt());
    }
};

bool IsPlainWidget(const QObject& object) {
    for (const QMetaObject* mo = object.metaObject(); mo != nullptr; mo = mo->superClass())
        if (mo->className()[0] == 'Q') return mo == &QWidget::staticMetaObject;
    return false;
}

QAccessibleInterface* Factory(const QString&, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (w == nullptr) return nullptr;
    switch (KindOf(*w)) {
    case Kind::Chooser:
        return new ChooserAccessible(static_cast<QComboBox*>(w));
    case Kind::Time:
        return new TimeAccessible(static_cast<QScrollBar*>(w));
    case Kind::View:
        return new PictureAccessible(w, QAccessible::Canvas);
    case Kind::Graph:
        return new PictureAccessible(w, QAccessible::Chart);
    case Kind::None:
        break;
    }
    // A window Qt would read as a plain client area, and Form1 wherever it is.
    if (qobject_cast<Form1*>(w) != nullptr || (w->isWindow() && IsPlainWidget(*w)))
        return new HolderAccessible(w);
    return nullptr;
}

// What was last told to a screen reader of a control's texts.
constexpr char HeardName[] = "accessHeardName";
constexpr char HeardDescription[] = "accessHeardDescription";
constexpr char HeardValue[] = "accessHeardValue";

// Whether text differs from what was last told under key, which then holds it. Nothing is
// kept while no one listens, so a text not told before counts as changed.
bool Changed(QWidget& control, const char* key, const QString& text) {
    const QVariant heard = control.property(key);
    if (heard.isValid() && heard.toString() == text) return false;
    control.setProperty(key, text);
    return true;
}

} // namespace

void NameChooserFields(Ui::Form1& ui) {
    // The edit field is what a screen reader lands in: it goes by the chooser's name.
    for (const Chooser& chooser : Choosers) {
        QComboBox& box = *(ui.*chooser.box);
        if (QLineEdit* field = box.lineEdit()) field->setAccessibleName(ChooserName(box));
    }
}

void ApplyAccessibility(Ui::Form1& ui) {
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;

    for (QFrame* F::*decoration : Decorations) {
        (ui.*decoration)->setProperty(HiddenKey, true);
    }
    for (const Chooser& chooser : Choosers) {
        QComboBox& box = *(ui.*chooser.box);
        box.setProperty(NamedByKey, QVariant::fromValue<QObject*>(ui.*chooser.frame));
        Mark(box, Kind::Chooser);
    }
    NameChooserFields(ui);
    for (QScrollBar* F::*cursor : TimeCursors)
        Mark(*(ui.*cursor), Kind::Time);
    Mark(*ui.Picture1, Kind::View);
    const std::span<const GraphLabelSet> sets = GraphLabelSets();
    for (std::size_t g = 0; g < sets.size(); ++g) {
        QWidget& picture = *(ui.*sets[g].picture);
        picture.setProperty(GraphKey, static_cast<int>(g));
        Mark(picture, Kind::Graph);
    }
    // The window itself, if Qt has read it already.
    if (QWidget* form = ui.Picture1->parentWidget()) Remake(*form);
}

void AnnounceChanges(QWidget& form) {
    if (!QAccessible::isActive()) return;
    TellChanges(form, [](QAccessibleEvent& event) { QAccessible::updateAccessibility(&event); });
}

void TellChanges(QWidget& form, const std::function<void(QAccessibleEvent&)>& tell) {
    QList<QWidget*> controls = form.findChildren<QWidget*>();
    controls.prepend(&form);
    for (QWidget* control : controls) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        if (face == nullptr) continue;
        if (Changed(*control, HeardName, face->text(QAccessible::Name))) {
            QAccessibleEvent event(control, QAccessible::NameChanged);
            tell(event);
        }
        if (Changed(*control, HeardDescription, face->text(QAccessible::Description))) {
            QAccessibleEvent event(control, QAccessible::DescriptionChanged);
            tell(event);
        }
        if (KindOf(*control) == Kind::Chooser &&
            Changed(*control, HeardValue, face->text(QAccessible::Value))) {
            QAccessibleValueChangeEvent event(control, face->text(QAccessible::Value));
            tell(event);
        }
    }
}

std::optional<ViewKey> ViewKeyFor(int key, Qt::KeyboardModifiers modifiers) {
    modifiers &= ~Qt::KeypadModifier;
    // Ctrl with a key belongs to the window's commands.
    const Mod mod = modifiers == Qt::NoModifier      ? Mod::None
                    : modifiers == Qt::ShiftModifier ? Mod::Shift
                    : modifiers == Qt::AltModifier   ? Mod::Alt
                                                     : Mod::Any;
    if (mod == Mod::Any) return std::nullopt;
    for (const ViewKeyRow& row : ViewKeys)
        if (row.key == key && (row.mod == mod || (row.mod == Mod::Any && mod != Mod::Alt)))
            return row.does;
    return std::nullopt;
}

// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/help.h"

#include "model/motion.h"
#include "view/palette16.h"
#include "view/scene_colours.h"
#include "window/form1_tables.h"
#include "window/form_scaler.h"
#include "window/language.h"
#include "window/playback.h"

#include "ui_form1.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <utility>

namespace {

// Marks a control whose shown text changes while the program runs.
constexpr char LiveNameKey[] = "helpLiveName";

// Labels and buttons give their text; any other control gives an empty string, and
// LiveNameAccessible then reads its name alone.
QString ShownText(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
    return {};
}

// Qt drops a label's or a button's text from what a screen reader hears once the control
// has a name of its own; a number without its name, or a name without its number, tells
// little. Such a control is read out as its name followed by its text.
class LiveNameAccessible : public QAccessibleWidget {
public:
    LiveNameAccessible(QWidget* control, QAccessible::Role role)
        : QAccessibleWidget(control, role) {}

    // Only the Name is changed. A label named "t — čas" that shows "1,5" is read as "t — čas:
    // 1,5", and with nothing shown it is read as just "t — čas".
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        const QString name = widget()->accessibleName();
        const QString shown = ShownText(*widget());
        return shown.isEmpty() ? name : name + QStringLiteral(": ") + shown;
    }

    // This interface takes the place of Qt's own for a marked button, so the press action is added
    // here, at the front of the list, where a screen reader finds it.
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (Button()) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override {
        // A press on a disabled button does nothing and is not passed on to the base class; every
        // other action goes to the base.
        if (QAbstractButton* button = Button(); button && action == pressAction()) {
            if (button->isEnabled()) button->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    QAbstractButton* Button() const { return qobject_cast<QAbstractButton*>(widget()); }
};

// The key is ignored. Only widgets marked by MarkLive that are labels or buttons get this
// interface; returning null leaves every other object to Qt's usual interfaces.
QAccessibleInterface* LiveNameFactory(const QString&, QObject* object) {
    auto* control = qobject_cast<QWidget*>(object);
    if (control == nullptr || !control->property(LiveNameKey).toBool()) return nullptr;
    if (qobject_cast<QLabel*>(control))
        return new LiveNameAccessible(control, QAccessible::StaticText);
    if (qobject_cast<QAbstractButton*>(control))
        return new LiveNameAccessible(control, QAccessible::Button);
    return nullptr;
}

void InstallLiveNames() {
    // The static's initializer runs once, so the factory is installed a single time even though
    // ApplyHelp runs again after each retranslation.
    static const bool installed = [] {
        QAccessible::installFactory(&LiveNameFactory);
        return true;
    }();
    (void)installed;
}

// The help's texts are Czech, marked for the translation tools in context "Help".
QString Tr(const char* text) {
    // The translation happens at call time, so each call gives the text in the language in force,
    // and retranslating needs only the help applied again.
    return QCoreApplication::translate("Help", text);
}

// Seconds as the language in force writes them, without trailing zeros.
QString Seconds(double t) {
    // Only Czech selects the Czech locale; any other language gets English number formatting, so
    // 2.5 reads "2,5" or "2.5".
    const QLocale locale(CurrentLanguage() == Language::Czech ? QLocale::Czech : QLocale::English);
    QString text = locale.toString(t, 'f', 3);
    const QChar point = locale.decimalPoint().front();
    // Zeros are trimmed only back to the decimal point, so zeros before it survive: "10.000"
    // becomes "10." and then "10", and "2.500" becomes "2.5".
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(point)) text.chop(1);
    // Rounding to three decimals can leave a minus sign on zero: -0.0004 gives "-0.000", which
    // trims to "-0" and is shown as "0".
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

// The span's numbers that the help speaks of: its ends, a step of the time cursor and a
// click in its track.
struct SpanTexts {
    // These are already formatted with Seconds, so they go straight into the help's texts.
    QString start;
    QString end;
    QString step;
    QString page;
};

SpanTexts TextsOf(HelpSpan span) {
    // One step is the span divided into model::SampleMax parts, and a click in the track moves ten
    // steps, so the text matches the time cursor's single and page steps.
    const double step = (span.end - span.start) / model::SampleMax;
    return {Seconds(span.start), Seconds(span.end), Seconds(step), Seconds(10 * step)};
}

// A table row of untranslated, marked texts; Apply turns it into a HelpText and translates it
// through Describe.
struct ControlHelp {
    QWidget* control;
    const char* tip; // null: the program owns the tooltip
    const char* name;
    const char* description;
};

// A null tip leaves the tooltip to the program.
void Describe(QWidget& control, const QString& tip, const QString& name,
              const QString& description) {
    // isNull is tested, not isEmpty: a null string leaves the program's tooltip alone, while an
    // empty but non-null one would clear it.
    if (!tip.isNull()) control.setToolTip(tip);
    control.setAccessibleName(name);
    control.setAccessibleDescription(description);
}

void Describe(QWidget& control, const HelpText& h) {
    // A null tip becomes a null QString, which keeps the tooltip. The name and the description are
    // always translated, so a table entry needs both of them.
    Describe(control, h.tip != nullptr ? Tr(h.tip) : QString(), Tr(h.name), Tr(h.description));
}

// Each row is described in order. A control listed twice would end with the help of its last row.
void Apply(std::initializer_list<ControlHelp> table) {
    for (const ControlHelp& h : table)
        Describe(*h.control, HelpText{h.tip, h.name, h.description});
}

void MarkLive(QWidget& control) {
    // The mark is set before the old interface is dropped, so the next query through the factory
    // sees it.
    control.setProperty(LiveNameKey, true);
    // Setting a label's text already made Qt's reading of it; drop that for ours.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&control);
    // Qt keeps the interface it made for an object. Only when a cached interface of another kind
    // is deleted does the next query reach LiveNameFactory. One that is already a
    // LiveNameAccessible is kept, so marking a control twice changes nothing.
    if (made != nullptr && dynamic_cast<LiveNameAccessible*>(made) == nullptr)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void MarkLive(std::initializer_list<QWidget*> controls) {
    for (QWidget* control : controls)
        MarkLive(*control);
}

// One description is shared by every piece of the equation editor, so translators see it only
// once.
constexpr char EditorText[] = QT_TRANSLATE_NOOP("Help", "Část zápisu rovnice zvolené souřadnice.");

// The frame comes first, from its table. Then each display option's check box is reached through
// its member pointer into Ui::Form1 and takes the help stored with it.
void ApplyDisplayOptions(Ui::Form1& ui) {
    Apply({
        {ui.Frame1, QT_TRANSLATE_NOOP("Help", "Co se kreslí v prostorovém pohledu"),
         QT_TRANSLATE_NOOP("Help", "Zobrazit"),
         QT_TRANSLATE_NOOP(
             "Help", "Vektory, trajektorie, složky, popisky, pomocné čáry a oskulační kružnice "
                     "v prostorovém pohledu.")},
    });
    for (const DisplayOption& option : DisplayOptions())
        Describe(*(ui.*option.box), option.help);
}

void ApplyValuesPanel(Ui::Form1& ui) {
    Apply({
        {ui.Frame2,
         QT_TRANSLATE_NOOP("Help", "Poloha, rychlost a zrychlení bodu v okamžiku časového kurzoru"),
         QT_TRANSLATE_NOOP("Help", "Okamžité hodnoty"),
         QT_TRANSLATE_NOOP("Help", "Souřadnice bodu, složky a velikost rychlosti a zrychlení.")},
    });
    // Each row's caption gets a tip and a name built from the value's name. The value gets a null
    // tip, which leaves its tooltip to the program, and is marked live, so its number is read
    // together with its name.
    for (const ValueRow& row : ValueRows()) {
        const QString name = Tr(row.name);
        Describe(*(ui.*row.caption), Tr(row.captionTip),
                 QCoreApplication::translate("Help", "%1, popisek").arg(name),
                 QCoreApplication::translate("Help", "Popisek hodnoty vpravo."));
        Describe(*(ui.*row.value), QString(), name, Tr(row.description));
        MarkLive(*(ui.*row.value));
    }
}

void ApplyEditor(Ui::Form1& ui) {
    Apply({
        {ui.Frame4,
         QT_TRANSLATE_NOOP(
             "Help", "Rovnice zvolené souřadnice: součin polynomu, sinu, kosinu a exponenciály"),
         QT_TRANSLATE_NOOP("Help", "Rovnice souřadnic"),
         QT_TRANSLATE_NOOP(
             "Help",
             "Koeficienty a zapnuté činitele jedné souřadnice; změny se projeví až tlačítkem "
             "Přepočítej.")},
        {ui.Option5, QT_TRANSLATE_NOOP("Help", "Upravovat rovnici souřadnice x"),
         QT_TRANSLATE_NOOP("Help", "Rovnice x(t)"),
         QT_TRANSLATE_NOOP("Help", "Editor ukáže koeficienty a činitele souřadnice x.")},
        {ui.Option6, QT_TRANSLATE_NOOP("Help", "Upravovat rovnici souřadnice y"),
         QT_TRANSLATE_NOOP("Help", "Rovnice y(t)"),
         QT_TRANSLATE_NOOP("Help", "Editor ukáže koeficienty a činitele souřadnice y.")},
        {ui.Option7, QT_TRANSLATE_NOOP("Help", "Upravovat rovnici souřadnice z"),
         QT_TRANSLATE_NOOP("Help", "Rovnice z(t)"),
         QT_TRANSLATE_NOOP("Help", "Editor ukáže koeficienty a činitele souřadnice z.")},
        {ui.Label18, QT_TRANSLATE_NOOP("Help", "Souřadnice, jejíž rovnici editor ukazuje"),
         QT_TRANSLATE_NOOP("Help", "Upravovaná rovnice"), EditorText},

        {ui.Label1, QT_TRANSLATE_NOOP("Help", "Začátek polynomického činitele"),
         QT_TRANSLATE_NOOP("Help", "Levá závorka polynomu"), EditorText},
        {ui.Label25, QT_TRANSLATE_NOOP("Help", "Koeficient vlevo násobí t³"),
         QT_TRANSLATE_NOOP("Help", "t na třetí plus"), EditorText},
        {ui.Label26, QT_TRANSLATE_NOOP("Help", "Koeficient vlevo násobí t²"),
         QT_TRANSLATE_NOOP("Help", "t na druhou plus"), EditorText},
        {ui.Label27, QT_TRANSLATE_NOOP("Help", "Koeficient vlevo násobí t"),
         QT_TRANSLATE_NOOP("Help", "t plus"), EditorText},
        {ui.Label17, QT_TRANSLATE_NOOP("Help", "Konec polynomického činitele"),
         QT_TRANSLATE_NOOP("Help", "Pravá závorka polynomu"), EditorText},
        {ui.Label28, QT_TRANSLATE_NOOP("Help", "Činitele rovnice se násobí"),
         QT_TRANSLATE_NOOP("Help", "krát"), EditorText},

        {ui.Label29, QT_TRANSLATE_NOOP("Help", "Činitele rovnice se násobí"),
         QT_TRANSLATE_NOOP("Help", "krát"), EditorText},
        {ui.Label19, QT_TRANSLATE_NOOP("Help", "Sinus argumentu v závorce (v radiánech)"),
         QT_TRANSLATE_NOOP("Help", "sinus z"), EditorText},
        {ui.Label65, QT_TRANSLATE_NOOP("Help", "Koeficient vlevo násobí t²"),
         QT_TRANSLATE_NOOP("Help", "t na druhou plus"), EditorText},
        {ui.Label20, QT_TRANSLATE_NOOP("Help", "Koeficient vlevo násobí t"),
         QT_TRANSLATE_NOOP("Help", "t plus"), EditorText},
        {ui.Label24, QT_TRANSLATE_NOOP("Help", "Konec argumentu sinu"),
         QT_TRANSLATE_NOOP("Help", "Pravá závorka sinu"), EditorText},
        {ui.Label52, QT_TRANSLATE_NOOP("Help", "Činitele rovnice se násobí"),
         QT_TRANSLATE_NOOP("Help", "krát"), EditorText},

        {ui.Label49, QT_TRANSLATE_NOOP("Help", "Činitele rovnice se násobí"),
         QT_TRANSLATE_NOOP("Help", "krát"), EditorText},
        {ui.Label30, QT_TRANSLATE_NOOP("Help", "Kosinus argumentu v závorce (v radiánech)"),
         QT_TRANSLATE_NOOP("Help", "kosinus z"), EditorText},
        {ui.Label66, QT_TRANSLATE_NOOP("Help", "Koeficient vlevo násobí t²"),
         QT_TRANSLATE_NOOP("Help", "t na druhou plus"), EditorText},
        {ui.Label31, QT_TRANSLATE_NOOP("Help", "Koeficient vlevo násobí t"),
         QT_TRANSLATE_NOOP("Help", "t plus"), EditorText},
        {ui.Label32, QT_TRANSLATE_NOOP("Help", "Konec argumentu kosinu"),
         QT_TRANSLATE_NOOP("Help", "Pravá závorka kosinu"), EditorText},
        {ui.Label54, QT_TRANSLATE_NOOP("Help", "Činitele rovnice se násobí"),
         QT_TRANSLATE_NOOP("Help", "krát"), EditorText},

        {ui.Label53, QT_TRANSLATE_NOOP("Help", "Činitele rovnice se násobí"),
         QT_TRANSLATE_NOOP("Help", "krát"), EditorText},
        {ui.Label50, QT_TRANSLATE_NOOP("Help", "Exponenciála: e na součin v závorce"),
         QT_TRANSLATE_NOOP("Help", "e na"), EditorText},
        {ui.Label51, QT_TRANSLATE_NOOP("Help", "Koeficient vlevo násobí t; konec exponentu"),
         QT_TRANSLATE_NOOP("Help", "t, konec exponentu"), EditorText},

        {ui.Command4,
         QT_TRANSLATE_NOOP("Help",
                           "Přepočítá pohyb podle upravených rovnic a vrátí čas na začátek"),
         QT_TRANSLATE_NOOP("Help", "Přepočítej"),
         QT_TRANSLATE_NOOP(
             "Help",
             "Zastaví přehrávání, spočítá pohyb znovu z rovnic v editoru a překreslí pohled, "
             "grafy i okamžité hodnoty.")},
    });
    // Each factor row's coefficient boxes and its on/off check box take their help from the row
    // table, again through member pointers.
    for (const FactorRow& row : FactorRows()) {
        for (const CoefficientBox& box : row.boxes)
            Describe(*(ui.*box.box), box.help);
        Describe(*(ui.*row.check), row.checkHelp);
    }
    // Label18's text names the coordinate being edited and changes at run time, so it is read with
    // its name and kept across retranslation.
    MarkLive({ui.Label18});
}

// The range and title labels of one axis of a graph; word agrees with both
// QT_TRANSLATE_NOOP("Help", "osy") and QT_TRANSLATE_NOOP("Help", "ose").
void DescribeAxis(Ui::Form1& ui, const AxisLabelSet& axis, const QString& graph,
                  const QString& word, const char* choice) {
    // The multi-argument arg fills %1 with the graph and %2 with the axis word wherever they
    // stand, so a translation may put them in either order.
    Describe(*(ui.*axis.min), QString(),
             QCoreApplication::translate("Help", "Graf %1 — minimum %2 osy").arg(graph, word),
             QCoreApplication::translate("Help", "Nejmenší hodnota veličiny na %2 ose grafu %1.")
                 .arg(graph, word));
    Describe(*(ui.*axis.max), QString(),
             QCoreApplication::translate("Help", "Graf %1 — maximum %2 osy").arg(graph, word),
             QCoreApplication::translate("Help", "Největší hodnota veličiny na %2 ose grafu %1.")
                 .arg(graph, word));
    Describe(*(ui.*axis.title),
             QCoreApplication::translate("Help", "Veličina na %2 ose grafu %1").arg(graph, word),
             QCoreApplication::translate("Help", "Graf %1 — veličina %2 osy").arg(graph, word),
             Tr(choice));
    // All three labels carry text the program sets, so they are read with their names, and
    // RetranslateForm keeps their text.
    for (QLabel* Ui::Form1::*label : {axis.min, axis.max, axis.title})
        MarkLive(*(ui.*label));
}

void DescribeGraph(Ui::Form1& ui, const GraphLabelSet& set, int number, const char* pictures,
                   const char* choice) {
    // Graphs are numbered from 1 in the texts while sets are indexed from 0.
    const QString graph = QString::number(number);
    Describe(*(ui.*set.caption),
             QCoreApplication::translate("Help", "%1 graf, Graf %2").arg(Tr(set.place), graph),
             QCoreApplication::translate("Help", "Graf %1, popisek").arg(graph),
             QCoreApplication::translate("Help", "Označuje graf vpravo."));
    Describe(*(ui.*set.picture),
             QCoreApplication::translate(
                 "Help", "Graf %1: kříž ukazuje okamžik kurzoru, pohyb myši ukáže hodnoty")
                 .arg(graph),
             QCoreApplication::translate("Help", "Graf %1").arg(graph), Tr(pictures));
    // Axis 0 is horizontal, 1 vertical.
    DescribeAxis(ui, set.axis[0], graph, QCoreApplication::translate("Help", "vodorovné"), choice);
    DescribeAxis(ui, set.axis[1], graph, QCoreApplication::translate("Help", "svislé"), choice);
}

void ApplyGraphs(Ui::Form1& ui) {
    constexpr char Readout[] =
        QT_TRANSLATE_NOOP("Help", "Hodnota se mění při pohybu myši nad grafem 1 nebo 2.");
    constexpr char Pictures[] = QT_TRANSLATE_NOOP(
        "Help",
        "Křivka zvolených veličin za celý čas; šedý kříž a kroužek ukazují okamžik časového "
        "kurzoru. Pohyb myši ukáže souřadnice v rámečku Hodnoty v grafu.");
    constexpr char Choice[] = QT_TRANSLATE_NOOP(
        "Help",
        "Graf a osa se volí přepínači Vyber graf a Vyber osu, veličina pak v seznamu pod nimi.");
    // Label22 and Label23 have null tips: the program sets their tooltips, and the table gives
    // only their names and descriptions.
    Apply({
        {ui.Frame8, QT_TRANSLATE_NOOP("Help", "Souřadnice grafu pod ukazatelem myši"),
         QT_TRANSLATE_NOOP("Help", "Hodnoty v grafu"), Readout},
        {ui.Label3, QT_TRANSLATE_NOOP("Help", "Hodnota na vodorovné ose grafu pod ukazatelem"),
         QT_TRANSLATE_NOOP("Help", "x — vodorovná osa grafu, popisek"),
         QT_TRANSLATE_NOOP("Help", "Popisek hodnoty vpravo.")},
        {ui.Label22, nullptr, QT_TRANSLATE_NOOP("Help", "x — vodorovná osa grafu"), Readout},
        {ui.Label21, QT_TRANSLATE_NOOP("Help", "Hodnota na svislé ose grafu pod ukazatelem"),
         QT_TRANSLATE_NOOP("Help", "y — svislá osa grafu, popisek"),
         QT_TRANSLATE_NOOP("Help", "Popisek hodnoty vpravo.")},
        {ui.Label23, nullptr, QT_TRANSLATE_NOOP("Help", "y — svislá osa grafu"), Readout},

        {ui.Frame5, QT_TRANSLATE_NOOP("Help", "Který graf se nastavuje"),
         QT_TRANSLATE_NOOP("Help", "Vyber graf"), Choice},
        {ui.Option1, QT_TRANSLATE_NOOP("Help", "Nastavovat horní graf (Graf 1)"),
         QT_TRANSLATE_NOOP("Help", "Graf 1"), Choice},
        {ui.Option2, QT_TRANSLATE_NOOP("Help", "Nastavovat dolní graf (Graf 2)"),
         QT_TRANSLATE_NOOP("Help", "Graf 2"), Choice},
        {ui.Frame6, QT_TRANSLATE_NOOP("Help", "Která osa zvoleného grafu se nastavuje"),
         QT_TRANSLATE_NOOP("Help", "Vyber osu"), Choice},
        {ui.Option3, QT_TRANSLATE_NOOP("Help", "Nastavovat vodorovnou osu zvoleného grafu"),
         QT_TRANSLATE_NOOP("Help", "Osa x"), Choice},
        {ui.Option4, QT_TRANSLATE_NOOP("Help", "Nastavovat svislou osu zvoleného grafu"),
         QT_TRANSLATE_NOOP("Help", "Osa y"), Choice},
        {ui.Frame7, QT_TRANSLATE_NOOP("Help", "Veličina na zvolené ose zvoleného grafu"),
         QT_TRANSLATE_NOOP("Help", "Vyber zobrazovanou veličinu"), Choice},
        {ui.Combo1,
         QT_TRANSLATE_NOOP("Help",
                           "Veličina pro zvolenou osu zvoleného grafu: t, x, y, z, v, a a složky, "
                           "tečné a_t, normálové a_n a poloměr křivosti rho"),
         QT_TRANSLATE_NOOP("Help", "Zobrazená veličina"),
         QT_TRANSLATE_NOOP("Help",
                           "Výběr ze seznamu překreslí oba grafy; text napsaný do pole nic "
                           "nemění. Kde dráha nemá křivost, nemá rho hodnotu a křivka tam má "
                           "mezeru.")},
    });
    // The readout labels hold values set by the program, so they are read as name and value, and
    // retranslation keeps them.
    MarkLive({ui.Label22, ui.Label23});
    const std::span<const GraphLabelSet> sets = GraphLabelSets();
    // g + 1 numbers the graphs 1 and 2 in the order GraphLabelSets lists them, matching "Graf 1"
    // and "Graf 2" on the radio buttons.
    for (std::size_t g = 0; g < sets.size(); ++g)
        DescribeGraph(ui, sets[g], static_cast<int>(g) + 1, Pictures, Choice);
}

// These templates are used twice: ApplyViewAndTime installs them with their placeholders unfilled,
// and ApplySpan replaces those texts with the numbers filled in.
constexpr char PlaybackHelp[] = QT_TRANSLATE_NOOP(
    "Help", "Přehrávání posouvá časový kurzor po %1 s až do %2 s; pohled, grafy a okamžité "
            "hodnoty jdou s ním.");
constexpr char StartTip[] = QT_TRANSLATE_NOOP("Help", "Přehraje pohyb od času %1 s");
constexpr char ScrollTip[] =
    QT_TRANSLATE_NOOP("Help", "Časový kurzor: šipka posune o %1 s, klik do dráhy o %2 s");
constexpr char ScrollDescription[] = QT_TRANSLATE_NOOP(
    "Help", "Volí okamžik od %1 do %2 s, který ukazuje prostorový pohled, grafy a okamžité "
            "hodnoty.");
constexpr char TimeTip[] =
    QT_TRANSLATE_NOOP("Help", "Čas okamžiku časového kurzoru v sekundách (%1–%2 s)");

// The texts that name the span's numbers.
void ApplySpan(Ui::Form1& ui, HelpSpan span) {
    // Every span-dependent text is set here, so a new span needs only this call (with the open
    // dialog updated by ShowHelpSpan).
    const SpanTexts t = TextsOf(span);
    // %1 is one step and %2 the end of the span; Start and Play share this description.
    const QString playback = Tr(PlaybackHelp).arg(t.step, t.end);
    ui.Command1->setToolTip(Tr(StartTip).arg(t.start));
    ui.Command1->setAccessibleDescription(playback);
    ui.Command2->setAccessibleDescription(playback);
    // The arrow moves one step and a click in the track moves one page (ten steps), matching
    // TextsOf.
    ui.HScroll1->setToolTip(Tr(ScrollTip).arg(t.step, t.page));
    ui.HScroll1->setAccessibleDescription(Tr(ScrollDescription).arg(t.start, t.end));
    ui.Label48->setToolTip(Tr(TimeTip).arg(t.start, t.end));
}

void ApplyViewAndTime(Ui::Form1& ui) {
    // The span texts in this table go in with %1 and %2 unfilled. ApplyHelp runs ApplySpan after
    // this, which overwrites them, so that order must hold.
    Apply({
        {ui.Picture1,
         QT_TRANSLATE_NOOP(
             "Help",
             "Prostorový pohled: levé tlačítko otáčí, pravé zvětšuje, prostřední posouvá, dvojklik "
             "rozšíří/zúží"),
         QT_TRANSLATE_NOOP("Help", "Prostorový pohled"),
         QT_TRANSLATE_NOOP(
             "Help",
             "Osy, trajektorie, bod a zapnuté vektory. Tažení levým tlačítkem otáčí, pravým "
             "nahoru zvětšuje a dolů zmenšuje, prostředním posouvá; dvojklik rozšíří nebo zúží "
             "pohled.")},
        {ui.Command1, StartTip, QT_TRANSLATE_NOOP("Help", "Start"), PlaybackHelp},
        {ui.HScroll1, ScrollTip, QT_TRANSLATE_NOOP("Help", "Časový kurzor"), ScrollDescription},
        {ui.Command2,
         QT_TRANSLATE_NOOP("Help",
                           "Stop zastaví přehrávání, Pokračuj je obnoví od zastaveného okamžiku"),
         QT_TRANSLATE_NOOP("Help", "Přehrávání"), PlaybackHelp},
        {ui.Label47, QT_TRANSLATE_NOOP("Help", "Čas okamžiku časového kurzoru v sekundách"),
         QT_TRANSLATE_NOOP("Help", "t — čas, popisek"),
         QT_TRANSLATE_NOOP("Help", "Popisek času vpravo.")},
        {ui.Label48, TimeTip, QT_TRANSLATE_NOOP("Help", "t — čas"),
         QT_TRANSLATE_NOOP("Help",
                           "Čas okamžiku, který ukazuje pohled, grafy a okamžité hodnoty.")},
        {ui.Frame3, QT_TRANSLATE_NOOP("Help", "Natočí prostorový pohled na souřadnicovou rovinu"),
         QT_TRANSLATE_NOOP("Help", "Nastav pohled na rovinu"),
         QT_TRANSLATE_NOOP("Help", "Zvětšení se nemění; xy vrátí i posunutý počátek doprostřed.")},
        {ui.Option8,
         QT_TRANSLATE_NOOP("Help",
                           "Pohled na rovinu xy: osa x vodorovně, y svisle; zruší i posunutí"),
         QT_TRANSLATE_NOOP("Help", "Pohled na rovinu xy"),
         QT_TRANSLATE_NOOP("Help", "Osa x míří doprava, osa y nahoru, počátek je uprostřed.")},
        {ui.Option9, QT_TRANSLATE_NOOP("Help", "Pohled na rovinu xz: osa x vodorovně, z svisle"),
         QT_TRANSLATE_NOOP("Help", "Pohled na rovinu xz"),
         QT_TRANSLATE_NOOP("Help", "Osa x míří doprava, osa z nahoru; posunutí obrazu zůstane.")},
        {ui.Option10, QT_TRANSLATE_NOOP("Help", "Pohled na rovinu yz: osa y vodorovně, z svisle"),
         QT_TRANSLATE_NOOP("Help", "Pohled na rovinu yz"),
         QT_TRANSLATE_NOOP("Help", "Osa y míří doprava, osa z nahoru; posunutí obrazu zůstane.")},
        {ui.Command3, QT_TRANSLATE_NOOP("Help", "Ukončí program (nic se neukládá)"),
         QT_TRANSLATE_NOOP("Help", "Konec"),
         QT_TRANSLATE_NOOP("Help", "Ukončí program ihned, i během přehrávání.")},
    });
    // Command2's text switches between stopping and resuming, and Label48 shows the cursor's time,
    // so both are read with their current text.
    MarkLive({ui.Command2, ui.Label48});
}

QString Swatch(int16_t colour) {
    // Palette index to RGB, so each swatch has the same colour the scene draws with.
    const view::Rgb c = view::PaletteRgb(colour);
    // Each chained arg fills the next lowest placeholder, so r, g and b go to %1, %2 and %3 in
    // turn.
    return QStringLiteral("<span style=\"color:rgb(%1,%2,%3)\">&#9632;</span>")
        .arg(c.r)
        .arg(c.g)
        .arg(c.b);
}

// The help page is rebuilt on each call from the translations in force, the scene's colours, the
// playback speeds and the span's numbers.
QString HelpText(HelpSpan span) {
    struct Colour {
        int16_t view::SceneColours::*drawn;
        const char* what;
    };
    // Each entry pairs a member of view::SceneColours with its text, so the swatch follows
    // view::SceneColour rather than a colour written into the text.
    static const Colour colours[] = {
        {&view::SceneColours::position,
         QT_TRANSLATE_NOOP("Help", "<b>r</b> polohový vektor — tmavě modrá")},
        {&view::SceneColours::velocity,
         QT_TRANSLATE_NOOP("Help", "<b>v</b> rychlost — tmavě červená")},
        {&view::SceneColours::acceleration,
         QT_TRANSLATE_NOOP("Help", "<b>a</b> zrychlení — olivová")},
        {&view::SceneColours::tangent,
         QT_TRANSLATE_NOOP("Help", "<b>tau</b> jednotkový tečný vektor — purpurová")},
        {&view::SceneColours::normal,
         QT_TRANSLATE_NOOP("Help", "<b>n</b> jednotkový normálový vektor — jasně zelená")},
        {&view::SceneColours::binormal,
         QT_TRANSLATE_NOOP("Help", "<b>ni</b> binormála — tmavě azurová")},
        {&view::SceneColours::tangentialAcceleration,
         QT_TRANSLATE_NOOP("Help", "<b>a_t</b> tečné zrychlení — tmavě purpurová")},
        {&view::SceneColours::normalAcceleration,
         QT_TRANSLATE_NOOP("Help",
                           "<b>a_n</b> normálové zrychlení — tmavě zelená (stejně jako osy)")},
        {&view::SceneColours::osculatingCircle,
         QT_TRANSLATE_NOOP("Help", "oskulační kružnice — šedá, se středem křivosti <b>S</b>")},
    };
    // Each colour becomes one list item: a swatch followed by its translated text.
    QString list;
    for (const Colour& c : colours)
        list +=
            QStringLiteral("<li>%1 %2</li>").arg(Swatch(view::SceneColour.*c.drawn), Tr(c.what));
    const SpanTexts t = TextsOf(span);
    QString speeds;
    // One table row is added for each playback speed, with Ctrl plus the speed's digit and its
    // translated caption.
    for (const SpeedChoice& choice : PlaybackSpeeds())
        speeds += QStringLiteral("<tr><td><b>Ctrl+%1</b></td><td>%2</td></tr>")
                      .arg(choice.digit)
                      .arg(QCoreApplication::translate("Help", "Rychlost přehrávání %1")
                               .arg(SpeedCaption(choice)));

    // The single multi-argument arg fills %1 with the colour list, %2 with the speed rows, and %3
    // to %6 with the start, end, step and page, replacing every occurrence (%5 appears twice). It
    // substitutes in one pass, so a % inside the inserted list or rows is not taken for another
    // placeholder.
    return QCoreApplication::translate(
               "Help",
               "<h3>Myš v prostorovém pohledu</h3>"
               "<ul>"
               "<li>Tažení <b>levým</b> tlačítkem otáčí pohledem.</li>"
               "<li>Tažení <b>pravým</b> tlačítkem nahoru zvětšuje, dolů zmenšuje; "
               "<b>kolečko</b> myši stejně, zářez jako tažení o 10 bodů.</li>"
               "<li>Tažení <b>prostředním</b> tlačítkem posouvá obraz.</li>"
               "<li><b>Dvojklik</b> rozšíří pohled přes okno, další dvojklik jej zase zúží.</li>"
               "<li>Tlačítka <b>xy</b>, <b>xz</b>, <b>yz</b> natočí pohled na rovinu.</li>"
               "<li><b>Ctrl+R</b> vrátí výchozí pohled: natočení, zvětšení, posunutí "
               "i úzký pohled jako po spuštění.</li>"
               "</ul>"
               "<h3>Barvy vektorů</h3><ul>%1</ul>"
               "<h3>Čas</h3>"
               "<ul>"
               "<li><b>Start</b> přehraje pohyb od %3 s do %4 s, nejprve ve skutečném čase: "
               "sekunda pohybu trvá sekundu. Zvolenou rychlost si program pamatuje.</li>"
               "<li><b>Stop</b> přehrávání zastaví, <b>Pokračuj</b> je obnoví od zastaveného "
               "okamžiku.</li>"
               "<li><b>Přepočítej</b> spočítá pohyb znovu z upravených rovnic a vrátí čas "
               "na začátek.</li>"
               "<li>Posuvník je časový kurzor: šipka posune o %5 s, klik do dráhy "
               "o %6 s.</li>"
               "</ul>"
               "<h3>Klávesy a nabídka</h3>"
               "<table cellspacing=\"0\" cellpadding=\"2\">"
               "<tr><td><b>Ctrl+O</b></td><td>Otevřít rovnice…</td></tr>"
               "<tr><td><b>Ctrl+S</b></td><td>Uložit rovnice…</td></tr>"
               "<tr><td><b>Ctrl+E</b></td><td>Exportovat data (CSV)…</td></tr>"
               "<tr><td><b>Ctrl+P</b></td><td>Tisk…</td></tr>"
               "<tr><td><b>F1</b></td><td>Nápověda</td></tr>"
               "<tr><td><b>Mezerník</b></td><td>Start, Stop a Pokračuj</td></tr>"
               "<tr><td><b>← →</b></td><td>Časový kurzor o %5 s zpět a vpřed</td></tr>"
               "<tr><td><b>Home, End</b></td><td>Časový kurzor na %3 s a na %4 s</td></tr>"
               "<tr><td><b>Ctrl+R</b></td><td>Výchozí pohled</td></tr>"
               "<tr><td><b>Ctrl+F</b></td><td>Celý pohyb v pohledu</td></tr>"
               "<tr><td><b>Ctrl+Z</b></td><td>Zpět: rovnice před poslední změnou</td></tr>"
               "<tr><td><b>Ctrl+Y, Ctrl+Shift+Z</b></td><td>Znovu</td></tr>"
               "<tr><td><b>Shift+F10, klávesa nabídky</b></td><td>Nabídka místa, kde je "
               "kurzor</td></tr>"
               "%2"
               "</table>"
               "<p>Mezerník, šipky, Home a End platí všude mimo textová pole, kde píší; "
               "na tlačítku a zaškrtávacím či přepínacím poli mezerník stiskne či přepne "
               "právě je a šipky volí mezi přepínacími poli. V prostorovém pohledu Alt se "
               "šipkami otáčí, Shift se šipkami posouvá, plus a minus zvětšují a zmenšují. Pravé "
               "tlačítko myši na pozadí okna, na rámečku, popisku nebo grafu "
               "otevře nabídku; všechny příkazy jsou i v nabídkách nad oknem.</p>"
               "<h3>Čísla v rovnicích</h3>"
               "<ul>"
               "<li>Číslice, nejvýše jedno znaménko minus na začátku, desetinná čárka nebo "
               "tečka.</li>"
               "<li>Exponent ve tvaru <b>1E+02</b> nebo <b>2,5e-01</b>: E nebo e, znaménko "
               "a dvě číslice.</li>"
               "<li>Rozsah −100 až 100 včetně.</li>"
               "<li>Chybné zadání se zahodí a pole znovu ukáže uloženou hodnotu.</li>"
               "<li>Pohyb se změní až po stisknutí <b>Přepočítej</b>.</li>"
               "</ul>")
        .arg(list, speeds, t.start, t.end, t.step, t.page);
}

// Shows its texts again in the language in force whenever that changes.
class HelpDialog : public QDialog {
public:
    HelpDialog(QWidget* parent, HelpSpan span)
        : QDialog(parent)
        , span_(span)
        , text_(new QTextBrowser(this))
        , buttons_(new QDialogButtonBox(QDialogButtonBox::Close, this)) {
        // OpenHelp finds the open dialog by this object name, so both places must keep the same
        // name.
        setObjectName(QStringLiteral("helpDialog"));
        // The dialog is non-modal, so the main window stays usable while the help is open.
        setModal(false);
        // With link opening off, a click on a link does not replace the help text in the browser.
        text_->setOpenLinks(false);
        QObject::connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(text_);
        layout->addWidget(buttons_);
        // Its text grows with what surrounds the window, and so does the window.
        resize(QSize(540, 680) * SurroundingsZoom());
        ShowTexts();
        text_->setFocus();
    }

    void SetSpan(HelpSpan span) {
        span_ = span;
        ShowTexts();
    }

protected:
    void changeEvent(QEvent* event) override {
        // A language change rebuilds every text of the dialog before the base class handles the
        // event.
        if (event->type() == QEvent::LanguageChange) ShowTexts();
        QDialog::changeEvent(event);
    }

private:
    void ShowTexts() {
        // The title, the page, the browser's accessible name and the Close button's text are all
        // set here, so the constructor, SetSpan and a language change share one path.
        setWindowTitle(QCoreApplication::translate("Help", "Nápověda"));
        text_->setHtml(HelpText(span_));
        text_->setAccessibleName(QCoreApplication::translate("Help", "Text nápovědy"));
        buttons_->button(QDialogButtonBox::Close)
            ->setText(QCoreApplication::translate("Help", "Zavřít"));
    }

    // The span kept here lets a language change rebuild the page with the same numbers.
    HelpSpan span_;
    QTextBrowser* text_;
    QDialogButtonBox* buttons_;
};

} // namespace

// The order matters: ApplySpan comes last so that it overwrites the unfilled span templates set by
// ApplyViewAndTime.
void ApplyHelp(Ui::Form1& ui, HelpSpan span) {
    InstallLiveNames();
    ApplyDisplayOptions(ui);
    ApplyValuesPanel(ui);
    ApplyEditor(ui);
    ApplyGraphs(ui);
    ApplyViewAndTime(ui);
    ApplySpan(ui, span);
}

void RetranslateForm(Ui::Form1& ui, QWidget& form, HelpSpan span) {
    // uic's retranslation blanks the labels whose text the program sets: those are the live ones.
    QList<std::pair<QLabel*, QString>> filled;
    // All QLabel descendants are searched, not only direct children, and only the labels marked
    // live are saved.
    for (QLabel* label : form.findChildren<QLabel*>())
        if (label->property(LiveNameKey).toBool()) filled.append({label, label->text()});
    ui.retranslateUi(&form);
    // Each live label gets back the text it showed before retranslation.
    for (const auto& [label, text] : filled)
        label->setText(text);
    // ApplyHelp runs after retranslateUi, so the help's tooltips, names and descriptions are set
    // last, in the new language.
    ApplyHelp(ui, span);
}

namespace {

HelpDialog* OpenHelp(QWidget* parent) {
    // Only a direct child named helpDialog counts. A null parent finds nothing, so ShowHelp then
    // makes a new dialog without a parent each time.
    return parent == nullptr ? nullptr
                             : dynamic_cast<HelpDialog*>(parent->findChild<QDialog*>(
                                   QStringLiteral("helpDialog"), Qt::FindDirectChildrenOnly));
}

} // namespace

void ShowHelpSpan(Ui::Form1& ui, QWidget& parent, HelpSpan span) {
    // The controls' span texts are always updated; the dialog only when one is open.
    ApplySpan(ui, span);
    if (HelpDialog* dialog = OpenHelp(&parent)) dialog->SetSpan(span);
}

QDialog* ShowHelp(QWidget* parent, HelpSpan span) {
    HelpDialog* dialog = OpenHelp(parent);
    // An open dialog is reused and given the new span, so the parent never holds two help dialogs.
    if (dialog == nullptr)
        dialog = new HelpDialog(parent, span);
    else
        dialog->SetSpan(span);
    // Showing, raising and activating bring a dialog already open behind the window to the front
    // and give it the focus.
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/help.h"

#include "view/palette16.h"
#include "view/scene_colours.h"
#include "window/form1_tables.h"

#include "ui_form1.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <cstdint>
#include <initializer_list>
#include <span>

namespace {

// Marks a control whose shown text changes while the program runs.
constexpr char LiveNameKey[] = "helpLiveName";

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

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        const QString name = widget()->accessibleName();
        const QString shown = ShownText(*widget());
        return shown.isEmpty() ? name : name + QStringLiteral(": ") + shown;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (Button()) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override {
        if (QAbstractButton* button = Button(); button && action == pressAction()) {
            if (button->isEnabled()) button->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    QAbstractButton* Button() const { return qobject_cast<QAbstractButton*>(widget()); }
};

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
    static const bool installed = [] {
        QAccessible::installFactory(&LiveNameFactory);
        return true;
    }();
    (void)installed;
}

struct ControlHelp {
    QWidget* control;
    const char* tip; // null: the program owns the tooltip
    const char* name;
    const char* description;
};

// A null tip leaves the tooltip to the program.
void Describe(QWidget& control, const QString& tip, const QString& name,
              const QString& description) {
    if (!tip.isNull()) control.setToolTip(tip);
    control.setAccessibleName(name);
    control.setAccessibleDescription(description);
}

void Describe(QWidget& control, const HelpText& h) {
    Describe(control, h.tip != nullptr ? QString::fromUtf8(h.tip) : QString(),
             QString::fromUtf8(h.name), QString::fromUtf8(h.description));
}

void Apply(std::initializer_list<ControlHelp> table) {
    for (const ControlHelp& h : table)
        Describe(*h.control, {h.tip, h.name, h.description});
}

void MarkLive(QWidget& control) {
    control.setProperty(LiveNameKey, true);
    // Setting a label's text already made Qt's reading of it; drop that for ours.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&control);
    if (made != nullptr && dynamic_cast<LiveNameAccessible*>(made) == nullptr)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void MarkLive(std::initializer_list<QWidget*> controls) {
    for (QWidget* control : controls)
        MarkLive(*control);
}

constexpr char EditorText[] = "Část zápisu rovnice zvolené souřadnice.";

void ApplyDisplayOptions(Ui::Form1& ui) {
    Apply({
        {ui.Frame1, "Co se kreslí v prostorovém pohledu", "Zobrazit",
         "Vektory, trajektorie, složky, popisky, pomocné čáry a oskulační kružnice "
         "v prostorovém pohledu."},
    });
    for (const DisplayOption& option : DisplayOptions())
        Describe(*(ui.*option.box), option.help);
}

void ApplyValuesPanel(Ui::Form1& ui) {
    Apply({
        {ui.Frame2, "Poloha, rychlost a zrychlení bodu v okamžiku časového kurzoru",
         "Okamžité hodnoty", "Souřadnice bodu, složky a velikost rychlosti a zrychlení."},
    });
    for (const ValueRow& row : ValueRows()) {
        const QString name = QString::fromUtf8(row.name);
        Describe(*(ui.*row.caption), QString::fromUtf8(row.captionTip),
                 name + QStringLiteral(", popisek"), QStringLiteral("Popisek hodnoty vpravo."));
        Describe(*(ui.*row.value), QString(), name, QString::fromUtf8(row.description));
        MarkLive(*(ui.*row.value));
    }
}

void ApplyEditor(Ui::Form1& ui) {
    Apply({
        {ui.Frame4, "Rovnice zvolené souřadnice: součin polynomu, sinu, kosinu a exponenciály",
         "Rovnice souřadnic",
         "Koeficienty a zapnuté činitele jedné souřadnice; změny se projeví až tlačítkem "
         "Přepočítej."},
        {ui.Option5, "Upravovat rovnici souřadnice x", "Rovnice x(t)",
         "Editor ukáže koeficienty a činitele souřadnice x."},
        {ui.Option6, "Upravovat rovnici souřadnice y", "Rovnice y(t)",
         "Editor ukáže koeficienty a činitele souřadnice y."},
        {ui.Option7, "Upravovat rovnici souřadnice z", "Rovnice z(t)",
         "Editor ukáže koeficienty a činitele souřadnice z."},
        {ui.Label18, "Souřadnice, jejíž rovnici editor ukazuje", "Upravovaná rovnice", EditorText},

        {ui.Label1, "Začátek polynomického činitele", "Levá závorka polynomu", EditorText},
        {ui.Label25, "Koeficient vlevo násobí t³", "t na třetí plus", EditorText},
        {ui.Label26, "Koeficient vlevo násobí t²", "t na druhou plus", EditorText},
        {ui.Label27, "Koeficient vlevo násobí t", "t plus", EditorText},
        {ui.Label17, "Konec polynomického činitele", "Pravá závorka polynomu", EditorText},
        {ui.Label28, "Činitele rovnice se násobí", "krát", EditorText},

        {ui.Label29, "Činitele rovnice se násobí", "krát", EditorText},
        {ui.Label19, "Sinus argumentu v závorce (v radiánech)", "sinus z", EditorText},
        {ui.Label65, "Koeficient vlevo násobí t²", "t na druhou plus", EditorText},
        {ui.Label20, "Koeficient vlevo násobí t", "t plus", EditorText},
        {ui.Label24, "Konec argumentu sinu", "Pravá závorka sinu", EditorText},
        {ui.Label52, "Činitele rovnice se násobí", "krát", EditorText},

        {ui.Label49, "Činitele rovnice se násobí", "krát", EditorText},
        {ui.Label30, "Kosinus argumentu v závorce (v radiánech)", "kosinus z", EditorText},
        {ui.Label66, "Koeficient vlevo násobí t²", "t na druhou plus", EditorText},
        {ui.Label31, "Koeficient vlevo násobí t", "t plus", EditorText},
        {ui.Label32, "Konec argumentu kosinu", "Pravá závorka kosinu", EditorText},
        {ui.Label54, "Činitele rovnice se násobí", "krát", EditorText},

        {ui.Label53, "Činitele rovnice se násobí", "krát", EditorText},
        {ui.Label50, "Exponenciála: e na součin v závorce", "e na", EditorText},
        {ui.Label51, "Koeficient vlevo násobí t; konec exponentu", "t, konec exponentu",
         EditorText},

        {ui.Command4, "Přepočítá pohyb podle upravených rovnic a vrátí čas na 0 s", "Přepočítej",
         "Zastaví přehrávání, spočítá pohyb znovu z rovnic v editoru a překreslí pohled, "
         "grafy i okamžité hodnoty."},
    });
    for (const FactorRow& row : FactorRows()) {
        for (const CoefficientBox& box : row.boxes)
            Describe(*(ui.*box.box), box.help);
        Describe(*(ui.*row.check), row.checkHelp);
    }
    MarkLive({ui.Label18});
}

// The range and title labels of one axis of a graph; word agrees with both "osy" and "ose".
void DescribeAxis(Ui::Form1& ui, const AxisLabelSet& axis, const QString& graph,
                  const QString& word, const char* choice) {
    Describe(*(ui.*axis.min), QString(),
             QStringLiteral("Graf %1 — minimum %2 osy").arg(graph, word),
             QStringLiteral("Nejmenší hodnota veličiny na %2 ose grafu %1.").arg(graph, word));
    Describe(*(ui.*axis.max), QString(),
             QStringLiteral("Graf %1 — maximum %2 osy").arg(graph, word),
             QStringLiteral("Největší hodnota veličiny na %2 ose grafu %1.").arg(graph, word));
    Describe(*(ui.*axis.title), QStringLiteral("Veličina na %2 ose grafu %1").arg(graph, word),
             QStringLiteral("Graf %1 — veličina %2 osy").arg(graph, word),
             QString::fromUtf8(choice));
    for (QLabel* Ui::Form1::*label : {axis.min, axis.max, axis.title})
        MarkLive(*(ui.*label));
}

void DescribeGraph(Ui::Form1& ui, const GraphLabelSet& set, int number, const char* pictures,
                   const char* choice) {
    const QString graph = QString::number(number);
    Describe(*(ui.*set.caption),
             QStringLiteral("%1 graf, Graf %2").arg(QString::fromUtf8(set.place), graph),
             QStringLiteral("Graf %1, popisek").arg(graph),
             QStringLiteral("Označuje graf vpravo."));
    Describe(*(ui.*set.picture),
             QStringLiteral("Graf %1: kříž ukazuje okamžik kurzoru, pohyb myši ukáže hodnoty")
                 .arg(graph),
             QStringLiteral("Graf %1").arg(graph), QString::fromUtf8(pictures));
    // Axis 0 is horizontal, 1 vertical.
    DescribeAxis(ui, set.axis[0], graph, QStringLiteral("vodorovné"), choice);
    DescribeAxis(ui, set.axis[1], graph, QStringLiteral("svislé"), choice);
}

void ApplyGraphs(Ui::Form1& ui) {
    constexpr char Readout[] = "Hodnota se mění při pohybu myši nad grafem 1 nebo 2.";
    constexpr char Pictures[] =
        "Křivka zvolených veličin za celý čas; šedý kříž a kroužek ukazují okamžik časového "
        "kurzoru. Pohyb myši ukáže souřadnice v rámečku Hodnoty v grafu.";
    constexpr char Choice[] =
        "Graf a osa se volí přepínači Vyber graf a Vyber osu, veličina pak v seznamu pod nimi.";
    Apply({
        {ui.Frame8, "Souřadnice grafu pod ukazatelem myši", "Hodnoty v grafu", Readout},
        {ui.Label3, "Hodnota na vodorovné ose grafu pod ukazatelem",
         "x — vodorovná osa grafu, popisek", "Popisek hodnoty vpravo."},
        {ui.Label22, nullptr, "x — vodorovná osa grafu", Readout},
        {ui.Label21, "Hodnota na svislé ose grafu pod ukazatelem", "y — svislá osa grafu, popisek",
         "Popisek hodnoty vpravo."},
        {ui.Label23, nullptr, "y — svislá osa grafu", Readout},

        {ui.Frame5, "Který graf se nastavuje", "Vyber graf", Choice},
        {ui.Option1, "Nastavovat horní graf (Graf 1)", "Graf 1", Choice},
        {ui.Option2, "Nastavovat dolní graf (Graf 2)", "Graf 2", Choice},
        {ui.Frame6, "Která osa zvoleného grafu se nastavuje", "Vyber osu", Choice},
        {ui.Option3, "Nastavovat vodorovnou osu zvoleného grafu", "Osa x", Choice},
        {ui.Option4, "Nastavovat svislou osu zvoleného grafu", "Osa y", Choice},
        {ui.Frame7, "Veličina na zvolené ose zvoleného grafu", "Vyber zobrazovanou veličinu",
         Choice},
        {ui.Combo1, "Veličina pro zvolenou osu zvoleného grafu: t, x, y, z, v, a a složky",
         "Zobrazená veličina",
         "Výběr ze seznamu překreslí oba grafy; text napsaný do pole nic nemění."},
    });
    MarkLive({ui.Label22, ui.Label23});
    const std::span<const GraphLabelSet> sets = GraphLabelSets();
    for (std::size_t g = 0; g < sets.size(); ++g)
        DescribeGraph(ui, sets[g], static_cast<int>(g) + 1, Pictures, Choice);
}

void ApplyViewAndTime(Ui::Form1& ui) {
    constexpr char Playback[] =
        "Přehrávání posouvá časový kurzor po 0,05 s až do 20 s; pohled, grafy a okamžité "
        "hodnoty jdou s ním.";
    Apply({
        {ui.Picture1,
         "Prostorový pohled: levé tlačítko otáčí, pravé zvětšuje, prostřední posouvá, dvojklik "
         "rozšíří/zúží",
         "Prostorový pohled",
         "Osy, trajektorie, bod a zapnuté vektory. Tažení levým tlačítkem otáčí, pravým "
         "nahoru zvětšuje a dolů zmenšuje, prostředním posouvá; dvojklik rozšíří nebo zúží "
         "pohled."},
        {ui.Command1, "Přehraje pohyb od času 0 s", "Start", Playback},
        {ui.HScroll1, "Časový kurzor: šipka posune o 0,05 s, klik do dráhy o 0,5 s",
         "Časový kurzor",
         "Volí okamžik od 0 do 20 s, který ukazuje prostorový pohled, grafy a okamžité "
         "hodnoty."},
        {ui.Command2, "Stop zastaví přehrávání, Pokračuj je obnoví od zastaveného okamžiku",
         "Přehrávání", Playback},
        {ui.Label47, "Čas okamžiku časového kurzoru v sekundách", "t — čas, popisek",
         "Popisek času vpravo."},
        {ui.Label48, "Čas okamžiku časového kurzoru v sekundách (0–20 s)", "t — čas",
         "Čas okamžiku, který ukazuje pohled, grafy a okamžité hodnoty."},
        {ui.Frame3, "Natočí prostorový pohled na souřadnicovou rovinu", "Nastav pohled na rovinu",
         "Zvětšení se nemění; xy vrátí i posunutý počátek doprostřed."},
        {ui.Option8, "Pohled na rovinu xy: osa x vodorovně, y svisle; zruší i posunutí",
         "Pohled na rovinu xy", "Osa x míří doprava, osa y nahoru, počátek je uprostřed."},
        {ui.Option9, "Pohled na rovinu xz: osa x vodorovně, z svisle", "Pohled na rovinu xz",
         "Osa x míří doprava, osa z nahoru; posunutí obrazu zůstane."},
        {ui.Option10, "Pohled na rovinu yz: osa y vodorovně, z svisle", "Pohled na rovinu yz",
         "Osa y míří doprava, osa z nahoru; posunutí obrazu zůstane."},
        {ui.Command3, "Ukončí program (nic se neukládá)", "Konec",
         "Ukončí program ihned, i během přehrávání."},
    });
    MarkLive({ui.Command2, ui.Label48});
}

QString Swatch(int16_t colour) {
    const view::Rgb c = view::PaletteRgb(colour);
    return QStringLiteral("<span style=\"color:rgb(%1,%2,%3)\">&#9632;</span>")
        .arg(c.r)
        .arg(c.g)
        .arg(c.b);
}

QString HelpText() {
    struct Colour {
        int16_t view::SceneColours::*drawn;
        const char* what;
    };
    static const Colour colours[] = {
        {&view::SceneColours::position, "<b>r</b> polohový vektor — tmavě modrá"},
        {&view::SceneColours::velocity, "<b>v</b> rychlost — tmavě červená"},
        {&view::SceneColours::acceleration, "<b>a</b> zrychlení — olivová"},
        {&view::SceneColours::tangent, "<b>tau</b> jednotkový tečný vektor — purpurová"},
        {&view::SceneColours::normal, "<b>n</b> jednotkový normálový vektor — jasně zelená"},
        {&view::SceneColours::binormal, "<b>ni</b> binormála — tmavě azurová"},
        {&view::SceneColours::tangentialAcceleration,
         "<b>a_t</b> tečné zrychlení — tmavě purpurová"},
        {&view::SceneColours::normalAcceleration,
         "<b>a_n</b> normálové zrychlení — tmavě zelená (stejně jako osy)"},
        {&view::SceneColours::osculatingCircle,
         "oskulační kružnice — šedá, se středem křivosti <b>S</b>"},
    };
    QString list;
    for (const Colour& c : colours)
        list += QStringLiteral("<li>%1 %2</li>")
                    .arg(Swatch(view::SceneColour.*c.drawn), QString::fromUtf8(c.what));

    return QString::fromUtf8(
               "<h3>Myš v prostorovém pohledu</h3>"
               "<ul>"
               "<li>Tažení <b>levým</b> tlačítkem otáčí pohledem.</li>"
               "<li>Tažení <b>pravým</b> tlačítkem nahoru zvětšuje, dolů zmenšuje.</li>"
               "<li>Tažení <b>prostředním</b> tlačítkem posouvá obraz.</li>"
               "<li><b>Dvojklik</b> rozšíří pohled přes okno, další dvojklik jej zase zúží.</li>"
               "<li>Tlačítka <b>xy</b>, <b>xz</b>, <b>yz</b> natočí pohled na rovinu.</li>"
               "</ul>"
               "<h3>Barvy vektorů</h3><ul>%1</ul>"
               "<h3>Čas</h3>"
               "<ul>"
               "<li><b>Start</b> přehraje pohyb od 0 s do 20 s.</li>"
               "<li><b>Stop</b> přehrávání zastaví, <b>Pokračuj</b> je obnoví od zastaveného "
               "okamžiku.</li>"
               "<li><b>Přepočítej</b> spočítá pohyb znovu z upravených rovnic a vrátí čas "
               "na 0 s.</li>"
               "<li>Posuvník je časový kurzor: šipka posune o 0,05 s, klik do dráhy "
               "o 0,5 s.</li>"
               "</ul>"
               "<h3>Klávesy a nabídka</h3>"
               "<table cellspacing=\"0\" cellpadding=\"2\">"
               "<tr><td><b>Ctrl+O</b></td><td>Otevřít rovnice…</td></tr>"
               "<tr><td><b>Ctrl+S</b></td><td>Uložit rovnice…</td></tr>"
               "<tr><td><b>Ctrl+E</b></td><td>Exportovat data (CSV)…</td></tr>"
               "<tr><td><b>Ctrl+P</b></td><td>Tisk…</td></tr>"
               "<tr><td><b>F1</b></td><td>Nápověda</td></tr>"
               "</table>"
               "<p>Pravé tlačítko myši na pozadí okna, na rámečku, popisku nebo grafu otevře "
               "nabídku.</p>"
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
        .arg(list);
}

QDialog* MakeHelp(QWidget* parent) {
    auto* dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("helpDialog"));
    dialog->setWindowTitle(QString::fromUtf8("Nápověda"));
    dialog->setModal(false);

    auto* text = new QTextBrowser(dialog);
    text->setOpenLinks(false);
    text->setHtml(HelpText());
    text->setAccessibleName(QString::fromUtf8("Text nápovědy"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    buttons->button(QDialogButtonBox::Close)->setText(QString::fromUtf8("Zavřít"));
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);

    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(text);
    layout->addWidget(buttons);
    dialog->resize(540, 680);
    text->setFocus();
    return dialog;
}

} // namespace

void ApplyHelp(Ui::Form1& ui) {
    InstallLiveNames();
    ApplyDisplayOptions(ui);
    ApplyValuesPanel(ui);
    ApplyEditor(ui);
    ApplyGraphs(ui);
    ApplyViewAndTime(ui);
}

QDialog* ShowHelp(QWidget* parent) {
    QDialog* dialog = parent == nullptr ? nullptr
                                        : parent->findChild<QDialog*>(QStringLiteral("helpDialog"),
                                                                      Qt::FindDirectChildrenOnly);
    if (dialog == nullptr) dialog = MakeHelp(parent);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

/*
 * Gives the form's controls their tooltips, accessible names and accessible descriptions from
 * tables grouped by panel. It marks the controls whose text changes at run time, so that a custom
 * accessible interface reads each as its name followed by its shown text. It also builds one
 * non-modal help dialog. ApplyHelp installs the accessibility factory once and then applies every
 * group. ShowHelp reuses a dialog that is a direct child of the parent with the object name
 * "helpDialog", or makes one. The HTML help text lists scene colours, with swatches taken from the
 * current palette.
 */
#include "ui/help.h"

#include "view/palette16.h"
#include "view/scene_colours.h"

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

namespace {

// Marks a control whose shown text changes while the program runs.
constexpr char LiveNameKey[] = "helpLiveName";

// A label's or an abstract button's text. Any other widget gives an empty string, which text()
// treats as nothing shown.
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
    // The role is chosen by LiveNameFactory: StaticText for labels, Button for buttons.
    LiveNameAccessible(QWidget* control, QAccessible::Role role)
        : QAccessibleWidget(control, role) {}

    // Only the Name text is replaced, while description and the rest come from the base class. For
    // example, a label named "x — poloha" showing 1.25 reads "x — poloha: 1.25". An empty shown
    // text reads as the name alone.
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        const QString name = widget()->accessibleName();
        const QString shown = ShownText(*widget());
        return shown.isEmpty() ? name : name + QStringLiteral(": ") + shown;
    }

    // For a button the press action is put at the front of the base list. For a label the base
    // list is left as it is.
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (Button()) names.prepend(pressAction());
        return names;
    }

    // Press clicks the button only when it is enabled, so a disabled button ignores it. Other
    // actions, and any action on a label, go to the base class.
    void doAction(const QString& action) override {
        if (QAbstractButton* button = Button(); button && action == pressAction()) {
            if (button->isEnabled()) button->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    // Null when the widget is not a button, e.g. a label.
    QAbstractButton* Button() const { return qobject_cast<QAbstractButton*>(widget()); }
};

// Qt asks installed factories for a widget's accessible interface, and a null return lets it make
// its default one. Only widgets whose LiveNameKey property is true get a LiveNameAccessible, and
// only labels and buttons among them. Any other marked widget gets null.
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
    // A function-local static is initialised once, so the factory is installed only once however
    // often ApplyHelp runs.
    static const bool installed = [] {
        QAccessible::installFactory(&LiveNameFactory);
        return true;
    }();
    (void)installed;
}

// One row of help for one control: where it goes, its tooltip, and its accessible name and
// description.
struct ControlHelp {
    QWidget* control;
    const char* tip; // null: the program owns the tooltip
    const char* name;
    const char* description;
};

// Each row sets its tooltip only when tip is non-null, while name and description are always set.
// All texts are read as UTF-8.
void Apply(std::initializer_list<ControlHelp> table) {
    for (const ControlHelp& h : table) {
        if (h.tip != nullptr) h.control->setToolTip(QString::fromUtf8(h.tip));
        h.control->setAccessibleName(QString::fromUtf8(h.name));
        h.control->setAccessibleDescription(QString::fromUtf8(h.description));
    }
}

void MarkLive(std::initializer_list<QWidget*> controls) {
    for (QWidget* control : controls) {
        control->setProperty(LiveNameKey, true);
        // Setting a label's text already made Qt's reading of it; drop that for ours.
        QAccessibleInterface* made = QAccessible::queryAccessibleInterface(control);
        // An interface that is already made and is not ours is deleted by its id, so the next
        // query goes through the factory and yields a LiveNameAccessible. One that is already ours
        // is kept. The property is set first so that the factory sees it.
        if (made != nullptr && dynamic_cast<LiveNameAccessible*>(made) == nullptr)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

// Every text box edits a coefficient by the same rules.
constexpr char CoefficientRules[] =
    "Číslo od −100 do 100 s desetinnou čárkou nebo tečkou, také ve tvaru 1E+02. Uloží se "
    "při opuštění pole, chybné zadání se zahodí. Pohyb se změní až tlačítkem Přepočítej.";

// Shared description of the four factor check boxes, Check8 to Check11.
constexpr char FactorRule[] =
    "Vypnutý činitel se v součinu počítá jako 1 a jeho koeficienty zůstanou uloženy; jsou-li "
    "vypnuty všechny čtyři, je souřadnice nulová. Pohyb se změní až tlačítkem Přepočítej.";

// Shared description of the labels that spell out the equation.
constexpr char EditorText[] = "Část zápisu rovnice zvolené souřadnice.";

// The display options: the frame and its check boxes, each with a tooltip.
void ApplyDisplayOptions(Ui::Form1& ui) {
    Apply({
        {ui.Frame1, "Co se kreslí v prostorovém pohledu", "Zobrazit",
         "Vektory, trajektorie, složky, popisky, pomocné čáry a oskulační kružnice "
         "v prostorovém pohledu."},
        {ui.Check5, "Polohový vektor bodu z počátku (r)", "r — polohový vektor",
         "Kreslí tmavě modře vektor z počátku k bodu."},
        {ui.Check1, "Vektor rychlosti v bodě (v)", "v — rychlost",
         "Kreslí tmavě červeně vektor rychlosti v bodě."},
        {ui.Check3, "Vektor zrychlení v bodě (a)", "a — zrychlení",
         "Kreslí olivově vektor zrychlení v bodě."},
        {ui.Check15, "Tečné zrychlení v bodě (a_t)", "a_t — tečné zrychlení",
         "Kreslí tmavě purpurově tečnou složku zrychlení, bez složek do os."},
        {ui.Check6, "Jednotkový tečný vektor v bodě (tau)", "tau — jednotkový tečný vektor",
         "Kreslí purpurově jednotkový vektor ve směru pohybu."},
        {ui.Check2, "Jednotkový normálový vektor v bodě (n)", "n — jednotkový normálový vektor",
         "Kreslí jasně zeleně jednotkový vektor ke středu křivosti."},
        {ui.Check7, "Jednotkový binormálový vektor v bodě (ni)", "ni — binormála",
         "Kreslí tmavě azurově jednotkový vektor kolmý k tau i n."},
        {ui.Check16, "Normálové zrychlení v bodě (a_n)", "a_n — normálové zrychlení",
         "Kreslí tmavě zeleně normálovou složku zrychlení, bez složek do os."},
        {ui.Check17, "Oskulační kružnice se středem křivosti S", "Oskulační kružnice",
         "Kreslí šedě oblouky oskulační kružnice, její střed S a poloměr k bodu, je-li "
         "poloměr křivosti kladný a menší než 10000."},
        {ui.Check4, "Dráha bodu za celý čas 0–20 s", "Trajektorie",
         "Kreslí černě dráhu bodu ze všech okamžiků výpočtu."},
        {ui.Check12, "Složky zobrazených vektorů ve směrech os x, y, z", "Složky vektorů",
         "U zobrazených vektorů r, v, a, tau, n a ni kreslí jejich tři složky."},
        {ui.Check13, "Textové popisky vektorů, os, počátku O a středu S", "Popisky",
         "Vypnuté popisky skryjí všechny texty prostorového pohledu."},
        {ui.Check14, "Čárkované čáry: kvádr složek a rozklad a na a_t a a_n", "Pomocné čáry",
         "Při zobrazených složkách doplní kvádr každého vektoru; při zobrazených a, a_t "
         "a a_n doplní rovnoběžník rozkladu zrychlení."},
    });
}

// Caption labels get tooltips. The eleven value labels get a null tip, so a tooltip set by the
// program is not overwritten.
void ApplyValuesPanel(Ui::Form1& ui) {
    Apply({
        {ui.Frame2, "Poloha, rychlost a zrychlení bodu v okamžiku časového kurzoru",
         "Okamžité hodnoty", "Souřadnice bodu, složky a velikost rychlosti a zrychlení."},
        {ui.Label5, "Souřadnice x bodu", "x — poloha, popisek", "Popisek hodnoty vpravo."},
        {ui.Label7, "Souřadnice y bodu", "y — poloha, popisek", "Popisek hodnoty vpravo."},
        {ui.Label8, "Souřadnice z bodu", "z — poloha, popisek", "Popisek hodnoty vpravo."},
        {ui.Label6, "Složka rychlosti ve směru x", "v_x — rychlost, popisek",
         "Popisek hodnoty vpravo."},
        {ui.Label9, "Složka rychlosti ve směru y", "v_y — rychlost, popisek",
         "Popisek hodnoty vpravo."},
        {ui.Label10, "Složka rychlosti ve směru z", "v_z — rychlost, popisek",
         "Popisek hodnoty vpravo."},
        {ui.Label55, "Velikost rychlosti", "v — velikost rychlosti, popisek",
         "Popisek hodnoty vpravo."},
        {ui.Label62, "Složka zrychlení ve směru x", "a_x — zrychlení, popisek",
         "Popisek hodnoty vpravo."},
        {ui.Label61, "Složka zrychlení ve směru y", "a_y — zrychlení, popisek",
         "Popisek hodnoty vpravo."},
        {ui.Label60, "Složka zrychlení ve směru z", "a_z — zrychlení, popisek",
         "Popisek hodnoty vpravo."},
        {ui.Label63, "Velikost zrychlení", "a — velikost zrychlení, popisek",
         "Popisek hodnoty vpravo."},
        {ui.Label11, nullptr, "x — poloha", "Souřadnice x bodu v okamžiku časového kurzoru."},
        {ui.Label12, nullptr, "y — poloha", "Souřadnice y bodu v okamžiku časového kurzoru."},
        {ui.Label13, nullptr, "z — poloha", "Souřadnice z bodu v okamžiku časového kurzoru."},
        {ui.Label14, nullptr, "v_x — rychlost", "Složka rychlosti ve směru x v tomto okamžiku."},
        {ui.Label15, nullptr, "v_y — rychlost", "Složka rychlosti ve směru y v tomto okamžiku."},
        {ui.Label16, nullptr, "v_z — rychlost", "Složka rychlosti ve směru z v tomto okamžiku."},
        {ui.Label56, nullptr, "v — velikost rychlosti", "Velikost rychlosti v tomto okamžiku."},
        {ui.Label59, nullptr, "a_x — zrychlení", "Složka zrychlení ve směru x v tomto okamžiku."},
        {ui.Label58, nullptr, "a_y — zrychlení", "Složka zrychlení ve směru y v tomto okamžiku."},
        {ui.Label57, nullptr, "a_z — zrychlení", "Složka zrychlení ve směru z v tomto okamžiku."},
        {ui.Label64, nullptr, "a — velikost zrychlení", "Velikost zrychlení v tomto okamžiku."},
    });
    // The same eleven labels, in the same order, as Form1::ValueLabels. Being live, each is read
    // with its current number.
    MarkLive({ui.Label11, ui.Label12, ui.Label13, ui.Label14, ui.Label15, ui.Label16, ui.Label56,
              ui.Label59, ui.Label58, ui.Label57, ui.Label64});
}

// Rows follow the equation from left to right: the polynomial, sine, cosine and exponential
// factors, each closed by its check box, then the recompute button.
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
        {ui.Text4, "Koeficient u t³ v polynomu", "Polynom: koeficient u t³", CoefficientRules},
        {ui.Label25, "Koeficient vlevo násobí t³", "t na třetí plus", EditorText},
        {ui.Text5, "Koeficient u t² v polynomu", "Polynom: koeficient u t²", CoefficientRules},
        {ui.Label26, "Koeficient vlevo násobí t²", "t na druhou plus", EditorText},
        {ui.Text6, "Koeficient u t v polynomu", "Polynom: koeficient u t", CoefficientRules},
        {ui.Label27, "Koeficient vlevo násobí t", "t plus", EditorText},
        {ui.Text7, "Absolutní člen polynomu", "Polynom: absolutní člen", CoefficientRules},
        {ui.Label17, "Konec polynomického činitele", "Pravá závorka polynomu", EditorText},
        {ui.Label28, "Činitele rovnice se násobí", "krát", EditorText},
        {ui.Check8, "Zapnout/vypnout polynomický činitel souřadnice", "Polynomický činitel",
         FactorRule},

        {ui.Label29, "Činitele rovnice se násobí", "krát", EditorText},
        {ui.Text1, "Amplituda sinového činitele", "Sinus: amplituda", CoefficientRules},
        {ui.Label19, "Sinus argumentu v závorce (v radiánech)", "sinus z", EditorText},
        {ui.Text13, "Koeficient u t² v argumentu sinu", "Sinus: koeficient u t²", CoefficientRules},
        {ui.Label65, "Koeficient vlevo násobí t²", "t na druhou plus", EditorText},
        {ui.Text2, "Koeficient u t v argumentu sinu", "Sinus: koeficient u t", CoefficientRules},
        {ui.Label20, "Koeficient vlevo násobí t", "t plus", EditorText},
        {ui.Text3, "Fáze: absolutní člen argumentu sinu", "Sinus: fáze", CoefficientRules},
        {ui.Label24, "Konec argumentu sinu", "Pravá závorka sinu", EditorText},
        {ui.Label52, "Činitele rovnice se násobí", "krát", EditorText},
        {ui.Check9, "Zapnout/vypnout sinový činitel souřadnice", "Sinový činitel", FactorRule},

        {ui.Label49, "Činitele rovnice se násobí", "krát", EditorText},
        {ui.Text8, "Amplituda kosinového činitele", "Kosinus: amplituda", CoefficientRules},
        {ui.Label30, "Kosinus argumentu v závorce (v radiánech)", "kosinus z", EditorText},
        {ui.Text14, "Koeficient u t² v argumentu kosinu", "Kosinus: koeficient u t²",
         CoefficientRules},
        {ui.Label66, "Koeficient vlevo násobí t²", "t na druhou plus", EditorText},
        {ui.Text9, "Koeficient u t v argumentu kosinu", "Kosinus: koeficient u t",
         CoefficientRules},
        {ui.Label31, "Koeficient vlevo násobí t", "t plus", EditorText},
        {ui.Text10, "Fáze: absolutní člen argumentu kosinu", "Kosinus: fáze", CoefficientRules},
        {ui.Label32, "Konec argumentu kosinu", "Pravá závorka kosinu", EditorText},
        {ui.Label54, "Činitele rovnice se násobí", "krát", EditorText},
        {ui.Check10, "Zapnout/vypnout kosinový činitel souřadnice", "Kosinový činitel", FactorRule},

        {ui.Label53, "Činitele rovnice se násobí", "krát", EditorText},
        {ui.Text11, "Amplituda exponenciálního činitele", "Exponenciála: amplituda",
         CoefficientRules},
        {ui.Label50, "Exponenciála: e na součin v závorce", "e na", EditorText},
        {ui.Text12, "Koeficient u t v exponentu", "Exponenciála: koeficient u t", CoefficientRules},
        {ui.Label51, "Koeficient vlevo násobí t; konec exponentu", "t, konec exponentu",
         EditorText},
        {ui.Check11, "Zapnout/vypnout exponenciální činitel souřadnice", "Exponenciální činitel",
         FactorRule},

        {ui.Command4, "Přepočítá pohyb podle upravených rovnic a vrátí čas na 0 s", "Přepočítej",
         "Zastaví přehrávání, spočítá pohyb znovu z rovnic v editoru a překreslí pohled, "
         "grafy i okamžité hodnoty."},
    });
    // Label18 is the editor group's only live control, so its changing text is read after its
    // name.
    MarkLive({ui.Label18});
}

// Three shared descriptions: one for the readout, one for both graph pictures, and one for the
// graph and axis choice.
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

        {ui.Label45, "Horní graf, Graf 1", "Graf 1, popisek", "Označuje graf vpravo."},
        {ui.Picture2, "Graf 1: kříž ukazuje okamžik kurzoru, pohyb myši ukáže hodnoty", "Graf 1",
         Pictures},
        {ui.Label37, nullptr, "Graf 1 — maximum svislé osy",
         "Největší hodnota veličiny na svislé ose grafu 1."},
        {ui.Label42, "Veličina na svislé ose grafu 1", "Graf 1 — veličina svislé osy", Choice},
        {ui.Label38, nullptr, "Graf 1 — minimum svislé osy",
         "Nejmenší hodnota veličiny na svislé ose grafu 1."},
        {ui.Label33, nullptr, "Graf 1 — minimum vodorovné osy",
         "Nejmenší hodnota veličiny na vodorovné ose grafu 1."},
        {ui.Label41, "Veličina na vodorovné ose grafu 1", "Graf 1 — veličina vodorovné osy",
         Choice},
        {ui.Label34, nullptr, "Graf 1 — maximum vodorovné osy",
         "Největší hodnota veličiny na vodorovné ose grafu 1."},

        {ui.Label46, "Dolní graf, Graf 2", "Graf 2, popisek", "Označuje graf vpravo."},
        {ui.Picture3, "Graf 2: kříž ukazuje okamžik kurzoru, pohyb myši ukáže hodnoty", "Graf 2",
         Pictures},
        {ui.Label39, nullptr, "Graf 2 — maximum svislé osy",
         "Největší hodnota veličiny na svislé ose grafu 2."},
        {ui.Label44, "Veličina na svislé ose grafu 2", "Graf 2 — veličina svislé osy", Choice},
        {ui.Label40, nullptr, "Graf 2 — minimum svislé osy",
         "Nejmenší hodnota veličiny na svislé ose grafu 2."},
        {ui.Label35, nullptr, "Graf 2 — minimum vodorovné osy",
         "Nejmenší hodnota veličiny na vodorovné ose grafu 2."},
        {ui.Label43, "Veličina na vodorovné ose grafu 2", "Graf 2 — veličina vodorovné osy",
         Choice},
        {ui.Label36, nullptr, "Graf 2 — maximum vodorovné osy",
         "Největší hodnota veličiny na vodorovné ose grafu 2."},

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
    // The readout values and the graph axis labels, both limits and quantities, are live. Their
    // caption labels are not.
    MarkLive({ui.Label22, ui.Label23, ui.Label33, ui.Label34, ui.Label35, ui.Label36, ui.Label37,
              ui.Label38, ui.Label39, ui.Label40, ui.Label41, ui.Label42, ui.Label43, ui.Label44});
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
    // Command2's text changes with playback, and Label48 shows the time, so both are read as name
    // plus text.
    MarkLive({ui.Command2, ui.Label48});
}

// A filled-square HTML span in the RGB colour of a palette index.
QString Swatch(int16_t colour) {
    const view::Rgb c = view::PaletteRgb(colour);
    return QStringLiteral("<span style=\"color:rgb(%1,%2,%3)\">&#9632;</span>")
        .arg(c.r)
        .arg(c.g)
        .arg(c.b);
}

QString HelpText() {
    // A pointer to a SceneColours member pairs each legend line with the field holding its colour
    // index. view::SceneColour.*c.drawn reads that index when the text is built.
    struct Colour {
        int16_t view::SceneColours::*drawn;
        const char* what;
    };
    // Built once. The swatch colours are still read from view::SceneColour on every call.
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

    // The fixed HTML has one placeholder, %1, which arg fills with the colour list.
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

// The dialog is a child of parent and named "helpDialog", which is how ShowHelp finds it again.
// Being non-modal leaves the main window usable while help is open.
QDialog* MakeHelp(QWidget* parent) {
    auto* dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("helpDialog"));
    dialog->setWindowTitle(QString::fromUtf8("Nápověda"));
    dialog->setModal(false);

    auto* text = new QTextBrowser(dialog);
    // Activating a link does not navigate away from the help text.
    text->setOpenLinks(false);
    text->setHtml(HelpText());
    text->setAccessibleName(QString::fromUtf8("Text nápovědy"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    buttons->button(QDialogButtonBox::Close)->setText(QString::fromUtf8("Zavřít"));
    // The Close button has the reject role. reject hides the dialog without deleting it, so a
    // later ShowHelp shows the same one.
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);

    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(text);
    layout->addWidget(buttons);
    // Initial size 540 x 680.
    dialog->resize(540, 680);
    // The text starts with the focus, so keys scroll it at once.
    text->setFocus();
    return dialog;
}

} // namespace

// The factory is installed before any MarkLive call. Otherwise the interfaces MarkLive deletes
// would be made again as Qt's defaults.
void ApplyHelp(Ui::Form1& ui) {
    InstallLiveNames();
    ApplyDisplayOptions(ui);
    ApplyValuesPanel(ui);
    ApplyEditor(ui);
    ApplyGraphs(ui);
    ApplyViewAndTime(ui);
}

QDialog* ShowHelp(QWidget* parent) {
    // Only direct children are searched. With a null parent there is no lookup, and every call
    // makes a new parentless dialog.
    QDialog* dialog = parent == nullptr ? nullptr
                                        : parent->findChild<QDialog*>(QStringLiteral("helpDialog"),
                                                                      Qt::FindDirectChildrenOnly);
    if (dialog == nullptr) dialog = MakeHelp(parent);
    // show, raise and activateWindow bring an existing hidden or covered dialog to the front and
    // give it the focus.
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/form1_tables.h"

#include "model/quantities.h"

#include "ui_form1.h"

#include <QtGlobal>

namespace {

using F = Ui::Form1;

// The panel's rows from top to bottom: the three positions, the three velocity components and the
// speed, then the three acceleration components and the acceleration's size. The label numbers
// follow no order (a_x pairs Label59 with Label62), so a row's two labels are known only through
// this table. QuantityRow runs in a constant expression, so each quantity's name becomes its row
// once, at compile time. QT_TRANSLATE_NOOP only marks the texts for extraction under "Help" and
// leaves them Czech here.
constexpr ValueRow ValueRowTable[] = {
    {&F::Label11, &F::Label5, model::QuantityRow("x"), QT_TRANSLATE_NOOP("Help", "x — poloha"),
     QT_TRANSLATE_NOOP("Help", "Souřadnice x bodu"),
     QT_TRANSLATE_NOOP("Help", "Souřadnice x bodu v okamžiku časového kurzoru.")},
    {&F::Label12, &F::Label7, model::QuantityRow("y"), QT_TRANSLATE_NOOP("Help", "y — poloha"),
     QT_TRANSLATE_NOOP("Help", "Souřadnice y bodu"),
     QT_TRANSLATE_NOOP("Help", "Souřadnice y bodu v okamžiku časového kurzoru.")},
    {&F::Label13, &F::Label8, model::QuantityRow("z"), QT_TRANSLATE_NOOP("Help", "z — poloha"),
     QT_TRANSLATE_NOOP("Help", "Souřadnice z bodu"),
     QT_TRANSLATE_NOOP("Help", "Souřadnice z bodu v okamžiku časového kurzoru.")},
    {&F::Label14, &F::Label6, model::QuantityRow("v_x"),
     QT_TRANSLATE_NOOP("Help", "v_x — rychlost"),
     QT_TRANSLATE_NOOP("Help", "Složka rychlosti ve směru x"),
     QT_TRANSLATE_NOOP("Help", "Složka rychlosti ve směru x v tomto okamžiku.")},
    {&F::Label15, &F::Label9, model::QuantityRow("v_y"),
     QT_TRANSLATE_NOOP("Help", "v_y — rychlost"),
     QT_TRANSLATE_NOOP("Help", "Složka rychlosti ve směru y"),
     QT_TRANSLATE_NOOP("Help", "Složka rychlosti ve směru y v tomto okamžiku.")},
    {&F::Label16, &F::Label10, model::QuantityRow("v_z"),
     QT_TRANSLATE_NOOP("Help", "v_z — rychlost"),
     QT_TRANSLATE_NOOP("Help", "Složka rychlosti ve směru z"),
     QT_TRANSLATE_NOOP("Help", "Složka rychlosti ve směru z v tomto okamžiku.")},
    {&F::Label56, &F::Label55, model::QuantityRow("v"),
     QT_TRANSLATE_NOOP("Help", "v — velikost rychlosti"),
     QT_TRANSLATE_NOOP("Help", "Velikost rychlosti"),
     QT_TRANSLATE_NOOP("Help", "Velikost rychlosti v tomto okamžiku.")},
    {&F::Label59, &F::Label62, model::QuantityRow("a_x"),
     QT_TRANSLATE_NOOP("Help", "a_x — zrychlení"),
     QT_TRANSLATE_NOOP("Help", "Složka zrychlení ve směru x"),
     QT_TRANSLATE_NOOP("Help", "Složka zrychlení ve směru x v tomto okamžiku.")},
    {&F::Label58, &F::Label61, model::QuantityRow("a_y"),
     QT_TRANSLATE_NOOP("Help", "a_y — zrychlení"),
     QT_TRANSLATE_NOOP("Help", "Složka zrychlení ve směru y"),
     QT_TRANSLATE_NOOP("Help", "Složka zrychlení ve směru y v tomto okamžiku.")},
    {&F::Label57, &F::Label60, model::QuantityRow("a_z"),
     QT_TRANSLATE_NOOP("Help", "a_z — zrychlení"),
     QT_TRANSLATE_NOOP("Help", "Složka zrychlení ve směru z"),
     QT_TRANSLATE_NOOP("Help", "Složka zrychlení ve směru z v tomto okamžiku.")},
    {&F::Label64, &F::Label63, model::QuantityRow("a"),
     QT_TRANSLATE_NOOP("Help", "a — velikost zrychlení"),
     QT_TRANSLATE_NOOP("Help", "Velikost zrychlení"),
     QT_TRANSLATE_NOOP("Help", "Velikost zrychlení v tomto okamžiku.")},
};

// Two graphs, the upper one first. The inner braces build the std::array of axes. The first triple
// (min, max, title) is the horizontal axis and the second the vertical one. So Label33 and Label34
// bound graph 1's horizontal axis, and Label41 titles it.
constexpr GraphLabelSet GraphLabelSetTable[] = {
    {&F::Picture2,
     &F::Label45,
     {{{&F::Label33, &F::Label34, &F::Label41}, {&F::Label38, &F::Label37, &F::Label42}}},
     QT_TRANSLATE_NOOP("Help", "Horní")},
    {&F::Picture3,
     &F::Label46,
     {{{&F::Label35, &F::Label36, &F::Label43}, {&F::Label40, &F::Label39, &F::Label44}}},
     QT_TRANSLATE_NOOP("Help", "Dolní")},
};

// Thirteen check boxes of "Zobrazit", in the order of this table rather than of their numbers.
// Each names its flag by a pointer to a member of view::DisplayFlags, so code holding a
// DisplayFlags reaches the flag as flags.*option.flag without naming it. The numbers used here, 1
// to 7 and 12 to 17, leave 8 to 11 to the factor check boxes.
constexpr DisplayOption DisplayOptionTable[] = {
    {&F::Check5,
     &view::DisplayFlags::bShowR,
     {QT_TRANSLATE_NOOP("Help", "Polohový vektor bodu z počátku (r)"),
      QT_TRANSLATE_NOOP("Help", "r — polohový vektor"),
      QT_TRANSLATE_NOOP("Help", "Kreslí tmavě modře vektor z počátku k bodu.")}},
    {&F::Check1,
     &view::DisplayFlags::bShowV,
     {QT_TRANSLATE_NOOP("Help", "Vektor rychlosti v bodě (v)"),
      QT_TRANSLATE_NOOP("Help", "v — rychlost"),
      QT_TRANSLATE_NOOP("Help", "Kreslí tmavě červeně vektor rychlosti v bodě.")}},
    {&F::Check3,
     &view::DisplayFlags::bShowA,
     {QT_TRANSLATE_NOOP("Help", "Vektor zrychlení v bodě (a)"),
      QT_TRANSLATE_NOOP("Help", "a — zrychlení"),
      QT_TRANSLATE_NOOP("Help", "Kreslí olivově vektor zrychlení v bodě.")}},
    {&F::Check15,
     &view::DisplayFlags::bShowAt,
     {QT_TRANSLATE_NOOP("Help", "Tečné zrychlení v bodě (a_t)"),
      QT_TRANSLATE_NOOP("Help", "a_t — tečné zrychlení"),
      QT_TRANSLATE_NOOP("Help",
                        "Kreslí tmavě purpurově tečnou složku zrychlení, bez složek do os.")}},
    {&F::Check6,
     &view::DisplayFlags::bShowTau,
     {QT_TRANSLATE_NOOP("Help", "Jednotkový tečný vektor v bodě (tau)"),
      QT_TRANSLATE_NOOP("Help", "tau — jednotkový tečný vektor"),
      QT_TRANSLATE_NOOP("Help", "Kreslí purpurově jednotkový vektor ve směru pohybu.")}},
    {&F::Check2,
     &view::DisplayFlags::bShowN,
     {QT_TRANSLATE_NOOP("Help", "Jednotkový normálový vektor v bodě (n)"),
      QT_TRANSLATE_NOOP("Help", "n — jednotkový normálový vektor"),
      QT_TRANSLATE_NOOP("Help", "Kreslí jasně zeleně jednotkový vektor ke středu křivosti.")}},
    {&F::Check7,
     &view::DisplayFlags::bShowNi,
     {QT_TRANSLATE_NOOP("Help", "Jednotkový binormálový vektor v bodě (ni)"),
      QT_TRANSLATE_NOOP("Help", "ni — binormála"),
      QT_TRANSLATE_NOOP("Help", "Kreslí tmavě azurově jednotkový vektor kolmý k tau i n.")}},
    {&F::Check16,
     &view::DisplayFlags::bShowAn,
     {QT_TRANSLATE_NOOP("Help", "Normálové zrychlení v bodě (a_n)"),
      QT_TRANSLATE_NOOP("Help", "a_n — normálové zrychlení"),
      QT_TRANSLATE_NOOP("Help",
                        "Kreslí tmavě zeleně normálovou složku zrychlení, bez složek do os.")}},
    {&F::Check17,
     &view::DisplayFlags::bShowCircle,
     {QT_TRANSLATE_NOOP("Help", "Oskulační kružnice se středem křivosti S"),
      QT_TRANSLATE_NOOP("Help", "Oskulační kružnice"),
      QT_TRANSLATE_NOOP(
          "Help", "Kreslí šedě oblouky oskulační kružnice, její střed S a poloměr k bodu, je-li "
                  "poloměr křivosti kladný a menší než 10000.")}},
    {&F::Check4,
     &view::DisplayFlags::bShowTrajectory,
     {QT_TRANSLATE_NOOP("Help", "Dráha bodu za celý čas 0–20 s"),
      QT_TRANSLATE_NOOP("Help", "Trajektorie"),
      QT_TRANSLATE_NOOP("Help", "Kreslí černě dráhu bodu ze všech okamžiků výpočtu.")}},
    {&F::Check12,
     &view::DisplayFlags::bShowComponents,
     {QT_TRANSLATE_NOOP("Help", "Složky zobrazených vektorů ve směrech os x, y, z"),
      QT_TRANSLATE_NOOP("Help", "Složky vektorů"),
      QT_TRANSLATE_NOOP("Help",
                        "U zobrazených vektorů r, v, a, tau, n a ni kreslí jejich tři složky.")}},
    {&F::Check13,
     &view::DisplayFlags::bShowLabels,
     {QT_TRANSLATE_NOOP("Help", "Textové popisky vektorů, os, počátku O a středu S"),
      QT_TRANSLATE_NOOP("Help", "Popisky"),
      QT_TRANSLATE_NOOP("Help", "Vypnuté popisky skryjí všechny texty prostorového pohledu.")}},
    {&F::Check14,
     &view::DisplayFlags::bShowGuides,
     {QT_TRANSLATE_NOOP("Help", "Čárkované čáry: kvádr složek a rozklad a na a_t a a_n"),
      QT_TRANSLATE_NOOP("Help", "Pomocné čáry"),
      QT_TRANSLATE_NOOP(
          "Help", "Při zobrazených složkách doplní kvádr každého vektoru; při zobrazených a, a_t "
                  "a a_n doplní rovnoběžník rozkladu zrychlení.")}},
};

// Every coefficient box edits its coefficient by the same rules.
constexpr char CoefficientRules[] = QT_TRANSLATE_NOOP(
    "Help", "Číslo od −100 do 100 s desetinnou čárkou nebo tečkou, také ve tvaru 1E+02. Uloží se "
            "při opuštění pole, chybné zadání se zahodí. Pohyb se změní až tlačítkem Přepočítej.");

// The one description shared by all four factor check boxes, as CoefficientRules is shared by the
// coefficient boxes.
constexpr char FactorRule[] = QT_TRANSLATE_NOOP(
    "Help",
    "Vypnutý činitel se v součinu počítá jako 1 a jeho koeficienty zůstanou uloženy; jsou-li "
    "vypnuty všechny čtyři, je souřadnice nulová. Pohyb se změní až tlačítkem Přepočítej.");

// The polynomial row, highest power first. number is the N of TextN, and coefficient is the index
// the box edits. Across the four box tables, each of Text1 to Text14 appears once and each
// coefficient 0 to 13 appears once, with no formula between the two. Here Text4 edits coefficient
// 0 and Text7 edits coefficient 3.
constexpr CoefficientBox PolyBoxes[] = {
    {&F::Text4,
     4,
     0,
     {QT_TRANSLATE_NOOP("Help", "Koeficient u t³ v polynomu"),
      QT_TRANSLATE_NOOP("Help", "Polynom: koeficient u t³"), CoefficientRules}},
    {&F::Text5,
     5,
     1,
     {QT_TRANSLATE_NOOP("Help", "Koeficient u t² v polynomu"),
      QT_TRANSLATE_NOOP("Help", "Polynom: koeficient u t²"), CoefficientRules}},
    {&F::Text6,
     6,
     2,
     {QT_TRANSLATE_NOOP("Help", "Koeficient u t v polynomu"),
      QT_TRANSLATE_NOOP("Help", "Polynom: koeficient u t"), CoefficientRules}},
    {&F::Text7,
     7,
     3,
     {QT_TRANSLATE_NOOP("Help", "Absolutní člen polynomu"),
      QT_TRANSLATE_NOOP("Help", "Polynom: absolutní člen"), CoefficientRules}},
};

// The t² coefficient of the argument is written first in the row, yet it edits coefficient 12,
// after the other nine sine and cosine coefficients. The amplitude, the t coefficient and the
// phase follow as Text1 to Text3, editing coefficients 4 to 6.
constexpr CoefficientBox SinBoxes[] = {
    {&F::Text13,
     13,
     12,
     {QT_TRANSLATE_NOOP("Help", "Koeficient u t² v argumentu sinu"),
      QT_TRANSLATE_NOOP("Help", "Sinus: koeficient u t²"), CoefficientRules}},
    {&F::Text1,
     1,
     4,
     {QT_TRANSLATE_NOOP("Help", "Amplituda sinového činitele"),
      QT_TRANSLATE_NOOP("Help", "Sinus: amplituda"), CoefficientRules}},
    {&F::Text2,
     2,
     5,
     {QT_TRANSLATE_NOOP("Help", "Koeficient u t v argumentu sinu"),
      QT_TRANSLATE_NOOP("Help", "Sinus: koeficient u t"), CoefficientRules}},
    {&F::Text3,
     3,
     6,
     {QT_TRANSLATE_NOOP("Help", "Fáze: absolutní člen argumentu sinu"),
      QT_TRANSLATE_NOOP("Help", "Sinus: fáze"), CoefficientRules}},
};

// Laid out as the sine's row: Text14 edits coefficient 13, the t² of the argument, and Text8 to
// Text10 edit coefficients 7 to 9.
constexpr CoefficientBox CosBoxes[] = {
    {&F::Text14,
     14,
     13,
     {QT_TRANSLATE_NOOP("Help", "Koeficient u t² v argumentu kosinu"),
      QT_TRANSLATE_NOOP("Help", "Kosinus: koeficient u t²"), CoefficientRules}},
    {&F::Text8,
     8,
     7,
     {QT_TRANSLATE_NOOP("Help", "Amplituda kosinového činitele"),
      QT_TRANSLATE_NOOP("Help", "Kosinus: amplituda"), CoefficientRules}},
    {&F::Text9,
     9,
     8,
     {QT_TRANSLATE_NOOP("Help", "Koeficient u t v argumentu kosinu"),
      QT_TRANSLATE_NOOP("Help", "Kosinus: koeficient u t"), CoefficientRules}},
    {&F::Text10,
     10,
     9,
     {QT_TRANSLATE_NOOP("Help", "Fáze: absolutní člen argumentu kosinu"),
      QT_TRANSLATE_NOOP("Help", "Kosinus: fáze"), CoefficientRules}},
};

// Only two boxes, with no t² term: the amplitude and the exponent's t coefficient, Text11 and
// Text12, editing coefficients 10 and 11.
constexpr CoefficientBox ExpBoxes[] = {
    {&F::Text11,
     11,
     10,
     {QT_TRANSLATE_NOOP("Help", "Amplituda exponenciálního činitele"),
      QT_TRANSLATE_NOOP("Help", "Exponenciála: amplituda"), CoefficientRules}},
    {&F::Text12,
     12,
     11,
     {QT_TRANSLATE_NOOP("Help", "Koeficient u t v exponentu"),
      QT_TRANSLATE_NOOP("Help", "Exponenciála: koeficient u t"), CoefficientRules}},
};

// Each row borrows its box table as a span over that static array, so the spans stay valid for the
// whole program. checkNumber repeats the N of CheckN, 8 to 11, the number by which the handlers
// know the box.
constexpr FactorRow FactorRowTable[] = {
    {PolyBoxes,
     &F::Check8,
     8,
     {QT_TRANSLATE_NOOP("Help", "Zapnout/vypnout polynomický činitel souřadnice"),
      QT_TRANSLATE_NOOP("Help", "Polynomický činitel"), FactorRule}},
    {SinBoxes,
     &F::Check9,
     9,
     {QT_TRANSLATE_NOOP("Help", "Zapnout/vypnout sinový činitel souřadnice"),
      QT_TRANSLATE_NOOP("Help", "Sinový činitel"), FactorRule}},
    {CosBoxes,
     &F::Check10,
     10,
     {QT_TRANSLATE_NOOP("Help", "Zapnout/vypnout kosinový činitel souřadnice"),
      QT_TRANSLATE_NOOP("Help", "Kosinový činitel"), FactorRule}},
    {ExpBoxes,
     &F::Check11,
     11,
     {QT_TRANSLATE_NOOP("Help", "Zapnout/vypnout exponenciální činitel souřadnice"),
      QT_TRANSLATE_NOOP("Help", "Exponenciální činitel"), FactorRule}},
};
// If a factor is added to model::Factor without a row here, or a row is added too many, the build
// stops instead of letting the rows and model::Factor's order drift apart.
static_assert(std::size(FactorRowTable) == model::FactorCount);

} // namespace

// Returns a view of the static table, not a copy, valid for the program's life and eleven rows
// long.
std::span<const ValueRow> ValueRows() {
    return ValueRowTable;
}

// Two entries; index 0 is graph 1, on Picture2.
std::span<const GraphLabelSet> GraphLabelSets() {
    return GraphLabelSetTable;
}

// The span covers all thirteen options, in the table's order rather than that of the check boxes'
// numbers.
std::span<const DisplayOption> DisplayOptions() {
    return DisplayOptionTable;
}

// Four rows, one for each factor in model::Factor's order, each with its own span of boxes.
std::span<const FactorRow> FactorRows() {
    return FactorRowTable;
}

// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/form1_tables.h"

#include "model/quantities.h"

#include "ui_form1.h"

namespace {

using F = Ui::Form1;

constexpr ValueRow ValueRowTable[] = {
    {&F::Label11, &F::Label5, model::QuantityRow("x"), "x — poloha", "Souřadnice x bodu",
     "Souřadnice x bodu v okamžiku časového kurzoru."},
    {&F::Label12, &F::Label7, model::QuantityRow("y"), "y — poloha", "Souřadnice y bodu",
     "Souřadnice y bodu v okamžiku časového kurzoru."},
    {&F::Label13, &F::Label8, model::QuantityRow("z"), "z — poloha", "Souřadnice z bodu",
     "Souřadnice z bodu v okamžiku časového kurzoru."},
    {&F::Label14, &F::Label6, model::QuantityRow("v_x"), "v_x — rychlost",
     "Složka rychlosti ve směru x", "Složka rychlosti ve směru x v tomto okamžiku."},
    {&F::Label15, &F::Label9, model::QuantityRow("v_y"), "v_y — rychlost",
     "Složka rychlosti ve směru y", "Složka rychlosti ve směru y v tomto okamžiku."},
    {&F::Label16, &F::Label10, model::QuantityRow("v_z"), "v_z — rychlost",
     "Složka rychlosti ve směru z", "Složka rychlosti ve směru z v tomto okamžiku."},
    {&F::Label56, &F::Label55, model::QuantityRow("v"), "v — velikost rychlosti",
     "Velikost rychlosti", "Velikost rychlosti v tomto okamžiku."},
    {&F::Label59, &F::Label62, model::QuantityRow("a_x"), "a_x — zrychlení",
     "Složka zrychlení ve směru x", "Složka zrychlení ve směru x v tomto okamžiku."},
    {&F::Label58, &F::Label61, model::QuantityRow("a_y"), "a_y — zrychlení",
     "Složka zrychlení ve směru y", "Složka zrychlení ve směru y v tomto okamžiku."},
    {&F::Label57, &F::Label60, model::QuantityRow("a_z"), "a_z — zrychlení",
     "Složka zrychlení ve směru z", "Složka zrychlení ve směru z v tomto okamžiku."},
    {&F::Label64, &F::Label63, model::QuantityRow("a"), "a — velikost zrychlení",
     "Velikost zrychlení", "Velikost zrychlení v tomto okamžiku."},
};

constexpr GraphLabelSet GraphLabelSetTable[] = {
    {&F::Picture2,
     &F::Label45,
     {{{&F::Label33, &F::Label34, &F::Label41}, {&F::Label38, &F::Label37, &F::Label42}}},
     "Horní"},
    {&F::Picture3,
     &F::Label46,
     {{{&F::Label35, &F::Label36, &F::Label43}, {&F::Label40, &F::Label39, &F::Label44}}},
     "Dolní"},
};

constexpr DisplayOption DisplayOptionTable[] = {
    {&F::Check5,
     &view::DisplayFlags::bShowR,
     {"Polohový vektor bodu z počátku (r)", "r — polohový vektor",
      "Kreslí tmavě modře vektor z počátku k bodu."}},
    {&F::Check1,
     &view::DisplayFlags::bShowV,
     {"Vektor rychlosti v bodě (v)", "v — rychlost",
      "Kreslí tmavě červeně vektor rychlosti v bodě."}},
    {&F::Check3,
     &view::DisplayFlags::bShowA,
     {"Vektor zrychlení v bodě (a)", "a — zrychlení", "Kreslí olivově vektor zrychlení v bodě."}},
    {&F::Check15,
     &view::DisplayFlags::bShowAt,
     {"Tečné zrychlení v bodě (a_t)", "a_t — tečné zrychlení",
      "Kreslí tmavě purpurově tečnou složku zrychlení, bez složek do os."}},
    {&F::Check6,
     &view::DisplayFlags::bShowTau,
     {"Jednotkový tečný vektor v bodě (tau)", "tau — jednotkový tečný vektor",
      "Kreslí purpurově jednotkový vektor ve směru pohybu."}},
    {&F::Check2,
     &view::DisplayFlags::bShowN,
     {"Jednotkový normálový vektor v bodě (n)", "n — jednotkový normálový vektor",
      "Kreslí jasně zeleně jednotkový vektor ke středu křivosti."}},
    {&F::Check7,
     &view::DisplayFlags::bShowNi,
     {"Jednotkový binormálový vektor v bodě (ni)", "ni — binormála",
      "Kreslí tmavě azurově jednotkový vektor kolmý k tau i n."}},
    {&F::Check16,
     &view::DisplayFlags::bShowAn,
     {"Normálové zrychlení v bodě (a_n)", "a_n — normálové zrychlení",
      "Kreslí tmavě zeleně normálovou složku zrychlení, bez složek do os."}},
    {&F::Check17,
     &view::DisplayFlags::bShowCircle,
     {"Oskulační kružnice se středem křivosti S", "Oskulační kružnice",
      "Kreslí šedě oblouky oskulační kružnice, její střed S a poloměr k bodu, je-li "
      "poloměr křivosti kladný a menší než 10000."}},
    {&F::Check4,
     &view::DisplayFlags::bShowTrajectory,
     {"Dráha bodu za celý čas 0–20 s", "Trajektorie",
      "Kreslí černě dráhu bodu ze všech okamžiků výpočtu."}},
    {&F::Check12,
     &view::DisplayFlags::bShowComponents,
     {"Složky zobrazených vektorů ve směrech os x, y, z", "Složky vektorů",
      "U zobrazených vektorů r, v, a, tau, n a ni kreslí jejich tři složky."}},
    {&F::Check13,
     &view::DisplayFlags::bShowLabels,
     {"Textové popisky vektorů, os, počátku O a středu S", "Popisky",
      "Vypnuté popisky skryjí všechny texty prostorového pohledu."}},
    {&F::Check14,
     &view::DisplayFlags::bShowGuides,
     {"Čárkované čáry: kvádr složek a rozklad a na a_t a a_n", "Pomocné čáry",
      "Při zobrazených složkách doplní kvádr každého vektoru; při zobrazených a, a_t "
      "a a_n doplní rovnoběžník rozkladu zrychlení."}},
};

// Every coefficient box edits its coefficient by the same rules.
constexpr char CoefficientRules[] =
    "Číslo od −100 do 100 s desetinnou čárkou nebo tečkou, také ve tvaru 1E+02. Uloží se "
    "při opuštění pole, chybné zadání se zahodí. Pohyb se změní až tlačítkem Přepočítej.";

constexpr char FactorRule[] =
    "Vypnutý činitel se v součinu počítá jako 1 a jeho koeficienty zůstanou uloženy; jsou-li "
    "vypnuty všechny čtyři, je souřadnice nulová. Pohyb se změní až tlačítkem Přepočítej.";

constexpr CoefficientBox PolyBoxes[] = {
    {&F::Text4, 4, 0, {"Koeficient u t³ v polynomu", "Polynom: koeficient u t³", CoefficientRules}},
    {&F::Text5, 5, 1, {"Koeficient u t² v polynomu", "Polynom: koeficient u t²", CoefficientRules}},
    {&F::Text6, 6, 2, {"Koeficient u t v polynomu", "Polynom: koeficient u t", CoefficientRules}},
    {&F::Text7, 7, 3, {"Absolutní člen polynomu", "Polynom: absolutní člen", CoefficientRules}},
};

constexpr CoefficientBox SinBoxes[] = {
    {&F::Text13,
     13,
     12,
     {"Koeficient u t² v argumentu sinu", "Sinus: koeficient u t²", CoefficientRules}},
    {&F::Text1, 1, 4, {"Amplituda sinového činitele", "Sinus: amplituda", CoefficientRules}},
    {&F::Text2,
     2,
     5,
     {"Koeficient u t v argumentu sinu", "Sinus: koeficient u t", CoefficientRules}},
    {&F::Text3, 3, 6, {"Fáze: absolutní člen argumentu sinu", "Sinus: fáze", CoefficientRules}},
};

constexpr CoefficientBox CosBoxes[] = {
    {&F::Text14,
     14,
     13,
     {"Koeficient u t² v argumentu kosinu", "Kosinus: koeficient u t²", CoefficientRules}},
    {&F::Text8, 8, 7, {"Amplituda kosinového činitele", "Kosinus: amplituda", CoefficientRules}},
    {&F::Text9,
     9,
     8,
     {"Koeficient u t v argumentu kosinu", "Kosinus: koeficient u t", CoefficientRules}},
    {&F::Text10,
     10,
     9,
     {"Fáze: absolutní člen argumentu kosinu", "Kosinus: fáze", CoefficientRules}},
};

constexpr CoefficientBox ExpBoxes[] = {
    {&F::Text11,
     11,
     10,
     {"Amplituda exponenciálního činitele", "Exponenciála: amplituda", CoefficientRules}},
    {&F::Text12,
     12,
     11,
     {"Koeficient u t v exponentu", "Exponenciála: koeficient u t", CoefficientRules}},
};

constexpr FactorRow FactorRowTable[] = {
    {PolyBoxes,
     &F::Check8,
     8,
     {"Zapnout/vypnout polynomický činitel souřadnice", "Polynomický činitel", FactorRule}},
    {SinBoxes,
     &F::Check9,
     9,
     {"Zapnout/vypnout sinový činitel souřadnice", "Sinový činitel", FactorRule}},
    {CosBoxes,
     &F::Check10,
     10,
     {"Zapnout/vypnout kosinový činitel souřadnice", "Kosinový činitel", FactorRule}},
    {ExpBoxes,
     &F::Check11,
     11,
     {"Zapnout/vypnout exponenciální činitel souřadnice", "Exponenciální činitel", FactorRule}},
};
static_assert(std::size(FactorRowTable) == model::FactorCount);

} // namespace

std::span<const ValueRow> ValueRows() {
    return ValueRowTable;
}

std::span<const GraphLabelSet> GraphLabelSets() {
    return GraphLabelSetTable;
}

std::span<const DisplayOption> DisplayOptions() {
    return DisplayOptionTable;
}

std::span<const FactorRow> FactorRows() {
    return FactorRowTable;
}

// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/example_showings.h"

namespace {

// The chooser's entries.
enum Q : int16_t { t, x, y, z, v, v_x, v_y, v_z, a, a_x, a_y, a_z, a_t, a_n, rho };

using view::Preset;

// Straight motions and oscillations are seen across their line, circles and spirals from
// above; the graphs show the quantity the example is about against time. Each motion is
// shown whole, filling the view, but the helix, which is shown as at start-up.
constexpr ExampleShowing Showings[] = {
    {"Rovnoměrný přímočarý pohyb", std::nullopt, {{t, x}, {t, v}}, true},
    {"Rovnoměrně zrychlený přímočarý pohyb", Preset::XZ, {{t, x}, {t, v}}, true},
    {"Rovnoměrně zpomalený přímočarý pohyb", Preset::XZ, {{t, x}, {t, v}}, true},
    {"Šikmý vrh", Preset::XZ, {{t, z}, {t, v}}, true},
    {"Šikmý vrh z výšky", Preset::XZ, {{t, z}, {t, v}}, true},
    {"Rovnoměrný pohyb po kružnici", Preset::XY, {{t, x}, {t, a_n}}, true},
    {"Rovnoměrně zrychlený pohyb po kružnici", Preset::XY, {{t, v}, {t, a_t}}, true},
    {"Pohyb po kružnici s posuvem", Preset::XY, {{t, x}, {t, v}}, true},
    {"Cykloida", Preset::XZ, {{t, v}, {t, rho}}, true},
    {"Epicykl", Preset::XY, {{t, v}, {t, rho}}, true},
    {"Pohyb po šroubovici", std::nullopt, {{t, x}, {t, z}}, false},
    {"Pohyb po kuželové šroubovici", std::nullopt, {{t, x}, {t, rho}}, true},
    {"Tlumená spirála", Preset::XY, {{t, x}, {t, rho}}, true},
    {"Harmonické kmitání", Preset::XZ, {{t, z}, {t, v_z}}, true},
    {"Tlumené kmitání", Preset::XZ, {{t, z}, {t, v_z}}, true},
    {"Lissajousův obrazec", Preset::YZ, {{t, y}, {t, z}}, true},
};

} // namespace

std::span<const ExampleShowing> ExampleShowings() {
    return Showings;
}

// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The sampled motion as a table for a spreadsheet, written from the window and by
// `pohybovnik --csv OUT.csv [FILE.pohyb]` without one.

#include "files/file_io.h"
#include "model/motion.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

// Header row and the 401 samples, one line each, ended by "\n"; UTF-8 without a BOM. The
// columns are the quantities of model::Quantities in their CSV order, each headed by its
// name and unit ("t (s)", "a (m/s^2)"); a cell is left empty
// where its quantity has no value (a radius of curvature where there is none). A sample out
// of the single range has only its time. Where the locale's decimal separator is a comma, fields
// are separated by ';' and numbers carry a decimal comma, as a spreadsheet of such a locale
// opens them; otherwise ',' and a point. Each number is the shortest text that reads back
// as the same single (0.05f as "0.05"; exponent "e" where that is shorter, no grouping).
QByteArray MotionCsv(const model::MotionTables& tab, const QLocale& locale);

// Saved through WriteWholeFile, so a failed save leaves an existing file as it was, and "-"
// or /dev/stdout is the standard output. On failure returns false and, when error is given,
// a Czech sentence naming the file.
bool WriteMotionCsv(const LocalPath& path, const model::MotionTables& tab, const QLocale& locale,
                    QString* error);

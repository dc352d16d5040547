// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Equation files (.pohyb): the coefficients and factor switches of all three coordinates as
// JSON, {"format": "pohybovnik-equations", "version": 1, "x": {"coefficients": [c0..c13],
// "factors": [polynomial, sine, cosine, exponential]}, "y": {...}, "z": {...}}. Version 2
// allows a coordinate to be {"expression": "text in t"} instead, and an optional
// "span": [t0, t1] in seconds; a file that needs neither is written as version 1.

#include "files/file_io.h"
#include "model/equations.h"
#include "model/expression.h"

#include <QByteArray>
#include <QString>

#include <optional>

struct EquationFileResult {
    std::optional<model::Equations> equations; // set only when the whole file is valid
    QString error;                             // Czech, names the file and the fault; else empty
};

// Files larger than this are refused unread.
constexpr qsizetype EquationFileMaxBytes = qsizetype{64} * 1024;

// Nothing is taken from a file that fails any check: a regular file, size, JSON (any
// spelling of a number; no key twice in one object), format and version, exactly the
// expected fields at every level, 14 numbers within -100..100 and 4 booleans per
// coordinate, or (version 2) an expression the parser reads with the same message as the
// dialog shows, and a span with -1000 <= t0 < t1 <= 1000. Coefficients are rounded to single
// precision, a number too small for a double reads as zero of its sign; switches come back as
// model::FlagOn / model::FlagOff.
EquationFileResult ReadEquationFile(const LocalPath& path);
// The same checks on bytes already read; messages name the file by fileName's last part.
EquationFileResult ParseEquationFile(const QByteArray& bytes, const QString& fileName);

// Indented JSON in which every coefficient and span end reads back to the same float bit for
// bit, in its shortest such form (-0.0 included); a switch is written true when its flag is
// non-zero. A non-finite coefficient is written as null, which the reader refuses. The
// template beneath a coordinate's expression is not written.
QByteArray EquationFileBytes(const model::Equations& eq);

// Saves through WriteWholeFile: on failure an existing file keeps its old contents, the function
// returns false and *error (when given) gets a Czech reason naming the file. Coefficients outside
// -100..100 (or NaN), an expression that does not parse and an invalid span are refused,
// since the file could not be read back.
bool WriteEquationFile(const LocalPath& path, const model::Equations& eq, QString* error);

// An expression's error message in the current language.
QString ExpressionErrorText(const model::ExpressionError& error);

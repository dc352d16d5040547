// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/picture_command.h"

#include "files/equation_file.h"
#include "model/equations.h"
#include "window/commands.h"
#include "window/form1.h"
#include "window/picture_export.h"
#include "window/program_style.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace {

// Maps the --what name to a picture. Any name not listed, "view" included, gives View.
// ParseCommandLine has already limited the names.
CommandHost::Picture PictureNamed(const QString& name) {
    if (name == QLatin1String("graph1")) return CommandHost::Picture::Graph1;
    if (name == QLatin1String("graph2")) return CommandHost::Picture::Graph2;
    if (name == QLatin1String("graphs")) return CommandHost::Picture::Graphs;
    if (name == QLatin1String("window")) return CommandHost::Picture::Window;
    return CommandHost::Picture::View;
}

// The sample nearest to time t, if t lies within the sampled span or half a step beyond.
std::optional<int16_t> SampleAt(const model::MotionTables& tab, double t) {
    const double first = tab.TimeTab[0];
    const double last = tab.TimeTab[model::SampleMax];
    // Half of one sampling step. For example, with samples from 0 s to 4 s over 400 steps, half is
    // 0.005 s, so 4.004 s is accepted as the last sample and 4.01 s is refused.
    const double half = (last - first) / model::SampleMax / 2.0;
    // The negated form also refuses a NaN time.
    if (!(t >= first - half && t <= last + half)) return std::nullopt;
    int16_t nearest = 0;
    // A linear scan over every sample. The strict < keeps the earlier sample when two are equally
    // near.
    for (int16_t i = 1; i < model::SampleCount; ++i)
        if (std::abs(tab.TimeTab[i] - t) < std::abs(tab.TimeTab[nearest] - t)) nearest = i;
    return nearest;
}

} // namespace

// Checks the extension, the same-file case and the equations file before any window is built. Only
// then does it load the form, put the equations in, seek the time and draw.
int RunPictureCommand(const CommandLine& line) {
    // The name is decoded only to read its extension.
    const std::optional<pictures::Format> format =
        pictures::FormatOfName(QString::fromUtf8(line.output.native()));
    if (!format)
        return Fail(
            QCoreApplication::translate(
                "CommandLine", "Obrázek „%1“ nelze uložit: přípona musí být .png, .svg nebo .pdf.")
                .arg(line.output.shown()));
    std::optional<model::Equations> equations;
    if (line.equations) {
        if (SameFile(line.output, *line.equations))
            return Fail(QCoreApplication::translate(
                            "CommandLine",
                            "Výstup „%1“ je týž soubor jako soubor rovnic „%2“; zápisem by se "
                            "rovnice ztratily.")
                            .arg(line.output.shown(), line.equations->shown()));
        EquationFileResult read = ReadEquationFile(*line.equations);
        if (!read.equations) return Fail(read.error);
        equations = *read.equations;
    }

    PrepareApplication();
    Form1 form;
    form.Load();
    CommandHost& host = form.commands().host();
    if (equations) host.ReplaceEquations(*equations);
    // The time is looked up in the tables after the file's equations have been put in, so it is
    // measured against the motion that will be drawn.
    if (line.time) {
        const model::MotionTables& tab = host.CurrentTables();
        const std::optional<int16_t> sample = SampleAt(tab, *line.time);
        if (!sample)
            return Fail(
                QCoreApplication::translate(
                    "CommandLine", "Čas --time %1 s leží mimo pohyb, který trvá od %2 do %3 s.")
                    .arg(QLocale().toString(*line.time), QLocale().toString(tab.TimeTab[0]),
                         QLocale().toString(tab.TimeTab[model::SampleMax])));
        form.GoToSample(*sample);
    }

    PictureChoice choice;
    choice.what = PictureNamed(line.what);
    choice.format = *format;
    // A default QSize is invalid, so without --size the choice keeps its own pixels.
    if (line.size.isValid()) choice.pixels = line.size;
    QString error;
    if (!WritePicture(host, line.output, choice, 1.0, &error)) return Fail(error);
    return 0;
}

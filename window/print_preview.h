// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Tisk…": the worksheet page of what the window shows, in a print preview that prints it,
// portrait or landscape, on a printer or into a PDF file.

#include "pictures/print_page.h"
#include "window/command_host.h"

class QPrinter;
class QPrintPreviewDialog;

// The page's content as the window stands.
pictures::Page PrintedPage(CommandHost& host);

// Draws the page on the printer at 96 dpi (its resolution is set so before painting).
// Returns whether the painter could start on it.
bool PrintPage(QPrinter& printer, const pictures::Page& page);

// An A4 printer set up for the page, and a preview dialog on it that draws the page afresh
// whenever it is asked to; the dialog owns neither.
void PreparePrinter(QPrinter& printer);
QPrintPreviewDialog* MakePrintPreview(QPrinter& printer, CommandHost& host, QWidget* parent);

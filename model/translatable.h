// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Marks a Czech text of the Qt-free code for the translation tools, which read it as Qt's
// QT_TRANSLATE_NOOP: the text stays as written here, and the window shows it through
// QCoreApplication::translate(context, text).

#define TRANSLATABLE(context, text) text

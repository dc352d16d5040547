// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window's settings file (Qt Core only), looked at before Qt reads it: Qt reads a settings
// file whole as soon as a QSettings is made for it, so a huge or foreign file in its place
// would hold the window up.

#include <QString>

#include <memory>

class QSettings;

// The program keeps one folder name there; a larger file is not its own.
constexpr qsizetype SettingsMaxBytes = qsizetype{64} * 1024;

// Where QSettings(organization, application) keeps its file, found without reading it.
QString SettingsFilePath(const QString& organization, const QString& application);

struct SettingsCheck {
    bool usable = true; // false: the file is still there and must not be read
    QString warning;    // for stderr, in the program's language; empty when left alone
};

// A file at path that is not a regular file, is larger than SettingsMaxBytes or does not read
// as an INI file is renamed to "<path>.bad": neither read nor lost.
SettingsCheck SetAsideForeignSettings(const QString& path);

// The program's own settings, a foreign file in their place set aside first (with a warning on
// stderr); none when such a file cannot be set aside.
std::unique_ptr<QSettings> OpenProgramSettings();

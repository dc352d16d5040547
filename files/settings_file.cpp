// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/settings_file.h"

#include "files/file_io.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cerrno>
#include <cstdio>
#include <memory>

namespace {

bool ReadNothing(QIODevice&, QSettings::SettingsMap&) {
    return true;
}

bool WriteNothing(QIODevice&, const QSettings::SettingsMap&) {
    return true;
}

// Sections, key=value lines and comments, in UTF-8, as QSettings writes them.
bool LooksLikeIni(const QByteArray& bytes) {
    if (bytes.contains('\0') || !bytes.isValidUtf8()) return false;
    for (const QByteArray& raw : bytes.split('\n')) {
        const QByteArray line = raw.trimmed();
        const bool fits = line.isEmpty() || line.startsWith(';') || line.startsWith('#') ||
                          (line.startsWith('[') && line.endsWith(']')) || line.indexOf('=') > 0;
        if (!fits) return false;
    }
    return true;
}

} // namespace

QString SettingsFilePath(const QString& organization, const QString& application) {
    // A format of the same folder that reads nothing tells the file it would use. QSettings
    // still opens such a file when it is made, so it is asked about a name that is not there.
    static const QSettings::Format probe =
        QSettings::registerFormat(QStringLiteral("conf"), ReadNothing, WriteNothing);
    const QString absent = QStringLiteral("~pohybovnik-nic~");
    const QFileInfo probed(QSettings(probe, QSettings::UserScope, absent, absent).fileName());
    return QFileInfo(probed.absolutePath()).absolutePath() +
           QStringLiteral("/%1/%2.conf").arg(organization, application);
}

SettingsCheck SetAsideForeignSettings(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return {};
    QString why;
    if (!info.isFile()) {
        why = QCoreApplication::translate("Files", "nejde o obyčejný soubor");
    } else if (info.size() > SettingsMaxBytes) {
        why = QCoreApplication::translate("Files", "je větší než 64 kB");
    } else {
        // A file that cannot be read is left alone: Qt cannot read it either.
        const FileRead read = ReadRegularFile(path, SettingsMaxBytes + 1);
        if (read.failure.isEmpty() && !LooksLikeIni(read.bytes))
            why = QCoreApplication::translate("Files", "nejde o soubor nastavení");
    }
    if (why.isEmpty()) return {};
    const QString aside = path + QStringLiteral(".bad");
    // rename(2), unlike QFile::rename, replaces an earlier set-aside file.
    if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) ==
        0) {
        return {true,
                QCoreApplication::translate(
                    "Files", "Soubor nastavení „%1“ %2, proto se nečte; byl odložen jako „%3“.")
                    .arg(path, why, aside)};
    }
    return {false,
            QCoreApplication::translate(
                "Files", "Soubor nastavení „%1“ %2, proto se nečte; nelze ho ani odložit: %3.")
                .arg(path, why, SystemErrorText(errno))};
}

std::unique_ptr<QSettings> OpenProgramSettings() {
    const QString file =
        SettingsFilePath(QStringLiteral("Pohybovnik"), QStringLiteral("Pohybovnik"));
    const SettingsCheck check = SetAsideForeignSettings(file);
    if (!check.warning.isEmpty())
        std::fprintf(stderr, "pohybovnik: %s\n", check.warning.toUtf8().constData());
    if (!check.usable) return nullptr;
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

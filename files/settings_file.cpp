// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/settings_file.h"

#include "files/file_io.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>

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

namespace {

// Why the file at path is not one the program may read, or nothing when it may (or is not
// there).
QString ForeignReason(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return {};
    if (!info.isFile()) return QCoreApplication::translate("Files", "nejde o obyčejný soubor");
    if (info.size() > SettingsMaxBytes)
        return QCoreApplication::translate("Files", "je větší než 64 kB");
    // A file that cannot be read is left alone: Qt cannot read it either.
    const FileRead read = ReadRegularFile(path, SettingsMaxBytes + 1);
    if (read.failure.isEmpty() && !LooksLikeIni(read.bytes))
        return QCoreApplication::translate("Files", "nejde o soubor nastavení");
    return {};
}

// Renames from to the first free name of "<from>.bad", "<from>.bad.2", "<from>.bad.3" …:
// a file set aside before is kept too. 0, or the error.
int SetAside(const QByteArray& from, QByteArray* aside) {
    for (int n = 1; n <= 1000; ++n) {
        *aside = from + ".bad" + (n > 1 ? '.' + QByteArray::number(n) : QByteArray());
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, aside->constData(),
                        RENAME_NOREPLACE) == 0)
            return 0;
        if (errno == EEXIST) continue;
        if (errno != EINVAL && errno != ENOSYS) return errno;
        // A file system that cannot refuse to replace: looked at first.
        struct stat found {};
        if (::lstat(aside->constData(), &found) == 0) continue;
        return ::rename(from.constData(), aside->constData()) == 0 ? 0 : errno;
    }
    return EEXIST;
}

// The files Qt reads under the user's own for what they lack, the system-wide ones among them:
// the organisation's file beside the user's, then each folder of XDG_CONFIG_DIRS (or /etc/xdg).
QStringList FallbackFiles(const QString& userFile) {
    const QString organisation = QFileInfo(QFileInfo(userFile).absolutePath()).absolutePath() +
                                 QStringLiteral("/Pohybovnik.conf");
    QStringList files{organisation};
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    if (!folders.isEmpty()) folders.removeFirst(); // the user's own
    for (const QString& folder : folders)
        files << folder + QStringLiteral("/Pohybovnik/Pohybovnik.conf")
              << folder + QStringLiteral("/Pohybovnik.conf");
    return files;
}

} // namespace

SettingsCheck SetAsideForeignSettings(const QString& path) {
    const QString why = ForeignReason(path);
    if (why.isEmpty()) return {};
    QByteArray aside;
    if (const int error = SetAside(QFile::encodeName(path), &aside); error != 0) {
        return {false,
                QCoreApplication::translate(
                    "Files", "Soubor nastavení „%1“ %2, proto se nečte; nelze ho ani odložit: %3.")
                    .arg(LocalPath(path).shown(), why, SystemErrorText(error))};
    }
    return {true, QCoreApplication::translate(
                      "Files", "Soubor nastavení „%1“ %2, proto se nečte; byl odložen jako „%3“.")
                      .arg(LocalPath(path).shown(), why, LocalPath::FromNative(aside).shown())};
}

std::unique_ptr<QSettings> OpenProgramSettings() {
    const QString organisation = QStringLiteral("Pohybovnik");
    const QString file = SettingsFilePath(organisation, organisation);
    const SettingsCheck check = SetAsideForeignSettings(file);
    if (!check.warning.isEmpty())
        std::fprintf(stderr, "pohybovnik: %s\n", check.warning.toUtf8().constData());
    if (!check.usable) return nullptr;
    // The user's own file, over the defaults an administrator may give every user
    // (/etc/xdg/Pohybovnik/Pohybovnik.conf). Those are only read, so one that is not a
    // settings file is passed over, with a word the first time.
    auto settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                organisation, organisation);
    for (const QString& fallback : FallbackFiles(file)) {
        const QString why = ForeignReason(fallback);
        if (why.isEmpty()) continue;
        settings->setFallbacksEnabled(false);
        static bool told = false;
        if (!told) {
            told = true;
            std::fprintf(
                stderr, "pohybovnik: %s\n",
                QCoreApplication::translate("Files", "Soubor nastavení „%1“ %2, proto se nečte.")
                    .arg(LocalPath(fallback).shown(), why)
                    .toUtf8()
                    .constData());
        }
        break;
    }
    return settings;
}

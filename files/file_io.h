// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Files as the program reads and writes them (Qt Core only). Names are kept byte for byte as
// the system has them, so a name that is not UTF-8 still means its own file; Qt's QString
// paths cannot carry such a name. Reasons are phrases in the program's language that follow
// "nelze uložit: " and the like.

#include <QByteArray>
#include <QString>

// A path exactly as the system takes it.
class LocalPath {
public:
    LocalPath() = default;
    // A path Qt already holds as text (a dialog's answer, a test's file).
    LocalPath(const QString& path);
    static LocalPath FromNative(QByteArray bytes);

    const QByteArray& native() const { return native_; }
    bool isEmpty() const { return native_.isEmpty(); }
    // For messages: bytes that are not UTF-8 appear as \xFF, so that two such names differ.
    QString shown() const;
    QString shownFileName() const;
    // For Qt's own use (a folder a dialog opens in); a name that is not UTF-8 loses bytes.
    QString text() const;

private:
    QByteArray native_;
};

// Text for a message with what cannot be seen spelled out: controls, format characters (a
// right-to-left override would turn the rest of the line around) and line separators as
// <U+202E>, and a byte that is not UTF-8, as the command line carries it, as \xFE.
QString VisibleText(const QString& text);

// A phrase in the program's language for a system error number.
QString SystemErrorText(int error);

struct FileRead {
    QByteArray bytes;
    QString failure;           // empty when read
    bool whileReading = false; // the file opened, but reading it failed
};

// At most maxBytes of a regular file (links followed). A folder, named pipe, device or socket
// is refused by its kind, checked before it is opened and again on what was opened, so that a
// pipe without a writer cannot hold the caller up.
FileRead ReadRegularFile(const LocalPath& path, qsizetype maxBytes);

// Writes bytes as the whole content of path; on failure returns false with the reason.
// - "-", /dev/stdout, /dev/stderr, /dev/fd/N and /proc/self/fd/N are the program's own
//   descriptors, written as streams where they stand (a shell's ">>" keeps appending).
// - An existing device, named pipe or socket is written in place, never replaced. A named
//   pipe must have its reader already: the writer does not wait for one.
// - Otherwise the bytes go to a new file beside the target; every write, the flush to disk,
//   the close and the rename over the old file are checked, and on any failure the old file
//   stays as it was and the new one is removed. A link is followed to the file it names, and
//   a replaced file keeps its permissions.
bool WriteWholeFile(const LocalPath& path, const QByteArray& bytes, QString* reason);

// Whether the output would land in the very file the input is (one file under two names, or
// a standard stream redirected into it).
bool SameFile(const LocalPath& output, const LocalPath& input);

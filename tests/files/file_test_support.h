// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Shared by the tests of files the program reads and writes: runs of a program as a shell
// user starts it, faults of the system made on purpose, and files named byte for byte.

#include <QByteArray>
#include <QByteArrayList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "model/equations.h"

#include <atomic>
#include <functional>
#include <sys/resource.h>
#include <thread>

#ifdef POHYBOVNIK_EXE
// The program as the build placed it; only the command-line tests are told where.
inline const QString Program = QStringLiteral(POHYBOVNIK_EXE);
#endif

// The equations the program starts with.
model::Equations DefaultEquations();

struct RunResult {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// A program as a user starts it from a shell with no display and the given locale; prepare
// may change the process before it starts. A run that outlasts timeoutMs is killed and fails.
RunResult RunProgram(const QString& program, const QStringList& arguments,
                     const QString& localeName, const std::function<void(QProcess&)>& prepare = {},
                     int timeoutMs = 60000);

// A shell script run in folder, where "$POHYBOVNIK" is the program.
RunResult RunShell(const QString& program, const QByteArray& script, const QString& folder);

// One line, in the program's name, as a shell user sees it.
void ExpectOneErrorLine(const RunResult& run);

// Makes the process's writes past the given size fail as a full disk would, root or not:
// the write that crosses it is cut short and the next one fails with EFBIG. The program
// itself is started as a shell starts it, with SIGXFSZ's default action (which ends a process
// that does not ignore it); a test's helper with the signal ignored.
enum class FileSizeSignal { Default, Ignored };
void LimitFileSize(QProcess& process, rlim_t bytes,
                   FileSizeSignal signal = FileSizeSignal::Ignored);

// Files by the bytes of their names, which QString paths cannot carry.
QByteArray ReadNative(const QByteArray& path);
void WriteNative(const QByteArray& path, const QByteArray& bytes);
// The names in a folder, hidden ones included, sorted.
QByteArrayList NamesIn(const QByteArray& folder);

// The text of every text element of an SVG document, which must be well-formed XML.
QStringList SvgTexts(const QByteArray& svg);

// Keeps a reader of a named pipe from waiting for ever: after a grace time it opens the
// pipe's other end again and again, which ends a wait in open() and then reads as the end
// of the file, until the guard is dropped. fired() tells whether it had to.
class PipeGuard {
public:
    explicit PipeGuard(QByteArray pipe, int graceMs = 5000);
    ~PipeGuard();
    PipeGuard(const PipeGuard&) = delete;
    PipeGuard& operator=(const PipeGuard&) = delete;
    bool fired() const { return fired_; }

private:
    std::atomic<bool> done_{false};
    std::atomic<bool> fired_{false};
    std::thread thread_;
};

// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "file_test_support.h"

#include <QProcessEnvironment>
#include <QXmlStreamReader>

#include <algorithm>
#include <chrono>
#include <csignal>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

RunResult RunProgram(const QString& program, const QStringList& arguments,
                     const QString& localeName, const std::function<void(QProcess&)>& prepare,
                     int timeoutMs) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With these removed the child has no display to connect to, as in a script run from a
    // console.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    // Any of these could override LC_ALL for numbers or messages, so all are cleared and
    // localeName alone sets the numbers' locale.
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG", "LANGUAGE"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LC_ALL"), localeName);
    // The messages these tests read are the Czech ones, whatever the numbers' locale.
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("cs"));
    QProcess process;
    process.setProcessEnvironment(env);
    // prepare runs after the environment is set, so one that reads processEnvironment(), as
    // RunShell's does, extends it instead of replacing it.
    if (prepare) prepare(process);
    process.start(program, arguments);
    RunResult result;
    // On a timeout the child is killed and reaped, and the result keeps exitCode -1 with empty
    // outputs.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "the program did not end";
        return result;
    }
    // A child ended by a signal, such as SIGXFSZ's default action, fails here even when the caller
    // checks only the exit code.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

RunResult RunShell(const QString& program, const QByteArray& script, const QString& folder) {
    return RunProgram(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"), QString::fromLatin1(script)},
                      QStringLiteral("C.UTF-8"), [&](QProcess& process) {
                          QProcessEnvironment env = process.processEnvironment();
                          env.insert(QStringLiteral("POHYBOVNIK"), program);
                          process.setProcessEnvironment(env);
                          process.setWorkingDirectory(folder);
                      });
}

void ExpectOneErrorLine(const RunResult& run) {
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.startsWith("pohybovnik: ")) << run.err.toStdString();
    EXPECT_TRUE(run.err.endsWith('\n')) << run.err.toStdString();
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
}

// The modifier runs in the child after fork; SIG_IGN and SIG_DFL survive exec, so the program
// starts with the disposition chosen here.
void LimitFileSize(QProcess& process, rlim_t bytes, FileSizeSignal signal) {
    // Between fork and exec: only calls that are safe there.
    process.setChildProcessModifier([bytes, signal] {
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit changes; the hard limit read back is written again unchanged.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::signal(SIGXFSZ, signal == FileSizeSignal::Ignored ? SIG_IGN : SIG_DFL);
    });
}

QByteArray ReadNative(const QByteArray& path) {
    QByteArray bytes;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return bytes;
    char buffer[65536];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, n);
    ::close(fd);
    return bytes;
}

void WriteNative(const QByteArray& path, const QByteArray& bytes) {
    // Truncates an existing file; 0644, less the umask, applies only when the file is new.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << path.toStdString();
    EXPECT_EQ(::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())), bytes.size());
    ::close(fd);
}

QByteArrayList NamesIn(const QByteArray& folder) {
    QByteArrayList names;
    DIR* dir = ::opendir(folder.constData());
    if (dir == nullptr) return names;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..") names << name;
    }
    ::closedir(dir);
    // readdir gives no set order; sorting by bytes lets tests compare the lists directly.
    std::sort(names.begin(), names.end());
    return names;
}

// The thread starts in the initializer and reads done_ and fired_ through this; they are declared
// before thread_ and so are built first.
PipeGuard::PipeGuard(QByteArray pipe, int graceMs)
    : thread_([this, pipe = std::move(pipe), graceMs] {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(graceMs);
        while (!done_ && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        while (!done_) {
            fired_ = true;
            // Read and write at once: this open never waits itself.
            const int fd = ::open(pipe.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) ::close(fd);
            // Repeated because a reader may reach open() only after an earlier pass.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }) {}

PipeGuard::~PipeGuard() {
    // done_ is set before join, or the loop would never end; the join may wait up to one 50 ms
    // pause.
    done_ = true;
    thread_.join();
}

QStringList SvgTexts(const QByteArray& svg) {
    QStringList texts;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        xml.readNext();
        // IncludeChildElements gathers the text of nested elements too, so a text split into
        // children still reads as one string.
        if (xml.isStartElement() && xml.name() == QLatin1String("text"))
            texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return texts;
}

model::Equations DefaultEquations() {
    model::Equations eq;
    model::SetDefaultEquations(eq);
    return eq;
}

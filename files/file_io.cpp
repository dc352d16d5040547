// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/file_io.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Pairs a system error number with its untranslated phrase; QT_TRANSLATE_NOOP only marks the
// phrase for translation, and SystemErrorText translates it in the "Files" context once it finds a
// match.
struct ErrorText {
    int error;
    const char* text;
};

// Every system error a message may have to name.
constexpr ErrorText ErrorTexts[] = {
    {ENOENT, QT_TRANSLATE_NOOP("Files", "soubor neexistuje")},
    {EACCES, QT_TRANSLATE_NOOP("Files", "přístup odepřen")},
    {EPERM, QT_TRANSLATE_NOOP("Files", "operace není dovolena")},
    {ELOOP, QT_TRANSLATE_NOOP("Files", "symbolické odkazy tvoří smyčku")},
    {EISDIR, QT_TRANSLATE_NOOP("Files", "jde o složku")},
    {ENOTDIR, QT_TRANSLATE_NOOP("Files", "část cesty není složka")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("Files", "název je příliš dlouhý")},
    {ENOSPC, QT_TRANSLATE_NOOP("Files", "na disku není dost místa")},
    {EDQUOT, QT_TRANSLATE_NOOP("Files", "je vyčerpána disková kvóta")},
    {EFBIG, QT_TRANSLATE_NOOP("Files", "soubor by byl větší, než systém dovoluje")},
    {EROFS, QT_TRANSLATE_NOOP("Files", "disk je jen pro čtení")},
    {EIO, QT_TRANSLATE_NOOP("Files", "chyba vstupu a výstupu na zařízení")},
    {EPIPE, QT_TRANSLATE_NOOP("Files", "druhá strana roury už nečte")},
    {ENXIO, QT_TRANSLATE_NOOP("Files", "zařízení nebo protějšek není k dispozici")},
    {ENODEV, QT_TRANSLATE_NOOP("Files", "zařízení neexistuje")},
    {EBADF, QT_TRANSLATE_NOOP("Files", "výstup není otevřen")},
    {EMFILE, QT_TRANSLATE_NOOP("Files", "program má otevřeno příliš mnoho souborů")},
    {ENFILE, QT_TRANSLATE_NOOP("Files", "systém má otevřeno příliš mnoho souborů")},
    {ENOMEM, QT_TRANSLATE_NOOP("Files", "nedostatek paměti")},
    {EBUSY, QT_TRANSLATE_NOOP("Files", "soubor nebo zařízení se právě používá")},
    {ETXTBSY, QT_TRANSLATE_NOOP("Files", "soubor se právě používá")},
    {EEXIST, QT_TRANSLATE_NOOP("Files", "soubor už existuje")},
    {EXDEV, QT_TRANSLATE_NOOP("Files", "soubor nelze přesunout na jiný disk")},
    {EINVAL, QT_TRANSLATE_NOOP("Files", "tento soubor takovou operaci nedovoluje")},
    {EAGAIN, QT_TRANSLATE_NOOP("Files", "zařízení teď data nepřijme")},
    {ESTALE, QT_TRANSLATE_NOOP("Files", "soubor na síťovém disku už neplatí")},
    {EOVERFLOW, QT_TRANSLATE_NOOP("Files", "soubor je příliš velký")},
};

// Names the kind of a file that is not regular, from its type bits. ReadRegularFile uses it after
// both stat and fstat, so both checks give the same reason.
QString KindText(mode_t mode) {
    if (S_ISDIR(mode)) return QCoreApplication::translate("Files", "jde o složku");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("Files", "jde o pojmenovanou rouru (FIFO)");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("Files", "jde o zařízení");
    if (S_ISSOCK(mode)) return QCoreApplication::translate("Files", "jde o soket");
    return QCoreApplication::translate("Files", "nejde o obyčejný soubor");
}

// Writes a byte as \x and two upper-case hex digits: 0x0a gives "\x0A" and 0xfe gives "\xFE".
QString ByteText(unsigned char byte) {
    return QStringLiteral("\\x") +
           QString::number(byte, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

// Code points that VisibleText writes out as <U+XXXX>: controls, format characters, unpaired
// surrogates, and line and paragraph separators.
bool Invisible(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

// Valid UTF-8 goes straight to VisibleText. Otherwise each position takes the shortest valid slice
// of 1 to 4 bytes, or, when there is none, a single \xNN byte. For "a\xFFb": "a" is valid; at
// \xFF, neither "\xFF" nor "\xFFb" is valid and a length of 3 runs past the end, so the result is
// "a\xFFb".
QString ShownBytes(QByteArrayView bytes) {
    if (bytes.isValidUtf8()) return VisibleText(QString::fromUtf8(bytes));
    QString shown;
    qsizetype i = 0;
    while (i < bytes.size()) {
        // A valid sequence has no valid proper prefix, so the shortest valid one is it.
        qsizetype length = 1;
        // Stops at the first valid length, past 4 bytes, or at the end of the data; the test after
        // the loop tells these cases apart.
        while (length <= 4 && i + length <= bytes.size() && !bytes.sliced(i, length).isValidUtf8())
            ++length;
        if (length <= 4 && i + length <= bytes.size()) {
            shown += VisibleText(QString::fromUtf8(bytes.sliced(i, length)));
            i += length;
        } else {
            shown += ByteText(static_cast<unsigned char>(bytes[i]));
            ++i;
        }
    }
    return shown;
}

// The descriptor a name stands for, when it names one of the program's own.
std::optional<int> StreamOf(const QByteArray& path) {
    // These names stand for descriptors 1 and 2 however they are redirected, so writing goes to
    // the stream rather than to a file of that name.
    if (path == "-" || path == "/dev/stdout") return 1;
    if (path == "/dev/stderr") return 2;
    for (const QByteArrayView prefix :
         {QByteArrayView("/dev/fd/"), QByteArrayView("/proc/self/fd/")}) {
        // The part after the prefix must be a whole decimal number. "/dev/fd/3x", a bare
        // "/dev/fd/", a number too large for int and a negative number all fall through to
        // nullopt.
        if (!path.startsWith(prefix) || path.size() == prefix.size()) continue;
        const char* first = path.constData() + prefix.size();
        const char* last = path.constData() + path.size();
        int fd = -1;
        const auto [end, ec] = std::from_chars(first, last, fd);
        if (ec == std::errc() && end == last && fd >= 0) return fd;
    }
    return std::nullopt;
}

// The folder part of a name: "out.pohyb" gives ".", "/out.pohyb" gives "/", and "a/b/c" gives
// "a/b".
QByteArray FolderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return QByteArrayLiteral(".");
    if (slash == 0) return QByteArrayLiteral("/");
    return path.left(slash);
}

// 0, or the error that stopped it; a short write is followed up until it fails outright.
int WriteAll(int fd, const QByteArray& bytes) {
    const char* at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, static_cast<size_t>(left));
        if (n > 0) {
            at += n;
            left -= n;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN) {
            // A stream handed over in non-blocking mode takes the rest once it has room.
            pollfd ready{fd, POLLOUT, 0};
            // Waits with no time limit until the descriptor can take data. An interrupted poll
            // just goes round the loop again.
            if (::poll(&ready, 1, -1) < 0 && errno != EINTR) return errno;
        } else {
            // A write that returns 0 with no error is reported as EIO, so the loop cannot spin
            // forever.
            return n < 0 ? errno : EIO;
        }
    }
    return 0;
}

// 0, or the error of the close; the descriptor is gone either way.
int Close(int fd) {
    // An interrupted close counts as success, because the descriptor is released anyway and
    // closing it again could hit one reused by now.
    return ::close(fd) != 0 && errno != EINTR ? errno : 0;
}

// Always returns false, so callers can write "return Failed(...)". reason may be null.
bool Failed(QString* reason, const QString& why) {
    if (reason) *reason = why;
    return false;
}

// A new file beside the target, open for writing; -1 with errno set when none can be made.
int CreateBeside(const QByteArray& target, QByteArray* name) {
    const qsizetype slash = target.lastIndexOf('/');
    // Room for the prefix and suffix within the longest name a folder takes.
    const QByteArray base = target.mid(slash + 1).left(200);
    for (int attempt = 0; attempt < 100; ++attempt) {
        *name = FolderOf(target) + "/." + base + '.' +
                QByteArray::number(QRandomGenerator::global()->generate(), 36);
        // O_EXCL never opens an existing file, so nothing already there is overwritten. The 0666
        // mode is reduced by the umask.
        const int fd = ::open(name->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Only a name clash leads to a new random name. After 100 clashes the call returns -1 with
        // errno still EEXIST from the last attempt.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Each step runs only if all earlier ones succeeded. The temporary file sits in the target's
// folder, so rename replaces the target in one step without crossing file systems. On any failure
// the temporary is unlinked and the target is left untouched.
bool Replace(const QByteArray& target, std::optional<mode_t> mode, const QByteArray& bytes,
             QString* reason) {
    QByteArray temporary;
    const int fd = CreateBeside(target, &temporary);
    if (fd < 0) return Failed(reason, SystemErrorText(errno));
    // A file system without permissions refuses; the file is written all the same.
    if (mode) ::fchmod(fd, *mode & 07777);
    int error = WriteAll(fd, bytes);
    // A file system that cannot flush says so with EINVAL; that is no failure of the data.
    if (error == 0 && ::fsync(fd) != 0 && errno != EINVAL) error = errno;
    // The close always runs, even after a failed write, so the descriptor is never left open. Its
    // error counts only when nothing failed earlier.
    if (const int closing = Close(fd); error == 0) error = closing;
    if (error == 0 && ::rename(temporary.constData(), target.constData()) != 0) error = errno;
    if (error == 0) return true;
    ::unlink(temporary.constData());
    return Failed(reason, SystemErrorText(error));
}

bool WriteInPlace(const QByteArray& name, const struct stat& found, const QByteArray& bytes,
                  QString* reason) {
    if (S_ISSOCK(found.st_mode))
        return Failed(reason,
                      QCoreApplication::translate(
                          "Files", "jde o soket, do něhož nelze zapisovat jako do souboru"));
    // O_NONBLOCK makes opening a FIFO with no reader fail at once with ENXIO instead of hanging;
    // WriteAll later handles the EAGAIN this mode can cause. O_NOCTTY keeps a terminal from
    // becoming the controlling terminal.
    const int fd = ::open(name.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENXIO && S_ISFIFO(found.st_mode))
            return Failed(reason, QCoreApplication::translate(
                                      "Files", "z pojmenované roury (FIFO) nikdo nečte"));
        return Failed(reason, SystemErrorText(errno));
    }
    struct stat opened {};
    int error = ::fstat(fd, &opened) != 0 ? errno : 0;
    // The opened file must have the same device and inode that stat saw earlier. If the name now
    // leads elsewhere, nothing is written and the change is reported.
    const bool same = error == 0 && opened.st_dev == found.st_dev && opened.st_ino == found.st_ino;
    if (error == 0 && same) error = WriteAll(fd, bytes);
    if (const int closing = Close(fd); error == 0) error = closing;
    if (error == 0 && !same)
        return Failed(reason,
                      QCoreApplication::translate("Files", "soubor se během ukládání změnil"));
    return error == 0 || Failed(reason, SystemErrorText(error));
}

} // namespace

// The bytes come from QFile::encodeName. FromNative keeps bytes as given, including names that are
// not UTF-8.
LocalPath::LocalPath(const QString& path)
    : native_(QFile::encodeName(path)) {}

LocalPath LocalPath::FromNative(QByteArray bytes) {
    LocalPath path;
    path.native_ = std::move(bytes);
    return path;
}

QString LocalPath::shown() const {
    return ShownBytes(native_);
}

QString LocalPath::shownFileName() const {
    QByteArrayView name(native_);
    // Trailing slashes are dropped but one character is always kept, so "dir/file.pohyb//" gives
    // "file.pohyb" and "/" stays "/".
    while (name.size() > 1 && name.endsWith('/'))
        name.chop(1);
    const qsizetype slash = name.lastIndexOf('/');
    return ShownBytes(slash < 0 || name.size() == 1 ? name : name.sliced(slash + 1));
}

QString LocalPath::text() const {
    return QFile::decodeName(native_);
}

QString VisibleText(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        qsizetype length = 1;
        // A valid surrogate pair is handled as one code point and copied as two units. A lone
        // surrogate stays a single unit.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            length = 2;
        }
        // A lone U+DC80..U+DCFF stands for the byte c - 0xDC00, so U+DCFE is shown as "\xFE".
        if (c >= 0xDC80 && c <= 0xDCFF)
            shown += ByteText(static_cast<unsigned char>(c - 0xDC00));
        else if (Invisible(c))
            shown += QStringLiteral("<U+%1>").arg(QString::number(static_cast<uint>(c), 16)
                                                      .toUpper()
                                                      .rightJustified(4, QLatin1Char('0')));
        else
            shown += text.mid(i, length);
        // Together with the loop's ++i, this skips the second unit of a pair.
        i += length - 1;
    }
    return shown;
}

QString SystemErrorText(int error) {
    for (const ErrorText& e : ErrorTexts) {
        if (e.error == error) return QCoreApplication::translate("Files", e.text);
    }
    // A number not in ErrorTexts still gets a phrase that carries the number.
    return QCoreApplication::translate("Files", "chyba systému číslo %1").arg(error);
}

FileRead ReadRegularFile(const LocalPath& path, qsizetype maxBytes) {
    FileRead read;
    const char* name = path.native().constData();
    struct stat found {};
    if (::stat(name, &found) != 0) {
        read.failure = SystemErrorText(errno);
        return read;
    }
    if (!S_ISREG(found.st_mode)) {
        read.failure = KindText(found.st_mode);
        return read;
    }
    // Non-blocking, should the name have become a pipe since.
    const int fd = ::open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        read.failure = SystemErrorText(errno);
        return read;
    }
    if (::fstat(fd, &found) != 0)
        read.failure = SystemErrorText(errno);
    else if (!S_ISREG(found.st_mode))
        read.failure = KindText(found.st_mode);
    if (!read.failure.isEmpty()) {
        ::close(fd);
        return read;
    }
    // The buffer is sized to the limit up front. A longer file is cut at maxBytes without error,
    // so a caller can pass its limit + 1 to tell that a file is too big.
    read.bytes.resize(maxBytes);
    qsizetype got = 0;
    while (got < maxBytes) {
        const ssize_t n = ::read(fd, read.bytes.data() + got, static_cast<size_t>(maxBytes - got));
        if (n > 0) {
            got += n;
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            read.failure = SystemErrorText(errno);
            read.whileReading = true;
            break;
        }
    }
    ::close(fd);
    // On failure the bytes are emptied, so partial data never reaches the caller.
    read.bytes.truncate(read.failure.isEmpty() ? got : 0);
    return read;
}

bool WriteWholeFile(const LocalPath& path, const QByteArray& bytes, QString* reason) {
    const QByteArray& name = path.native();
    // An empty name or one ending in "/" names no file.
    if (name.isEmpty() || name.endsWith('/'))
        return Failed(reason, QCoreApplication::translate("Files", "chybí název souboru"));
    if (const std::optional<int> fd = StreamOf(name)) {
        const int error = WriteAll(*fd, bytes);
        return error == 0 || Failed(reason, SystemErrorText(error));
    }
    struct stat found {};
    if (::stat(name.constData(), &found) == 0) {
        if (S_ISDIR(found.st_mode))
            return Failed(reason, QCoreApplication::translate("Files", "na jeho místě je složka"));
        if (!S_ISREG(found.st_mode)) return WriteInPlace(name, found, bytes, reason);
        // This check is needed because rename needs write access only to the folder. Without it, a
        // read-only file in a writable folder would be replaced.
        if (::access(name.constData(), W_OK) != 0) return Failed(reason, SystemErrorText(errno));
        // Through a link, the file it names is replaced, not the link.
        const std::unique_ptr<char, decltype(&std::free)> target(
            ::realpath(name.constData(), nullptr), &std::free);
        // realpath resolves every link, so the link stays and the file it leads to is replaced in
        // its own folder.
        if (!target) return Failed(reason, SystemErrorText(errno));
        // Passing the old mode keeps the file's permissions. A new file at 402 gets 0666 reduced
        // by the umask.
        return Replace(QByteArray(target.get()), found.st_mode, bytes, reason);
    }
    // Any stat error other than a missing file, such as EACCES on a path component, stops the
    // write.
    if (errno != ENOENT) return Failed(reason, SystemErrorText(errno));
    const QByteArray folder = FolderOf(name);
    // Checks for the missing folder here so the message names it rather than giving the bare
    // ENOENT that open would.
    if (struct stat folderFound{}; ::stat(folder.constData(), &folderFound) != 0) {
        if (errno != ENOENT) return Failed(reason, SystemErrorText(errno));
        return Failed(
            reason,
            QCoreApplication::translate("Files", "složka „%1“ neexistuje").arg(ShownBytes(folder)));
    }
    return Replace(name, std::nullopt, bytes, reason);
}

bool SameFile(const LocalPath& output, const LocalPath& input) {
    struct stat in {};
    struct stat out {};
    if (::stat(input.native().constData(), &in) != 0) return false;
    const std::optional<int> fd = StreamOf(output.native());
    // For a stream name the program's own descriptor is checked, so a stdout redirected into the
    // input file counts as the same file. A missing input or an unreadable output gives false.
    const int status = fd ? ::fstat(*fd, &out) : ::stat(output.native().constData(), &out);
    return status == 0 && in.st_dev == out.st_dev && in.st_ino == out.st_ino;
}

// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one writer of every file: what a replaced file keeps.

#include "files/file_io.h"

#include "file_test_support.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Each test works in a fresh temporary folder that the fixture removes afterwards; SetUp stops the
// test if it could not be made.
class WholeFileWrite : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QByteArray Path(const QByteArray& name) const {
        return QFile::encodeName(dir_.path()) + '/' + name;
    }
    QTemporaryDir dir_;
};

TEST_F(WholeFileWrite, AReplacedFileKeepsItsPermissions) {
    const QByteArray path = Path("data.csv");
    WriteNative(path, "old");
    // 0640 differs from the 0644 WriteNative creates files with, so the mode check below shows the
    // permissions were carried over.
    ASSERT_EQ(::chmod(path.constData(), 0640), 0);
    QString reason;
    ASSERT_TRUE(WriteWholeFile(LocalPath::FromNative(path), "new", &reason))
        << reason.toStdString();
    struct stat found {};
    ASSERT_EQ(::stat(path.constData(), &found), 0);
    // The 07777 mask drops the file-type bits that st_mode also holds.
    EXPECT_EQ(found.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadNative(path), "new");
}

// A link stays a link; the file it names gets the new content.
TEST_F(WholeFileWrite, ThroughALinkTheFileItNamesIsReplaced) {
    const QByteArray target = Path("cíl.pohyb");
    const QByteArray link = Path("odkaz.pohyb");
    WriteNative(target, "old");
    // The relative target is resolved from the link's own folder.
    ASSERT_EQ(::symlink("cíl.pohyb", link.constData()), 0);
    QString reason;
    ASSERT_TRUE(WriteWholeFile(LocalPath::FromNative(link), "new", &reason))
        << reason.toStdString();
    struct stat found {};
    // lstat examines the link itself, not the file it names.
    ASSERT_EQ(::lstat(link.constData(), &found), 0);
    EXPECT_TRUE(S_ISLNK(found.st_mode));
    EXPECT_EQ(ReadNative(target), "new");
    // Exactly these two names: nothing is left beside them, and the link has not been turned into
    // a plain file.
    EXPECT_EQ(NamesIn(QFile::encodeName(dir_.path())),
              (QByteArrayList{"cíl.pohyb", "odkaz.pohyb"}));
}

} // namespace

// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's settings: the user's own file over the defaults an administrator gives every
// user in the XDG configuration folders, and files that are not settings set aside, each kept.

#include "files/settings_file.h"

#include "file_test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

void Write(const QString& path, const QByteArray& bytes) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The user's settings in a folder of the test's own, and XDG_CONFIG_DIRS naming two more as
// the system's, the first without the program's file.
class ProgramSettings : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(user_.isValid() && system_.isValid());
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, user_.path());
        oldDirs_ = qgetenv("XDG_CONFIG_DIRS");
        qputenv("XDG_CONFIG_DIRS",
                QFile::encodeName(system_.filePath(QStringLiteral("empty")) + ':' +
                                  system_.filePath(QStringLiteral("xdg"))));
    }
    void TearDown() override { qputenv("XDG_CONFIG_DIRS", oldDirs_); }

    QString UserFile() const {
        return user_.filePath(QStringLiteral("Pohybovnik/Pohybovnik.conf"));
    }
    QString SystemFile() const {
        return system_.filePath(QStringLiteral("xdg/Pohybovnik/Pohybovnik.conf"));
    }
    QString UserValue(const char* key) const {
        return QSettings(UserFile(), QSettings::IniFormat).value(QLatin1String(key)).toString();
    }

private:
    QTemporaryDir user_;
    QTemporaryDir system_;
    QByteArray oldDirs_;
};

struct DefaultsCase {
    const char* name;
    QByteArray system;
    QByteArray user; // empty: no file
    const char* language;
    const char* speed;
};

void PrintTo(const DefaultsCase& c, std::ostream* out) {
    *out << c.name;
}

const QByteArray SystemDefaults = "[General]\nlanguage=en\n[playback]\nspeed=0.5\n";

const DefaultsCase DefaultsCases[] = {
    {"OnlyTheSystems", SystemDefaults, "", "en", "0.5"},
    {"TheUsersOwnWins", SystemDefaults, "[General]\nlanguage=cs\n", "cs", "0.5"},
    // The whole system file is passed over, with a word on stderr, as it is not the
    // program's.
    {"ForeignSystemFileIsNotRead", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
     "[General]\nlanguage=cs\n", "cs", ""},
};

class SystemWideDefaults : public ProgramSettings,
                           public testing::WithParamInterface<DefaultsCase> {};

TEST_P(SystemWideDefaults, LieUnderTheUsersOwn) {
    const DefaultsCase& c = GetParam();
    Write(SystemFile(), c.system);
    if (!c.user.isEmpty()) Write(UserFile(), c.user);

    testing::internal::CaptureStderr();
    const std::unique_ptr<QSettings> settings = OpenProgramSettings();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->value(QStringLiteral("language")).toString(), c.language);
    EXPECT_EQ(settings->value(QStringLiteral("playback/speed")).toString(), c.speed);

    // A value the user sets goes to the user's file alone, and the defaults stay out of it.
    settings->setValue(QStringLiteral("zoom"), 2);
    settings->sync();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(UserValue("zoom"), "2");
    EXPECT_EQ(UserValue("playback/speed"), "");
    QFile system(SystemFile());
    ASSERT_TRUE(system.open(QIODevice::ReadOnly));
    EXPECT_EQ(system.readAll(), c.system);
}

INSTANTIATE_TEST_SUITE_P(ProgramSettings, SystemWideDefaults, testing::ValuesIn(DefaultsCases),
                         [](const auto& test) { return std::string(test.param.name); });

// A second foreign file in the settings' place is set aside beside the first, which stays.
TEST_F(ProgramSettings, EveryForeignFileSetAsideIsKept) {
    const QByteArrayList foreign = {"Nákupní seznam\nmléko\n", "Jiný seznam\nchléb\n",
                                    "Třetí\nmáslo\n"};
    const QStringList asides = {UserFile() + QStringLiteral(".bad"),
                                UserFile() + QStringLiteral(".bad.2"),
                                UserFile() + QStringLiteral(".bad.3")};
    for (qsizetype i = 0; i < foreign.size(); ++i) {
        Write(UserFile(), foreign[i]);
        const SettingsCheck check = SetAsideForeignSettings(UserFile());
        EXPECT_TRUE(check.usable);
        EXPECT_EQ(check.warning,
                  QStringLiteral("Soubor nastavení „%1“ nejde o soubor nastavení, proto se nečte; "
                                 "byl odložen jako „%2“.")
                      .arg(UserFile(), asides[i]));
        EXPECT_FALSE(QFileInfo::exists(UserFile()));
    }
    for (qsizetype i = 0; i < foreign.size(); ++i) {
        QFile aside(asides[i]);
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly)) << asides[i].toStdString();
        EXPECT_EQ(aside.readAll(), foreign[i]);
    }
}

} // namespace

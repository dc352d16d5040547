// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Shared by the window tests: a loaded Form1 and access to its controls by name.

#include "window/form1.h"
#include "window/language.h"
#include "window/playback.h"

#include <QImage>
#include <QLocale>
#include <QRect>
#include <QString>
#include <QStyle>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <vector>

class QComboBox;
class QScrollBar;

// Readable strings in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// Places in the layout are written in twips; 15 twips are one pixel at 96 dpi.
inline QRect Twips(int left, int top, int width, int height) {
    return {left / 15, top / 15, width / 15, height / 15};
}

template <typename Control> Control* Find(const QWidget& form, const QString& name) {
    auto* control = form.findChild<Control*>(name);
    EXPECT_NE(control, nullptr) << name.toStdString();
    return control;
}

// While this lives the program's settings are kept in a folder of its own, empty at first:
// the user's settings reach no test, and CTest runs tests side by side.
class OwnSettings {
public:
    OwnSettings();

private:
    QTemporaryDir dir_;
};

// The window as the program starts it: loaded, shown and active.
class LoadedForm : public ::testing::Test {
public:
    void SetUp() override;

    template <typename Control = QWidget> Control* Get(const QString& name) {
        return Find<Control>(form, name);
    }

protected:
    OwnSettings settings; // before the window, which reads them
    Form1 form;
};

// A window built while this lives uses a locale whose decimal separator is a comma.
class CzechLocale {
public:
    CzechLocale() { QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic)); }
    ~CzechLocale() { QLocale::setDefault(saved_); }

private:
    QLocale saved_;
};

// Installs the language and runs the LanguageChange that Qt posts for it, so that every widget
// shows its texts in it on return.
void SwitchLanguage(Language language);

// Where a part of a scroll bar or a chooser's arrow lies, as the style draws it.
QRect ScrollPart(const QScrollBar& bar, QStyle::SubControl part);
QRect ComboArrow(const QComboBox& combo);

// Playback's clock without waiting: processes pending events as a real wait does, jumps to the
// time asked for, and acts at a chosen step the way the user would.
class StepClock : public PlaybackClock {
public:
    double Now() override { return now; }
    void WaitUntil(double t) override;

    double now = 0.0;
    int step = 0; // waits so far, over all runs
    std::vector<double> targets;
    std::function<void()> onStep;
    std::map<int, std::function<void()>> at; // by step number
};

// What tells the playback state apart on the window.
struct Seen {
    QString caption; // of Command2
    int16_t bRunning;
    int16_t CurSample;
    int scroll;
    QString time; // Label48

    bool operator==(const Seen&) const = default;
};
void PrintTo(const Seen& s, std::ostream* out);
Seen SeenOn(const Form1& form);

// Pixels of two images of one size whose colours differ by more than one level of 255 (a
// kept layer laid over the rest may differ by one); more than all when the sizes differ.
int PixelsApart(const QImage& a, const QImage& b);

// Two decimals, the exact binary value rounded half away from zero, no minus on a zero.
QString Fixed2(float value, QChar separator = QLatin1Char('.'));

inline const QString Stop = QStringLiteral("Stop");
inline const QString Continue = QStringLiteral("Pokračuj");
// Where a run from the start leaves the window.
inline const Seen IdleAtEnd{Stop, 0, model::SampleMax, model::SampleMax, QStringLiteral("20.00")};

// Where the focus is when the user reaches for a key: anywhere but in a text box.
struct FocusPlace {
    const char* name;
    const char* control; // given the focus as a click or the Tab key would
};
inline void PrintTo(const FocusPlace& f, std::ostream* out) {
    *out << f.name;
}

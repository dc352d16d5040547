// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1_test_support.h"

#include "window/program_style.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStyleOptionComboBox>
#include <QStyleOptionSlider>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

// Every window test runs in the style the program installs.
class ProgramStyleEnvironment : public ::testing::Environment {
public:
    // Google Test calls this before the first test of the binary, so PrepareApplication has run
    // before any window is built.
    void SetUp() override { PrepareApplication(); }
};

// The environment is registered during static initialisation, before any test runs; Google Test
// takes ownership of it, and the pointer is kept only so that the call happens.
[[maybe_unused]] const auto* const programStyle =
    ::testing::AddGlobalTestEnvironment(new ProgramStyleEnvironment);

} // namespace

OwnSettings::OwnSettings() {
    EXPECT_TRUE(dir_.isValid());
    // Both formats are redirected for the user scope, so a QSettings opened in either format lands
    // in the temporary folder, which QTemporaryDir removes when this object is destroyed.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
}

void LoadedForm::SetUp() {
    form.Load();
    // ASSERT rather than EXPECT, so a window that never becomes active ends the test here instead
    // of receiving input.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

void SwitchLanguage(Language language) {
    SetLanguage(language);
    // Qt posts the change to the application, which posts it on to each window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

QRect ScrollPart(const QScrollBar& bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    // initFrom copies the bar's state, rect, palette and direction, and the fields below copy its
    // range and position, so the style lays the parts out where the bar paints them.
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.state |= QStyle::State_Horizontal;
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.subControls = QStyle::SC_All;
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}

QRect ComboArrow(const QComboBox& combo) {
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    // The arrow's rectangle can depend on whether the box is editable, so that is copied as well.
    option.editable = combo.isEditable();
    option.subControls = QStyle::SC_All;
    return combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow,
                                         &combo);
}

void StepClock::WaitUntil(double t) {
    // step is raised before the lookup, so the keys of at count from 1: the first wait ever made
    // is step 1.
    ++step;
    targets.push_back(t);
    // onStep runs on every wait, before any one-off action for this step.
    if (onStep) onStep();
    if (auto it = at.find(step); it != at.end()) {
        // The action is moved out and erased before it runs, so it fires once, and it may add to
        // at or cause further waits without using a live iterator.
        const std::function<void()> act = std::move(it->second);
        at.erase(it);
        act();
    }
    Form1::DoEvents();
    // The clock only moves forward: a wait for 2.0 when now is 3.5 leaves now at 3.5.
    now = std::max(now, t);
}

void PrintTo(const Seen& s, std::ostream* out) {
    *out << '{' << s.caption.toStdString() << ", bRunning " << s.bRunning << ", CurSample "
         << s.CurSample << ", scroll " << s.scroll << ", Label48 " << s.time.toStdString() << '}';
}

Seen SeenOn(const Form1& form) {
    const Playback& p = form.playback();
    return {form.findChild<QPushButton*>(QStringLiteral("Command2"))->text(), p.bRunning,
            p.CurSample, form.findChild<QScrollBar*>(QStringLiteral("HScroll1"))->value(),
            form.findChild<QLabel*>(QStringLiteral("Label48"))->text()};
}

// Pixels that differ by more than the one level that a kept layer may add at an edge.
int PixelsApart(const QImage& a, const QImage& b) {
    // Different sizes count one more than every pixel of a, so the result exceeds any same-size
    // result: 10×10 gives 101.
    if (a.size() != b.size()) return a.width() * a.height() + 1;
    // Both images are converted so that each scan line is one opaque QRgb per pixel, whatever
    // their own formats.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int apart = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        if (std::equal(p, p + x.width(), q)) continue;
        for (int col = 0; col < x.width(); ++col) {
            // The largest channel gap decides: (10,20,30) against (11,20,30) gives 1 and is not
            // counted; against (10,22,30) it gives 2 and is counted.
            const int d = std::max({std::abs(qRed(p[col]) - qRed(q[col])),
                                    std::abs(qGreen(p[col]) - qGreen(q[col])),
                                    std::abs(qBlue(p[col]) - qBlue(q[col]))});
            if (d > 1) ++apart;
        }
    }
    return apart;
}

QString Fixed2(float value, QChar separator) {
    // The magnitude is written out to sixty decimals, so the third decimal comes from the binary
    // value itself: 2.675f is 2.67499995… and gives 2.67.
    const QString exact = QString::asprintf("%.60f", std::fabs(static_cast<double>(value)));
    const qsizetype dot = exact.indexOf(QLatin1Char('.'));
    // digits holds the integer part and the first two decimals with no dot: 0.995f gives "099".
    QString digits = exact.left(dot) + exact.mid(dot + 1, 2);
    // Add one in the last place by hand: the integer part may have 39 digits.
    if (exact[dot + 3] >= QLatin1Char('5')) {
        qsizetype i = digits.size() - 1;
        while (i >= 0 && digits[i] == QLatin1Char('9'))
            digits[i--] = QLatin1Char('0');
        if (i < 0)
            digits.prepend(QLatin1Char('1'));
        else
            digits[i] = QChar(digits[i].unicode() + 1);
    }
    if (digits.size() < 3) digits = QString(3 - digits.size(), QLatin1Char('0')) + digits;
    // The separator goes back before the last two digits, so "100" becomes 1.00.
    const QString text = digits.left(digits.size() - 2) + separator + digits.right(2);
    // A result made only of zeros, such as for -0.001f, carries no minus.
    const bool zero = digits.count(QLatin1Char('0')) == digits.size();
    return value < 0 && !zero ? QLatin1Char('-') + text : text;
}

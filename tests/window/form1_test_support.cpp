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
#include <cstdlib>
#include <utility>

namespace {

// Every window test runs in the style the program installs.
class ProgramStyleEnvironment : public ::testing::Environment {
public:
    void SetUp() override { PrepareApplication(); }
};

[[maybe_unused]] const auto* const programStyle =
    ::testing::AddGlobalTestEnvironment(new ProgramStyleEnvironment);

} // namespace

OwnSettings::OwnSettings() {
    EXPECT_TRUE(dir_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
}

void LoadedForm::SetUp() {
    form.Load();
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
    option.editable = combo.isEditable();
    option.subControls = QStyle::SC_All;
    return combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow,
                                         &combo);
}

void StepClock::WaitUntil(double t) {
    ++step;
    targets.push_back(t);
    if (onStep) onStep();
    if (auto it = at.find(step); it != at.end()) {
        const std::function<void()> act = std::move(it->second);
        at.erase(it);
        act();
    }
    Form1::DoEvents();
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
    if (a.size() != b.size()) return a.width() * a.height() + 1;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int apart = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        if (std::equal(p, p + x.width(), q)) continue;
        for (int col = 0; col < x.width(); ++col) {
            const int d = std::max({std::abs(qRed(p[col]) - qRed(q[col])),
                                    std::abs(qGreen(p[col]) - qGreen(q[col])),
                                    std::abs(qBlue(p[col]) - qBlue(q[col]))});
            if (d > 1) ++apart;
        }
    }
    return apart;
}

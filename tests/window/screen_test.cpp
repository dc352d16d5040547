// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on a projector's screen of 1920 x 1080, also at twice the density (960 x 540 of
// Qt's pixels): whatever size was remembered, it opens whole on the screen, and what surrounds
// the form (bars, dialogs) grows with it.

#include "form1_test_support.h"

#include "files/settings_file.h"
#include "window/form_scaler.h"
#include "window/main_window.h"
#include "window/scale_host.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QTest>

#include <cmath>
#include <memory>
#include <string>

namespace {

// 0: nothing remembered.
class OnTheScreen : public testing::TestWithParam<double> {
protected:
    // A positive parameter is written under window/zoom in the settings file before the MainWindow
    // is constructed. A parameter of 0 writes nothing. The window is then shown through its host
    // before form().Load(), which shows the form, initialises it and computes the motion.
    void SetUp() override {
        if (GetParam() > 0.0)
            QSettings(SettingsFilePath(QStringLiteral("Pohybovnik"), QStringLiteral("Pohybovnik")),
                      QSettings::IniFormat)
                .setValue(QStringLiteral("window/zoom"), GetParam());
        window = std::make_unique<MainWindow>();
        window->host().ShowRemembered();
        window->form().Load();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // A few rounds of event processing let the layout and resize events queued by showing
        // settle before any test measures geometry.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    Form1& form() { return window->form(); }
    // The zoom the window was asked for: the parameter, or 1.0 when the parameter 0 left nothing
    // written.
    double Remembered() const { return GetParam() > 0.0 ? GetParam() : 1.0; }
    QRect Available() const { return window->screen()->availableGeometry(); }
    // The widget's rectangle in global coordinates (its top-left mapped to global, with its own
    // size), so it can be compared with availableGeometry.
    static QRect OnScreen(const QWidget& w) { return {w.mapToGlobal(QPoint()), w.size()}; }

    OwnSettings settings;
    // Members are initialised before SetUp builds the window, so this holds the application font
    // as it was before any zoom touched it.
    const QFont definedFont = QApplication::font();
    std::unique_ptr<MainWindow> window;
};

TEST_P(OnTheScreen, OpensWholeAtTheLargestZoomItHolds) {
    EXPECT_TRUE(Available().contains(window->frameGeometry()));
    for (const char* name : {"Command1", "Command2", "Command3", "Command4", "HScroll1"}) {
        const QWidget* control = Find<QWidget>(form(), QString::fromLatin1(name));
        EXPECT_TRUE(Available().contains(OnScreen(*control))) << name;
    }
    EXPECT_TRUE(Available().contains(OnScreen(*window->statusBar())));
    // The scale may come out below the remembered zoom but never above it. The 1e-9 only absorbs
    // floating-point rounding.
    EXPECT_LE(form().Scale(), Remembered() + 1e-9);
    if (form().Scale() < Remembered()) {
        // Made smaller: as large as the screen holds.
        const QSize frame = window->frameGeometry().size();
        // When shrunk, the frame must fill the available area in at least one direction, within 3
        // px.
        EXPECT_TRUE(frame.height() >= Available().height() - 3 ||
                    frame.width() >= Available().width() - 3)
            << frame.width() << " x " << frame.height() << " at " << form().Scale();
    }
}

TEST_P(OnTheScreen, SurroundingsGrowWithTheForm) {
    const double zoom = form().Scale();
    // The surroundings follow the form's scale within 5 %, e.g. 1.5 ± 0.075.
    EXPECT_NEAR(SurroundingsZoom(), zoom, 0.05 * zoom);
    const double surroundings = SurroundingsZoom();
    EXPECT_DOUBLE_EQ(window->menuBar()->font().pointSizeF(),
                     definedFont.pointSizeF() * surroundings);
    EXPECT_DOUBLE_EQ(window->statusBar()->font().pointSizeF(),
                     definedFont.pointSizeF() * surroundings);
    const QLabel& status = window->statusLine();
    EXPECT_LE(status.fontMetrics().horizontalAdvance(status.text()), status.width())
        << "the status line whole";
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Pohybovnik"), QStringLiteral("Zpráva"),
                    QMessageBox::Ok, &form());
    EXPECT_DOUBLE_EQ(box.font().pointSizeF(), definedFont.pointSizeF() * surroundings);
    // At the defined size nothing around the form differs.
    if (zoom == 1.0) {
        EXPECT_EQ(QApplication::font(), definedFont);
        // At scale 1 the style's scroll bar extent for HScroll1 must equal the style's default
        // extent.
        EXPECT_EQ(
            window->style()->pixelMetric(QStyle::PM_ScrollBarExtent),
            window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                         Find<QScrollBar>(form(), QStringLiteral("HScroll1"))));
    }
}

TEST_P(OnTheScreen, TheDefinedFontsComeBackWithTheWindowGone) {
    // With the window destroyed, the application font and the surroundings zoom must be back to
    // their defined values.
    window.reset();
    EXPECT_EQ(QApplication::font(), definedFont);
    EXPECT_EQ(SurroundingsZoom(), 1.0);
}

// 0.0 stands for "nothing remembered". The name generator turns 1.5 into lround(150), giving
// "Zoom150", and 0.0 into "Nothing".
INSTANTIATE_TEST_SUITE_P(Remembered, OnTheScreen,
                         testing::Values(0.0, 0.5, 1.0, 1.5, 2.0, 3.0, 4.0),
                         [](const testing::TestParamInfo<double>& row) {
                             return row.param > 0.0
                                        ? "Zoom" + std::to_string(std::lround(row.param * 100))
                                        : std::string("Nothing");
                         });

} // namespace

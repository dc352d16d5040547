// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window at any size: the whole layout zoomed uniformly and back, the pictures and the
// mouse at a zoom, and the host that fits the window to its space, steps it and remembers it.

#include "form1_test_support.h"

#include "files/settings_file.h"
#include "view/view_state.h"
#include "window/picture_box.h"
#include "window/scale_host.h"
#include "window/scaled_rect.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <cmath>
#include <map>
#include <memory>

namespace {

// What the zoom tests compare for one control: its geometry, its font's point size, and its frame
// line width, which is 0 for a control that is not a QFrame.
struct Defined {
    QRect geometry;
    double pointSize;
    int lineWidth;
};

// Every named control of the form as it stands.
std::map<QString, Defined> DefinedControls(const QWidget& form) {
    // Keyed by object name, so a later control with the same name replaces an earlier one in the
    // map.
    std::map<QString, Defined> controls;
    // findChildren searches the whole tree by default, so controls inside frames and pictures are
    // counted too.
    for (const QWidget* w : form.findChildren<QWidget*>()) {
        // Unnamed widgets, Qt's own internal "qt_" children and separate top-level windows are not
        // part of the laid-out form, so they are left out.
        if (w->objectName().isEmpty() || w->objectName().startsWith(QStringLiteral("qt_")) ||
            w->isWindow())
            continue;
        const auto* frame = qobject_cast<const QFrame*>(w);
        controls[w->objectName()] = {w->geometry(), w->font().pointSizeF(),
                                     frame ? frame->lineWidth() : 0};
    }
    return controls;
}

class ZoomedLayout : public LoadedForm, public testing::WithParamInterface<double> {};

// Zooms the whole layout and checks every control against its defined values, then goes back to
// 1.0 and demands exact equality rather than the half-pixel tolerance.
TEST_P(ZoomedLayout, EveryControlKeepsItsProportionsAndComesBackExactly) {
    const double zoom = GetParam();
    const std::map<QString, Defined> defined = DefinedControls(form);
    // A floor on the count keeps the loops below from passing on an empty or nearly empty map.
    ASSERT_GT(defined.size(), 100u);

    form.SetScale(zoom);
    // For example, at 2.37 the form is qRound(1926.81) by qRound(1294.02), which is 1927 by 1294.
    EXPECT_EQ(form.size(), QSize(qRound(813 * zoom), qRound(546 * zoom)));
    const std::map<QString, Defined> zoomed = DefinedControls(form);
    for (const auto& [name, d] : defined) {
        SCOPED_TRACE(name.toStdString());
        const Defined& z = zoomed.at(name);
        const QRect& g = d.geometry;
        // Each edge within half a pixel of the defined edge times the zoom.
        EXPECT_LE(std::abs(z.geometry.left() - g.left() * zoom), 0.5);
        EXPECT_LE(std::abs(z.geometry.top() - g.top() * zoom), 0.5);
        EXPECT_LE(std::abs(z.geometry.left() + z.geometry.width() - (g.left() + g.width()) * zoom),
                  0.5);
        EXPECT_LE(std::abs(z.geometry.top() + z.geometry.height() - (g.top() + g.height()) * zoom),
                  0.5);
        // Point sizes are compared exactly: the font follows the zoom with no rounding.
        EXPECT_DOUBLE_EQ(z.pointSize, d.pointSize * zoom);
        if (name.startsWith(QStringLiteral("Line")) || name.startsWith(QStringLiteral("Shape"))) {
            // Lines and shapes round their width to whole pixels and keep at least one. A width of
            // 1 at 0.5 gives lround(0.5) = 1, and a width of 2 at 0.75 gives lround(1.5) = 2.
            EXPECT_EQ(z.lineWidth, std::max(1L, std::lround(d.lineWidth * zoom)));
        }
    }

    // Back at 1.0, any rounding carried over from the zoomed sizes would show up as an off-by-one
    // in the exact checks below.
    form.SetScale(1.0);
    EXPECT_EQ(form.size(), QSize(813, 546));
    const std::map<QString, Defined> back = DefinedControls(form);
    for (const auto& [name, d] : defined) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(back.at(name).geometry, d.geometry);
        EXPECT_EQ(back.at(name).pointSize, d.pointSize);
        EXPECT_EQ(back.at(name).lineWidth, d.lineWidth);
    }
}

// Measures real rendered text at the defined size and after the zoom. The first label uses the
// form's font and the second has a narrow font of its own.
TEST_P(ZoomedLayout, TextGrowsWithTheZoom) {
    const double zoom = GetParam();
    auto* caption = Get<QLabel>(QStringLiteral("Label18")); // the form's font
    auto* value = Get<QLabel>(QStringLiteral("Label11"));   // a narrow font of its own
    const int captionHeight = QFontMetrics(caption->font()).height();
    const double valueWidth =
        QFontMetricsF(value->font()).horizontalAdvance(QStringLiteral("-999.99"));
    form.SetScale(zoom);
    // Hinting rounds each glyph: a pixel or two either way.
    EXPECT_NEAR(QFontMetrics(caption->font()).height(), captionHeight * zoom, 1.0 + zoom);
    EXPECT_NEAR(QFontMetricsF(value->font()).horizontalAdvance(QStringLiteral("-999.99")),
                valueWidth * zoom, 2.0 + zoom);
    // The zoom must change only the size of the narrow font, never its family.
    EXPECT_EQ(value->font().family(), QStringLiteral("Liberation Sans Narrow"));

    // The tooltip font is read while zoomed and again at 1.0, so the check shows that tooltips
    // follow the zoom as well.
    const QFont help = QToolTip::font();
    form.SetScale(1.0);
    EXPECT_EQ(QToolTip::font().pointSizeF() * zoom, help.pointSizeF());
}

// The time bar's arrows keep their shape at any height the zoom gives the bar.
TEST_P(ZoomedLayout, ScrollBarArrowsGrowWithTheBar) {
    auto* bar = Get<QScrollBar>(QStringLiteral("HScroll1"));
    constexpr QStyle::SubControl arrows[] = {QStyle::SC_ScrollBarSubLine,
                                             QStyle::SC_ScrollBarAddLine};
    // Keyed by the sub-control value, so each arrow is compared with its own defined width.
    std::map<int, int> defined;
    for (const QStyle::SubControl arrow : arrows)
        defined[arrow] = ScrollPart(*bar, arrow).width();
    form.SetScale(GetParam());
    for (const QStyle::SubControl arrow : arrows)
        EXPECT_NEAR(ScrollPart(*bar, arrow).width(), defined[arrow] * GetParam(), 1) << arrow;
}

// An arrow shows in the middle of each button, also where the zoom makes the bar lower.
TEST_P(ZoomedLayout, ScrollBarArrowsAreDrawn) {
    form.SetScale(GetParam());
    auto* bar = Get<QScrollBar>(QStringLiteral("HScroll1"));
    // The grab is in device pixels, so logical positions are multiplied by the device pixel ratio
    // before pixels are read.
    const QImage shown = bar->grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    for (const QStyle::SubControl arrow :
         {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine}) {
        const QRect button = ScrollPart(*bar, arrow);
        // Only the inner half of each button is searched, so the button's border cannot count as
        // an arrow. A 16 by 16 button is searched from 4 to 11 on each axis.
        const QRect middle = button.adjusted(button.width() / 4, button.height() / 4,
                                             -button.width() / 4, -button.height() / 4);
        int dark = 0;
        for (int y = middle.top(); y <= middle.bottom(); ++y)
            for (int x = middle.left(); x <= middle.right(); ++x)
                dark += qGray(shown.pixel(static_cast<int>(x * ratio),
                                          static_cast<int>(y * ratio))) < 100;
        EXPECT_GT(dark, 0) << arrow;
    }
}

// After a zoom, each picture's backing image must match its new device-pixel size, while its outer
// width stays at the defined width times 15 whatever the zoom.
TEST_P(ZoomedLayout, PicturesAreDrawnAfreshAtTheirNewSize) {
    const double zoom = GetParam();
    form.SetScale(zoom);
    for (const char* name : {"Picture1", "Picture2", "Picture3"}) {
        SCOPED_TRACE(name);
        auto* picture = Get<PictureBox>(QString::fromLatin1(name));
        const QImage image = picture->BackingImage();
        EXPECT_EQ(image.size(), picture->size() * picture->devicePixelRatioF());
        EXPECT_EQ(picture->OuterWidth(), picture->DefinedGeometry().width() * 15.0f);
    }
}

// Two windows side by side, one at the defined size and one zoomed, driven alike.
class ZoomedInput : public ZoomedLayout {
protected:
    void SetUp() override {
        // This sets up form at the defined size. The second window is then loaded and zoomed, and
        // it must be exposed before any event is sent to it.
        LoadedForm::SetUp();
        zoomed.Load();
        zoomed.SetScale(GetParam());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&zoomed));
    }
    PictureBox* Picture(Form1& f, const char* name) {
        return Find<PictureBox>(f, QString::fromLatin1(name));
    }
    // Whether every place the tests point at, all multiples of four, has a pixel at the zoom.
    bool Exact() const { return GetParam() * 4 == std::floor(GetParam() * 4); }
    QPoint Zoomed(QPoint p) const {
        return {ScaledCoordinate(p.x(), GetParam()), ScaledCoordinate(p.y(), GetParam())};
    }
    // Straight to the box: the window system would make a double-click of two presses at
    // the same place on the screen, one on each window.
    static void Send(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button,
                     Qt::MouseButtons held) {
        // The global position is derived from the same local point, so handlers that read either
        // one see a consistent place.
        QMouseEvent e(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }
    void Drag(Form1& f, QPoint from, QPoint to, Qt::MouseButton button) {
        PictureBox* picture = Picture(f, "Picture1");
        // One press, a single move with the button still held, and a release at the end point.
        Send(picture, QEvent::MouseButtonPress, from, button, button);
        Send(picture, QEvent::MouseMove, to, Qt::NoButton, button);
        Send(picture, QEvent::MouseButtonRelease, to, button, Qt::NoButton);
    }
    void DoubleClick(Form1& f, QPoint at) {
        PictureBox* picture = Picture(f, "Picture1");
        // A click, then a double-click event, then a release, all at the same point of the view.
        QTest::mouseClick(picture, Qt::LeftButton, {}, at);
        QTest::mouseDClick(picture, Qt::LeftButton, {}, at);
        QTest::mouseRelease(picture, Qt::LeftButton, {}, at);
    }

    Form1 zoomed;
};

TEST_P(ZoomedInput, DragsTurnZoomAndPanTheViewAsAtTheDefinedSize) {
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(static_cast<int>(button));
        Drag(form, {100, 300}, {140, 280}, button);
        Drag(zoomed, Zoomed({100, 300}), Zoomed({140, 280}), button);
        const view::ViewState& a = form.viewState();
        const view::ViewState& b = zoomed.viewState();
        // A zoom that puts the pointer between two pixels moves it by up to half of one.
        const double pixel = Exact() ? 1e-5 : 4e-3;
        EXPECT_NEAR(b.ViewPhi, a.ViewPhi, pixel);
        EXPECT_NEAR(b.ViewTheta, a.ViewTheta, pixel);
        EXPECT_NEAR(b.ViewScale, a.ViewScale, pixel * a.ViewScale);
        EXPECT_NEAR(b.ViewOffX, a.ViewOffX, pixel * 50);
        EXPECT_NEAR(b.ViewOffY, a.ViewOffY, pixel * 50);
    }
}

TEST_P(ZoomedInput, GraphReadOutShowsTheSameValues) {
    for (const char* name : {"Picture2", "Picture3"}) {
        PictureBox* picture = Picture(form, name);
        // Where the zoomed pointer cannot stand on the same place, up to half a pixel off.
        const double pixelX = Exact() ? 0.0 : std::abs(picture->ScaleWidth()) / picture->width();
        const double pixelY = Exact() ? 0.0 : std::abs(picture->ScaleHeight()) / picture->height();
        // Every point is a multiple of four, so at the exact zooms the zoomed pointer lands on the
        // very same graph position.
        for (QPoint at : {QPoint(0, 0), QPoint(140, 64), QPoint(284, 132)}) {
            SCOPED_TRACE(testing::Message() << name << " at " << at.x() << ", " << at.y());
            Send(picture, QEvent::MouseMove, at, Qt::NoButton, {});
            Send(Picture(zoomed, name), QEvent::MouseMove, Zoomed(at), Qt::NoButton, {});
            // Label22 is paired with the horizontal pixel and Label23 with the vertical one.
            for (const auto& [label, pixel] : {std::pair{"Label22", pixelX}, {"Label23", pixelY}}) {
                const QString shown = Find<QLabel>(form, QString::fromLatin1(label))->text();
                const QString zoomedShown =
                    Find<QLabel>(zoomed, QString::fromLatin1(label))->text();
                // At exact zooms the shown text must match character for character. Otherwise the
                // values are parsed and compared numerically.
                if (Exact())
                    EXPECT_EQ(zoomedShown, shown);
                else
                    EXPECT_NEAR(zoomedShown.toDouble(), shown.toDouble(), pixel);
            }
        }
    }
}

TEST_P(ZoomedInput, DoubleClickWidensOverTheSameControls) {
    // For each listed control, whether the widget found at its centre is the view, that is,
    // whether the widened view now covers it.
    const auto topmost = [](Form1& f) {
        std::map<QString, bool> covered;
        PictureBox* picture = Find<PictureBox>(f, QStringLiteral("Picture1"));
        for (const char* name :
             {"Check5", "Check14", "Label11", "Text4", "Command4", "Picture2", "Label45",
              "Picture3", "Command1", "HScroll1", "Command2", "Option9", "Command3"}) {
            QWidget* control = Find<QWidget>(f, QString::fromLatin1(name));
            covered[QString::fromLatin1(name)] =
                f.childAt(control->mapTo(&f, control->rect().center())) == picture;
        }
        return covered;
    };
    DoubleClick(form, {100, 300});
    DoubleClick(zoomed, Zoomed({100, 300}));
    PictureBox* wide = Picture(zoomed, "Picture1");
    // Both windows must have toggled the wide view the same way before their geometry is compared.
    ASSERT_EQ(zoomed.viewState().bWideView, form.viewState().bWideView);
    // The zoomed window's defined wide geometry must equal what the unzoomed window shows, and its
    // actual geometry must be that scaled by the zoom.
    EXPECT_EQ(wide->DefinedGeometry(), Picture(form, "Picture1")->geometry());
    EXPECT_EQ(wide->geometry(), ScaledRect(wide->DefinedGeometry(), GetParam()));
    EXPECT_EQ(topmost(zoomed), topmost(form));

    // Zoomed while wide, and back: the wide view keeps its width at every size.
    zoomed.SetScale(1.0);
    // Returning to 1.0 while still wide must give exactly the unzoomed wide geometry.
    EXPECT_EQ(wide->geometry(), Picture(form, "Picture1")->geometry());
}

// Zooms both below and above 1, with 2.37 as one where four times the zoom is not whole.
INSTANTIATE_TEST_SUITE_P(Zoom, ZoomedLayout, testing::Values(0.5, 0.75, 1.25, 1.5, 2.0, 2.37, 4.0));
INSTANTIATE_TEST_SUITE_P(Zoom, ZoomedInput, testing::Values(0.75, 1.5, 2.0, 2.37));

// ---- The host -------------------------------------------------------------------------------

struct Stepping {
    // The zoom to step from, and the steps expected above and below it.
    double from;
    double above;
    double below;
};

class ZoomSteps : public testing::TestWithParam<Stepping> {};

TEST_P(ZoomSteps, GoToTheNextStepEitherWay) {
    const Stepping& c = GetParam();
    EXPECT_DOUBLE_EQ(ScaleHost::StepAbove(c.from), c.above);
    EXPECT_DOUBLE_EQ(ScaleHost::StepBelow(c.from), c.below);
}

// The steps read from these cases include 0.5, 0.67, 0.9, 1.1, 1.25, 1.5, 1.75, 2.0, 3.0 and 4.0.
// A zoom already on a step moves to the next one, 1.3 moves to 1.5 or 1.25, and at either end the
// zoom stays put: 0.5 stays down, 4.0 and 5.0 stay up, and 0.3 stays down.
INSTANTIATE_TEST_SUITE_P(Host, ZoomSteps,
                         testing::Values(Stepping{1.0, 1.1, 0.9}, Stepping{1.3, 1.5, 1.25},
                                         Stepping{1.978, 2.0, 1.75}, Stepping{0.5, 0.67, 0.5},
                                         Stepping{0.3, 0.5, 0.3}, Stepping{4.0, 4.0, 3.0},
                                         Stepping{5.0, 5.0, 4.0}));

struct Fitting {
    QSize area;
    double zoom;
};

class FittingZooms : public testing::TestWithParam<Fitting> {};

// The largest zoom that fits the area in both directions, snapped to a step when it lies very near
// one.
TEST_P(FittingZooms, TakeTheLargestThatFitsAndSnapToANearStep) {
    const Fitting& c = GetParam();
    EXPECT_NEAR(ScaleHost::FittingZoom(c.area, {813, 546}), c.zoom, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Host, FittingZooms,
                         testing::Values(Fitting{{813, 546}, 1.0}, Fitting{{1017, 683}, 1.25},
                                         Fitting{{1018, 700}, 1.25},
                                         Fitting{{1020, 700}, 1020.0 / 813},
                                         Fitting{{1920, 1080}, 1080.0 / 546},
                                         Fitting{{3840, 2160}, 2160.0 / 546},
                                         Fitting{{2000, 546}, 1.0},
                                         Fitting{{400, 300}, 400.0 / 813}, Fitting{{0, 546}, 0.0}));

class Host : public testing::Test {
protected:
    void SetUp() override {
        // Settings of both formats are redirected to a temporary directory, so each test starts
        // with nothing remembered and leaves nothing behind.
        ASSERT_TRUE(settingsDir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
        Make();
    }
    void Make() {
        // The old host goes first; the new form then replaces the pointer to the old host's form.
        host.reset();
        form = new Form1;
        host = std::make_unique<ScaleHost>(*form);
        // The remembered size is shown before the form is loaded.
        host->ShowRemembered();
        form->Load();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
        Settle();
    }
    // The window at rest after a change the window system carries out.
    void Settle() {
        // Several passes, so events posted while earlier ones are handled, such as a relayout
        // after a resize, are handled too.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    void Trigger(QAction* action) {
        action->trigger();
        Settle();
    }
    PictureBox* View() { return Find<PictureBox>(*form, QStringLiteral("Picture1")); }

    QTemporaryDir settingsDir;
    Form1* form = nullptr; // the host's
    std::unique_ptr<ScaleHost> host;
};

// The offscreen screen, 800 x 600, is a little narrower than the defined size.
TEST_F(Host, StartsAtTheDefinedSizeOrAsLargeAsTheScreenHolds) {
    const QRect screen = host->screen()->availableGeometry();
    ASSERT_LT(screen.width(), 813);
    // The frame is subtracted so that the whole decorated window, not just its inside, fits in the
    // screen's available area.
    const QSize frame = host->frameGeometry().size() - host->size();
    EXPECT_DOUBLE_EQ(form->Scale(), ScaleHost::FittingZoom(screen.size() - frame, {813, 546}));
    EXPECT_TRUE(screen.contains(host->frameGeometry()));
}

TEST_F(Host, FitsAndCentresTheFormInItsSpace) {
    // The zoom is 1080/546, about 1.978. The form is qRound(1608.13) = 1608 wide, and it is
    // centred at x = (1920 - 1608) / 2 = 156.
    host->resize(1920, 1080);
    Settle();
    const double zoom = 1080.0 / 546;
    EXPECT_DOUBLE_EQ(form->Scale(), zoom);
    EXPECT_EQ(form->size(), QSize(qRound(813 * zoom), 1080));
    EXPECT_EQ(form->pos(), QPoint((1920 - form->width()) / 2, 0));
    EXPECT_EQ(View()->BackingImage().size(), View()->size() * View()->devicePixelRatioF());
}

TEST_F(Host, ActionsCarryTheirShortcuts) {
    EXPECT_EQ(host->FullScreenAction()->shortcut(), QKeySequence(Qt::Key_F11));
    EXPECT_TRUE(host->FullScreenAction()->isCheckable());
    // Zoom in answers to both Ctrl+Plus and Ctrl+Equal.
    EXPECT_TRUE(host->ZoomInAction()->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Plus)));
    EXPECT_TRUE(host->ZoomInAction()->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Equal)));
    EXPECT_EQ(host->ZoomOutAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
    EXPECT_EQ(host->ActualSizeAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
}

TEST_F(Host, StepsTheWindowDownAndUpToWhatTheScreenHolds) {
    host->resize(ScaledRect({0, 0, 813, 546}, 1.5).size());
    Settle();
    ASSERT_DOUBLE_EQ(form->Scale(), 1.5);
    Trigger(host->ZoomOutAction());
    EXPECT_DOUBLE_EQ(form->Scale(), 1.25);
    // The host follows the zoom, here to 1017 by 683.
    EXPECT_EQ(host->size(), QSize(1017, 683));
    Trigger(host->ActualSizeAction());
    EXPECT_DOUBLE_EQ(form->Scale(), 1.0);
    EXPECT_EQ(host->size(), QSize(813, 546));
    // Down through each step to 0.5, and a further step leaves it at 0.5.
    for (double below : {0.9, 0.75, 0.67, 0.5, 0.5}) {
        Trigger(host->ZoomOutAction());
        EXPECT_DOUBLE_EQ(form->Scale(), below);
    }
    // The offscreen screen is 800 x 600: the defined size is as large as it goes.
    const QSize screen = host->screen()->availableGeometry().size();
    ASSERT_LT(screen.width(), 813 * 1.1);
    // Back up one step at a time. The last press leaves 1.0, because 1.1 would be wider than the
    // screen.
    for (double above : {0.67, 0.75, 0.9, 1.0, 1.0}) {
        Trigger(host->ZoomInAction());
        EXPECT_DOUBLE_EQ(form->Scale(), above);
    }
}

TEST_F(Host, KeysReachTheActions) {
    // The keys go to the view inside the form and must still reach the host's actions.
    QTest::keyClick(View(), Qt::Key_Minus, Qt::ControlModifier);
    Settle();
    EXPECT_DOUBLE_EQ(form->Scale(), 0.9);
    QTest::keyClick(View(), Qt::Key_0, Qt::ControlModifier);
    Settle();
    EXPECT_DOUBLE_EQ(form->Scale(), 1.0);
    QTest::keyClick(View(), Qt::Key_F11);
    Settle();
    EXPECT_TRUE(host->isFullScreen());
    EXPECT_TRUE(host->FullScreenAction()->isChecked());
}

TEST_F(Host, FullScreenFillsTheScreenAndComesBack) {
    const QSize normal = host->size();
    const double normalZoom = form->Scale();
    Trigger(host->FullScreenAction());
    ASSERT_TRUE(host->isFullScreen());
    // Full screen uses the whole screen geometry, not the available area, and no frame is
    // subtracted.
    const QSize screen = host->screen()->geometry().size();
    EXPECT_EQ(host->size(), screen);
    EXPECT_DOUBLE_EQ(form->Scale(), ScaleHost::FittingZoom(screen, {813, 546}));
    Trigger(host->FullScreenAction());
    EXPECT_FALSE(host->isFullScreen());
    EXPECT_FALSE(host->FullScreenAction()->isChecked());
    EXPECT_EQ(host->size(), normal);
    EXPECT_DOUBLE_EQ(form->Scale(), normalZoom);
}

TEST_F(Host, SizeAndFullScreenAreRememberedForTheNextRun) {
    // Two steps down land on 0.75, a zoom the fresh host would not choose by itself on this
    // screen.
    Trigger(host->ZoomOutAction());
    Trigger(host->ZoomOutAction());
    ASSERT_DOUBLE_EQ(form->Scale(), 0.75);
    Make();
    EXPECT_DOUBLE_EQ(form->Scale(), 0.75);
    EXPECT_FALSE(host->isFullScreen());

    Trigger(host->FullScreenAction());
    Make();
    // Full screen comes into effect a little later, so the window gets one more settling pass.
    Settle();
    EXPECT_TRUE(host->isFullScreen());
    EXPECT_TRUE(host->FullScreenAction()->isChecked());
    // Out of full screen it comes back to the size it had before.
    Trigger(host->FullScreenAction());
    EXPECT_DOUBLE_EQ(form->Scale(), 0.75);
}

TEST_F(Host, AFreeResizeIsRememberedOnceItSettles) {
    host->resize(700, 480);
    Settle();
    const double zoom = form->Scale();
    // 700/813 is about 0.861 and 480/546 about 0.879. The width rules, and the result is too far
    // from any step to snap.
    ASSERT_DOUBLE_EQ(zoom, 700.0 / 813);
    // Waits until the free resize has settled before the host is rebuilt.
    QTest::qWait(400);
    Make();
    EXPECT_DOUBLE_EQ(form->Scale(), zoom);
}

TEST_F(Host, ARememberedSizeLargerThanTheScreenShrinksToFit) {
    // Writes a remembered zoom of 3.0 straight into the settings file, far more than this screen
    // holds.
    QSettings(SettingsFilePath(QStringLiteral("Pohybovnik"), QStringLiteral("Pohybovnik")),
              QSettings::IniFormat)
        .setValue(QStringLiteral("window/zoom"), 3.0);
    Make();
    // The offscreen screen is 800 x 600: below the defined size.
    const QSize frame = host->frameGeometry().size() - host->size();
    EXPECT_DOUBLE_EQ(
        form->Scale(),
        ScaleHost::FittingZoom(host->screen()->availableGeometry().size() - frame, {813, 546}));
}

} // namespace

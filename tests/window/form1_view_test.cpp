// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The spatial view driven through the window as the user drives it: drags with the three
// buttons, the presets, the double-click and the display check boxes.

#include "form1_test_support.h"

#include "model/flag.h"
#include "view/display_flags.h"
#include "view/view_state.h"
#include "window/picture_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QRadioButton>
#include <QTest>
#include <QWheelEvent>

#include <cstdint>
#include <ostream>
#include <string>

namespace {

// Short names for the int16_t flag values that the view state holds.
constexpr int16_t Off = model::FlagOff;
constexpr int16_t On = model::FlagOn;

// The five values a user can change in the view, compared exactly, because presets and resets are
// expected to restore them bit for bit.
struct ViewValues {
    float phi, theta, scale, offX, offY;
    bool operator==(const ViewValues&) const = default;
};

void PrintTo(const ViewValues& v, std::ostream* out) {
    *out << "phi " << v.phi << " theta " << v.theta << " scale " << v.scale << " off (" << v.offX
         << ", " << v.offY << ")";
}

ViewValues Values(const view::ViewState& v) {
    return {v.ViewPhi, v.ViewTheta, v.ViewScale, v.ViewOffX, v.ViewOffY};
}

struct UserPoint {
    float x, y;
};

// The mark drawn in ToggleRedrawsTheViewFromScratch is found by its pure red pixels. The untouched
// view has none, since the test's last image must equal its first.
bool HasPureRed(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(255, 0, 0)) return true;
    return false;
}

class ViewWiring : public LoadedForm {
protected:
    PictureBox* Picture() { return Get<PictureBox>("Picture1"); }
    const view::ViewState& State() const { return form.viewState(); }

    // Where the box reports a pointer at this pixel, in its user units.
    UserPoint UserAt(QPoint pixel) {
        // The conversion uses the box's own mapping, so the expected values below are in the same
        // units the mouse handlers receive.
        const view::Point2D u = Picture()->Mapping().fromPixel(pixel.x(), pixel.y());
        return {static_cast<float>(u.x), static_cast<float>(u.y)};
    }

    void Press(Qt::MouseButton button, QPoint at) { QTest::mousePress(Picture(), button, {}, at); }
    void MoveTo(QPoint at) { QTest::mouseMove(Picture(), at); }
    void Release(Qt::MouseButton button, QPoint at) {
        QTest::mouseRelease(Picture(), button, {}, at);
    }
    // A full click comes first, so the double-click follows a complete click as from a real mouse,
    // and the closing release leaves no button held for the next press.
    void DoubleClick(QPoint at) {
        QTest::mouseClick(Picture(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(Picture(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(Picture(), Qt::LeftButton, {}, at);
    }
    // With no position given, QTest clicks the control's centre.
    void Click(const QString& name) { QTest::mouseClick(Get(name), Qt::LeftButton); }

    // A deep copy, so later drawing into the box does not alter an image kept for comparison.
    QImage ViewImage() { return Picture()->BackingImage().copy(); }

    // The pixel where the world origin is drawn.
    QPoint OriginPixel() {
        // The world origin is projected with the current view state and then mapped to pixels
        // through the box; the fractions are truncated.
        const view::ViewPoint o = view::Project3D(State(), 0, 0, 0);
        const view::Point2D p = Picture()->Mapping().toPixel(o.u, o.w);
        return {static_cast<int>(p.x), static_cast<int>(p.y)};
    }

    // Whether anything but white lies within a few pixels of a point (in logical pixels).
    static bool DrawnNear(const QImage& image, QPoint at) {
        // The image is in device pixels on high-density screens, so each logical offset of the 9×9
        // square is scaled by the ratio.
        const qreal ratio = image.devicePixelRatio();
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx) {
                const QPoint p(static_cast<int>((at.x() + dx) * ratio),
                               static_cast<int>((at.y() + dy) * ratio));
                // valid() keeps points near an edge from reading outside the image.
                if (image.valid(p) && image.pixel(p) != qRgb(255, 255, 255)) return true;
            }
        return false;
    }
};

TEST_F(ViewWiring, MouseDownClearsThePresetAndThePresetCanBeChosenAgain) {
    const QPoint start(100, 300);
    struct PresetButton {
        const char* name;
        float phi, theta;
    };
    // The presets are compared exactly, so the float value of π/2 is written out.
    const float halfPi = 1.5707964f;
    for (const PresetButton& preset :
         {PresetButton{"Option8", 0, 0}, PresetButton{"Option9", 0, halfPi},
          PresetButton{"Option10", halfPi, halfPi}}) {
        SCOPED_TRACE(preset.name);
        const QString name = QString::fromLatin1(preset.name);
        auto* button = Get<QRadioButton>(name);
        const QImage before = ViewImage();
        Click(name);
        ASSERT_TRUE(button->isChecked());
        EXPECT_EQ(State().ViewPhi, preset.phi);
        EXPECT_EQ(State().ViewTheta, preset.theta);
        EXPECT_TRUE(ViewImage() != before) << "the preset redraws";

        const ViewValues chosen = Values(State());
        Press(Qt::LeftButton, start);
        for (const char* other : {"Option8", "Option9", "Option10"})
            EXPECT_FALSE(Get<QRadioButton>(QString::fromLatin1(other))->isChecked()) << other;
        // Only a press has happened, so the presets are cleared while every view value stays as
        // the preset set it.
        EXPECT_EQ(Values(State()), chosen) << "a press alone changes no view";
        MoveTo(start + QPoint(20, 20));
        Release(Qt::LeftButton, start + QPoint(20, 20));
        // The drag must move the view, or clicking the preset again below would prove nothing.
        ASSERT_NE(Values(State()), chosen);

        // The press has unchecked the button, so this click chooses the preset anew and puts back
        // exactly the angles it set before.
        Click(name);
        EXPECT_TRUE(button->isChecked());
        EXPECT_EQ(Values(State()), chosen);
    }
}

TEST_F(ViewWiring, HoveringChangesNothing) {
    const ViewValues start = Values(State());
    MoveTo({50, 50});
    MoveTo({200, 400});
    EXPECT_EQ(Values(State()), start);
}

TEST_F(ViewWiring, LeftDragTurnsOneRadianPerFortyViewUnits) {
    const float phi0 = State().ViewPhi;
    const float theta0 = State().ViewTheta;
    const QPoint from(100, 300);
    const UserPoint u0 = UserAt(from);
    Press(Qt::LeftButton, from);
    EXPECT_EQ(State().bRotating, On);
    // Each position is checked against the press point, not the previous move: 40 user units to
    // the right lower phi by exactly one radian from phi0.
    for (const QPoint to : {QPoint(130, 260), QPoint(60, 350), QPoint(250, 20)}) {
        MoveTo(to);
        const UserPoint u = UserAt(to);
        EXPECT_FLOAT_EQ(State().ViewTheta,
                        static_cast<float>(theta0 + (static_cast<double>(u.y) - u0.y) / 40.0));
        EXPECT_FLOAT_EQ(State().ViewPhi,
                        static_cast<float>(phi0 - (static_cast<double>(u.x) - u0.x) / 40.0));
    }
    // An upward move raises theta, so user y grows upward.
    MoveTo({130, 260}); // right and up
    EXPECT_LT(State().ViewPhi, phi0);
    EXPECT_GT(State().ViewTheta, theta0);
    // Turning leaves the scale and the offset as they were.
    EXPECT_EQ(State().ViewScale, 10.0f);
    EXPECT_EQ(State().ViewOffX, 0.0f);
    Release(Qt::LeftButton, {130, 260});
    EXPECT_EQ(State().bRotating, Off);
    // The angles reached on release become the base for the next drag.
    EXPECT_EQ(State().ViewPhi0, State().ViewPhi);
    EXPECT_EQ(State().ViewTheta0, State().ViewTheta);
}

TEST_F(ViewWiring, RightDragZoomsAndStopsAtTheLastPositiveScale) {
    const float dragX = State().DragX;
    const QPoint from(150, 300);
    const UserPoint u0 = UserAt(from);
    const auto scaleAt = [&](int y) {
        // The scale follows 10 plus the user-unit rise from the press point.
        return static_cast<float>(10.0 + UserAt({150, y}).y - u0.y);
    };
    Press(Qt::RightButton, from);
    EXPECT_EQ(State().bZooming, On);
    MoveTo({150, 280}); // up: larger
    EXPECT_FLOAT_EQ(State().ViewScale, scaleAt(280));
    EXPECT_GT(State().ViewScale, 10.0f);
    MoveTo({150, 320});
    EXPECT_FLOAT_EQ(State().ViewScale, scaleAt(320));
    ASSERT_GT(scaleAt(320), 0.0f);
    const float lastPositive = State().ViewScale;
    // At 340 the formula gives zero or less, so the move is refused and the scale keeps its value
    // from 320.
    MoveTo({150, 340}); // more than 10 view units below the start
    ASSERT_LE(scaleAt(340), 0.0f);
    EXPECT_EQ(State().ViewScale, lastPositive);
    // The formula is still measured from the press point, so a move back above it is followed
    // again.
    MoveTo({150, 290});
    EXPECT_FLOAT_EQ(State().ViewScale, scaleAt(290));
    Release(Qt::RightButton, {150, 290});
    EXPECT_EQ(State().ViewScale0, State().ViewScale);
    // Zooming does not touch DragX.
    EXPECT_EQ(State().DragX, dragX);
    EXPECT_EQ(State().bZooming, Off);
}

TEST_F(ViewWiring, MiddleDragMovesTheOriginWithThePointer) {
    const QPoint from(120, 200);
    const QPoint to(180, 330);
    Press(Qt::MiddleButton, from);
    EXPECT_EQ(State().bPanning, On);
    MoveTo(to);
    const UserPoint u0 = UserAt(from);
    const UserPoint u1 = UserAt(to);
    EXPECT_FLOAT_EQ(State().ViewOffX, u1.x - u0.x);
    EXPECT_FLOAT_EQ(State().ViewOffY, u1.y - u0.y);
    const view::ViewPoint origin = view::Project3D(State(), 0, 0, 0);
    // The projected origin equals the offset, so a middle drag carries the origin with the
    // pointer.
    EXPECT_FLOAT_EQ(origin.u, u1.x - u0.x);
    EXPECT_FLOAT_EQ(origin.w, u1.y - u0.y);
    Release(Qt::MiddleButton, to);
    EXPECT_EQ(State().ViewOffX0, State().ViewOffX);
    EXPECT_EQ(State().ViewOffY0, State().ViewOffY);
}

TEST_F(ViewWiring, DragRedrawsTheView) {
    const QImage before = ViewImage();
    Press(Qt::LeftButton, {100, 300});
    MoveTo({140, 300});
    EXPECT_TRUE(ViewImage() != before);
    Release(Qt::LeftButton, {140, 300});
}

TEST_F(ViewWiring, DoubleClickWidensOverTheControlsAndASecondRestoresExactly) {
    PictureBox* picture = Picture();
    const QRect narrow = picture->geometry();
    const float left = picture->ScaleLeft();
    const float top = picture->ScaleTop();
    const float width = picture->ScaleWidth();
    const float height = picture->ScaleHeight();
    const ViewValues view = Values(State());
    // childAt at the centre of each control shows which widget lies on top there once the picture
    // has widened.
    const auto topmostAt = [this](const char* name) {
        QWidget* control = Get(QString::fromLatin1(name));
        return form.childAt(control->mapTo(&form, control->rect().center()));
    };
    const char* covered[] = {"Check5",   "Check14",  "Label11", "Text4",
                             "Command4", "Picture2", "Label45", "Picture3"};
    const char* bottomRow[] = {"Command1", "HScroll1", "Command2", "Option9", "Command3"};

    const QImage narrowImage = ViewImage();
    const QPoint narrowOrigin = OriginPixel();
    DoubleClick({100, 300});
    EXPECT_EQ(State().bWideView, On);
    // Only the width changes, to 805 pixels; 805 × 15 gives the 12075 twips checked next.
    EXPECT_EQ(picture->geometry(), QRect(narrow.topLeft(), QSize(805, narrow.height())));
    EXPECT_EQ(picture->OuterWidth(), 12075.0f);
    EXPECT_NEAR(picture->ScaleWidth(), 253.05, 0.005);
    // ScaleLeft is about minus half of ScaleWidth, 253.05 / 2, so user x 0 lies in the middle of
    // the wide picture.
    EXPECT_NEAR(picture->ScaleLeft(), -126.52, 0.005);
    EXPECT_EQ(picture->ScaleTop(), top);
    EXPECT_EQ(picture->ScaleHeight(), height);
    // Widening keeps every view value.
    EXPECT_EQ(Values(State()), view);
    for (const char* name : covered)
        EXPECT_EQ(topmostAt(name), picture) << name;
    for (const char* name : bottomRow)
        EXPECT_NE(topmostAt(name), picture) << name;
    // Redrawn at the new width: the picture stays centred across the surface.
    const QImage wideImage = ViewImage();
    EXPECT_EQ(wideImage.width(), qRound(805 * wideImage.devicePixelRatio()));
    // The redrawn origin sits more than 200 pixels further right, and the old spot is now blank.
    EXPECT_GT(OriginPixel().x(), narrowOrigin.x() + 200);
    EXPECT_TRUE(DrawnNear(wideImage, OriginPixel()));
    EXPECT_FALSE(DrawnNear(wideImage, narrowOrigin));

    DoubleClick({100, 300});
    EXPECT_EQ(State().bWideView, Off);
    EXPECT_EQ(picture->geometry(), narrow);
    EXPECT_EQ(picture->ScaleLeft(), left);
    EXPECT_EQ(picture->ScaleTop(), top);
    EXPECT_EQ(picture->ScaleWidth(), width);
    EXPECT_EQ(picture->ScaleHeight(), height);
    EXPECT_EQ(Values(State()), view);
    // The second double-click brings back the narrow picture pixel for pixel.
    EXPECT_TRUE(ViewImage() == narrowImage);
    for (const char* name : covered)
        EXPECT_NE(topmostAt(name), picture) << name;
}

TEST_F(ViewWiring, WideViewMapsThePointerInItsOwnUnits) {
    DoubleClick({100, 300});
    ASSERT_EQ(State().bWideView, On);
    // A pan across the whole wide picture follows the pointer in the wide view's units.
    Press(Qt::MiddleButton, {10, 300});
    MoveTo({790, 300});
    // The pointer travels 780 of the 805 pixels, and each pixel spans 253.045 / 805 user units, so
    // the offset is about 245.19.
    EXPECT_NEAR(State().ViewOffX, 780.0 / 805.0 * 253.045, 0.01);
    Release(Qt::MiddleButton, {790, 300});
}

struct DisplayBox {
    const char* name;
    // A pointer to a member picks the box's own flag in DisplayFlags, so one table drives every
    // test of the suite.
    int16_t view::DisplayFlags::*flag;
    bool startsOn;
};

void PrintTo(const DisplayBox& c, std::ostream* out) {
    *out << c.name;
}

// startsOn gives each box's state at start-up.
const DisplayBox DisplayBoxes[] = {
    {"Check5", &view::DisplayFlags::bShowR, false},
    {"Check1", &view::DisplayFlags::bShowV, false},
    {"Check3", &view::DisplayFlags::bShowA, false},
    {"Check6", &view::DisplayFlags::bShowTau, false},
    {"Check2", &view::DisplayFlags::bShowN, false},
    {"Check7", &view::DisplayFlags::bShowNi, false},
    {"Check15", &view::DisplayFlags::bShowAt, false},
    {"Check16", &view::DisplayFlags::bShowAn, false},
    {"Check4", &view::DisplayFlags::bShowTrajectory, true},
    {"Check12", &view::DisplayFlags::bShowComponents, false},
    {"Check13", &view::DisplayFlags::bShowLabels, true},
    {"Check14", &view::DisplayFlags::bShowGuides, false},
    {"Check17", &view::DisplayFlags::bShowCircle, false},
};

class DisplayOptionBox : public ViewWiring, public testing::WithParamInterface<DisplayBox> {};

TEST_P(DisplayOptionBox, BoxStartsAsItsFlagAndTogglesIt) {
    const DisplayBox& box = GetParam();
    auto* check = Get<QCheckBox>(QString::fromLatin1(box.name));
    const view::DisplayFlags start = form.displayFlags();
    EXPECT_EQ(check->isChecked(), box.startsOn);
    EXPECT_EQ(start.*box.flag, box.startsOn ? On : Off);

    Click(QString::fromLatin1(box.name));
    EXPECT_EQ(check->isChecked(), !box.startsOn);
    view::DisplayFlags expected = start;
    expected.*box.flag = box.startsOn ? Off : On;
    // Every flag is compared, so a click is shown to toggle its own flag and no other.
    for (const DisplayBox& each : DisplayBoxes)
        EXPECT_EQ(form.displayFlags().*each.flag, expected.*each.flag) << each.name;

    // The second click puts every flag back as it was at start.
    Click(QString::fromLatin1(box.name));
    for (const DisplayBox& each : DisplayBoxes)
        EXPECT_EQ(form.displayFlags().*each.flag, start.*each.flag) << each.name;
}

// A mark left on the view is gone after a toggle, whatever the box shows; toggled back,
// the view is as it was, pixel for pixel. The graphs are not touched.
TEST_P(DisplayOptionBox, ToggleRedrawsTheViewFromScratch) {
    const QString name = QString::fromLatin1(GetParam().name);
    PictureBox* picture = Picture();
    const QImage start = ViewImage();
    const QImage graph1 = Get<PictureBox>("Picture2")->BackingImage().copy();
    const QImage graph2 = Get<PictureBox>("Picture3")->BackingImage().copy();

    picture->SetPenWidth(3);
    picture->SetPenStyle(view::PenSolid);
    // The line is drawn straight into the view's backing image at user y 0 across the full width,
    // so only a redraw from scratch removes it.
    picture->Line(picture->ScaleLeft(), 0.0f, picture->ScaleLeft() + picture->ScaleWidth(), 0.0f,
                  12);
    // If no mark is found, the checks after the toggles would prove nothing.
    ASSERT_TRUE(HasPureRed(ViewImage()));

    Click(name);
    EXPECT_FALSE(HasPureRed(ViewImage()));
    Click(name);
    EXPECT_FALSE(HasPureRed(ViewImage()));
    // Toggled back, the view equals its start-up image.
    EXPECT_TRUE(ViewImage() == start);
    // The two graph boxes keep their images through both toggles.
    EXPECT_TRUE(Get<PictureBox>("Picture2")->BackingImage() == graph1);
    EXPECT_TRUE(Get<PictureBox>("Picture3")->BackingImage() == graph2);
}

// The box names, such as Check5, serve as the test names.
INSTANTIATE_TEST_SUITE_P(Form1, DisplayOptionBox, testing::ValuesIn(DisplayBoxes),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(ViewWiring, VisibleBoxesChangeTheView) {
    for (const char* name : {"Check4", "Check13", "Check5", "Check1", "Check17"}) {
        SCOPED_TRACE(name);
        const QImage before = ViewImage();
        Click(QString::fromLatin1(name));
        // Each box is clicked twice, so the next box is also tested from the start-up view.
        EXPECT_TRUE(ViewImage() != before);
        Click(QString::fromLatin1(name));
    }
}

// The wheel over the view zooms as a right-drag over ten pixels per notch does, and redraws;
// a turn that would take the scale to zero or below is refused and draws nothing.
TEST_F(ViewWiring, WheelZoomsAsARightDragOfTenPixelsPerNotch) {
    const auto turn = [this](int eighths) {
        const QPointF at(100, 300);
        // The y angle delta is in eighths of a degree, so 120 is one notch.
        QWheelEvent wheel(at, Picture()->mapToGlobal(at), {}, QPoint(0, eighths), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Picture(), &wheel);
    };
    // The same zoom by a right-drag of ten pixels up, on a copy of the state.
    view::ViewState dragged = State();
    const UserPoint from = UserAt({100, 300});
    const UserPoint to = UserAt({100, 290});
    // The reference drag runs on a copy of the state, so the window's own view is unchanged.
    view::MouseDown(dragged, 2, from.x, from.y);
    // The empty callback means the copy's move draws nothing.
    view::MouseMove(dragged, to.x, to.y, [] {});
    view::MouseUp(dragged);
    const float notch = dragged.ViewScale - State().ViewScale;
    // The notch must exceed 3 for the sequence below: if it were 3.5, the scale would go 13.5,
    // 6.5, 4.75, 1.25, and the next notch would fall below zero.
    ASSERT_GT(notch, 3.0f);

    QImage before = ViewImage();
    turn(120);
    EXPECT_FLOAT_EQ(State().ViewScale, dragged.ViewScale);
    // The wheel updates ViewScale0 too, so a later drag starts from the zoomed scale.
    EXPECT_EQ(State().ViewScale0, State().ViewScale);
    EXPECT_TRUE(ViewImage() != before) << "the zoom redraws";

    // Two notches down from 10 plus a notch give 10 minus a notch.
    turn(-240);
    EXPECT_FLOAT_EQ(State().ViewScale, 10.0f - notch);
    // Sixty eighths count as half a notch.
    turn(-60); // half a notch
    EXPECT_FLOAT_EQ(State().ViewScale, 10.0f - 1.5f * notch);
    turn(-120);
    const float smallest = State().ViewScale;
    ASSERT_LT(smallest, notch);
    before = ViewImage();
    // This notch would take the scale to zero or below, so it is refused and the image stays the
    // same.
    turn(-120);
    EXPECT_EQ(State().ViewScale, smallest) << "no scale of zero or below";
    EXPECT_TRUE(ViewImage() == before);
}

// "Výchozí pohled" (Ctrl+R) after turning, zooming, shifting, a preset and widening: the
// start-up view on the narrow picture, drawn as at start-up, and no preset marked.
TEST_F(ViewWiring, DefaultViewPutsBackTheStartUpView) {
    const ViewValues start = Values(State());
    const QImage startImage = ViewImage();
    Press(Qt::LeftButton, {100, 300});
    MoveTo({140, 260});
    Release(Qt::LeftButton, {140, 260});
    Press(Qt::MiddleButton, {100, 300});
    MoveTo({130, 310});
    Release(Qt::MiddleButton, {130, 310});
    // A preset is chosen, the zoom after it clears it, and it is chosen again, so a preset is
    // marked when Ctrl+R comes.
    Click("Option9");
    Press(Qt::RightButton, {100, 300});
    MoveTo({100, 250});
    Release(Qt::RightButton, {100, 250});
    Click("Option9");
    DoubleClick({100, 300});
    ASSERT_EQ(State().bWideView, On);
    ASSERT_NE(Values(State()), start);

    // Sent to the control Text9, the key still reaches the window's shortcut.
    QTest::keyClick(Get("Text9"), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(Values(State()), start);
    EXPECT_EQ(State().bWideView, Off);
    // The narrow width in twips, converted to pixels.
    EXPECT_EQ(Picture()->width(), view::TwipsToPixels(view::NarrowWidth));
    EXPECT_FALSE(Get<QRadioButton>("Option9")->isChecked());
    EXPECT_TRUE(ViewImage() == startImage);

    // Resetting when the view is already at its start-up state leaves both the values and the
    // image unchanged.
    form.ResetView();
    EXPECT_EQ(Values(State()), start) << "from the start-up view it changes nothing";
    EXPECT_TRUE(ViewImage() == startImage);
}

} // namespace

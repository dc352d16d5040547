// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The spatial view's redraws as the user meets them: a scene from scratch, a cursor step's
// scene, both graphs at a cursor step, and on the real window one drag step, one cursor step and
// one "Přepočítej", each to a finished frame. Run with QT_SCALE_FACTOR=2 for a dense screen.

#include "spatial_view.h"

#include "graphs/graphs.h"
#include "model/equations.h"
#include "model/flag.h"
#include "model/motion.h"
#include "view/scene.h"
#include "window/form1.h"
#include "window/picture_box.h"
#include "window/scale_host.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct SceneFixture : SpatialView {
    SceneFixture()
        : SpatialView({293, 509}) {}
    void Draw(int16_t sample) {
        DrawSample(sample);
        benchmark::DoNotOptimize(box.BackingImage().constBits());
    }
};

// Every frame a different view, so that nothing of the last one can be reused.
void BM_DrawSceneFromScratch(benchmark::State& state) {
    SceneFixture f;
    const float phi = f.view.ViewPhi;
    int i = 0;
    for ([[maybe_unused]] auto _ : state) {
        f.view.ViewPhi = phi + static_cast<float>(++i % 2) * 0.01f;
        f.Draw(57);
    }
    state.counters["device_pixel_ratio"] = f.box.devicePixelRatioF();
}
BENCHMARK(BM_DrawSceneFromScratch)->Unit(benchmark::kMillisecond);

void BM_DrawSceneCursorStep(benchmark::State& state) {
    SceneFixture f;
    int16_t sample = 0;
    for ([[maybe_unused]] auto _ : state) {
        sample = static_cast<int16_t>((sample + 1) % (model::SampleMax + 1));
        f.Draw(sample);
    }
    state.counters["device_pixel_ratio"] = f.box.devicePixelRatioF();
}
BENCHMARK(BM_DrawSceneCursorStep)->Unit(benchmark::kMillisecond);

// Both graphs at a cursor step, on picture boxes of the graphs' size.
void BM_DrawGraphsCursorStep(benchmark::State& state) {
    const auto tables = model::AllocateMotionTables();
    model::Equations eq;
    model::SetDefaultEquations(eq);
    model::ComputeMotion(eq, *tables);
    graphs::GraphChoices choices;
    graphs::SetStartChoices(choices);
    PictureBox picture2;
    PictureBox picture3;
    for (PictureBox* box : {&picture2, &picture3})
        box->resize(285, 133);
    graphs::BuildGraphData(choices, *tables, picture2, picture3);
    int16_t sample = 0;
    for ([[maybe_unused]] auto _ : state) {
        sample = static_cast<int16_t>((sample + 1) % (model::SampleMax + 1));
        graphs::DrawGraphs(choices, *tables, sample, picture2, picture3);
        benchmark::DoNotOptimize(picture2.BackingImage().constBits());
        benchmark::DoNotOptimize(picture3.BackingImage().constBits());
    }
    state.counters["device_pixel_ratio"] = picture2.devicePixelRatioF();
}
BENCHMARK(BM_DrawGraphsCursorStep)->Unit(benchmark::kMillisecond);

// The real window with every display option on, shown and idle.
struct WindowFixture {
    WindowFixture() {
        form.Load();
        for (QCheckBox* box : form.findChildren<QCheckBox*>()) {
            const int n = box->objectName().sliced(5).toInt();
            if (n < 8 || n > 11) box->setChecked(true);
        }
        picture = form.findChild<PictureBox*>(QStringLiteral("Picture1"));
        QApplication::processEvents();
    }
    // The frame is finished once the picture box has painted it.
    void Finish() {
        picture->repaint();
        benchmark::DoNotOptimize(picture->BackingImage().constBits());
    }

    Form1 form;
    PictureBox* picture = nullptr;
};

void SendMouse(QWidget* target, QEvent::Type type, QPointF at, Qt::MouseButton button,
               Qt::MouseButtons held) {
    QMouseEvent e(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

void BM_WindowDragStep(benchmark::State& state) {
    WindowFixture f;
    SendMouse(f.picture, QEvent::MouseButtonPress, {150, 250}, Qt::LeftButton, Qt::LeftButton);
    int i = 0;
    for ([[maybe_unused]] auto _ : state) {
        ++i;
        const QPointF at(150 + i % 20, 250 + i % 7);
        SendMouse(f.picture, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        f.Finish();
    }
    SendMouse(f.picture, QEvent::MouseButtonRelease, {150, 250}, Qt::LeftButton, Qt::NoButton);
    state.counters["device_pixel_ratio"] = f.picture->devicePixelRatioF();
}
BENCHMARK(BM_WindowDragStep)->Unit(benchmark::kMillisecond);

void BM_WindowCursorStep(benchmark::State& state) {
    WindowFixture f;
    auto* scroll = f.form.findChild<QScrollBar*>(QStringLiteral("HScroll1"));
    int value = 0;
    for ([[maybe_unused]] auto _ : state) {
        value = (value + 1) % (model::SampleMax + 1);
        scroll->setValue(value);
        f.Finish();
    }
    state.counters["device_pixel_ratio"] = f.picture->devicePixelRatioF();
}
BENCHMARK(BM_WindowCursorStep)->Unit(benchmark::kMillisecond);

// The window grown to fill a screen of the given size, every display option on. A frame is
// finished once every part a step changed is painted: the panel, the time, the scroll bar,
// the view and both graphs.
struct ZoomedWindowFixture {
    explicit ZoomedWindowFixture(QSize screen)
        : host(*form) {
        host.resize(screen);
        host.show();
        form->Load();
        for (QCheckBox* box : form->findChildren<QCheckBox*>()) {
            const int n = box->objectName().sliced(5).toInt();
            if (n < 8 || n > 11) box->setChecked(true);
        }
        picture = form->findChild<PictureBox*>(QStringLiteral("Picture1"));
        QApplication::processEvents();
    }
    void Finish() {
        QCoreApplication::sendPostedEvents(&host, QEvent::UpdateRequest);
        benchmark::DoNotOptimize(picture->BackingImage().constBits());
    }
    void Count(benchmark::State& state) const {
        state.counters["device_pixel_ratio"] = picture->devicePixelRatioF();
        state.counters["zoom"] = form->Scale();
    }

    Form1* form = new Form1; // the host's
    ScaleHost host;
    PictureBox* picture = nullptr;
};

void BM_ZoomedWindowCursorStep(benchmark::State& state) {
    ZoomedWindowFixture f({static_cast<int>(state.range(0)), static_cast<int>(state.range(1))});
    auto* scroll = f.form->findChild<QScrollBar*>(QStringLiteral("HScroll1"));
    int value = 0;
    for ([[maybe_unused]] auto _ : state) {
        value = (value + 1) % (model::SampleMax + 1);
        scroll->setValue(value);
        f.Finish();
    }
    f.Count(state);
}
BENCHMARK(BM_ZoomedWindowCursorStep)
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond);

void BM_ZoomedWindowDragStep(benchmark::State& state) {
    ZoomedWindowFixture f({static_cast<int>(state.range(0)), static_cast<int>(state.range(1))});
    const double zoom = f.form->Scale();
    const QPointF start(150 * zoom, 250 * zoom);
    SendMouse(f.picture, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    int i = 0;
    for ([[maybe_unused]] auto _ : state) {
        ++i;
        const QPointF at = start + QPointF(i % 20, i % 7) * zoom;
        SendMouse(f.picture, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        f.Finish();
    }
    SendMouse(f.picture, QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);
    f.Count(state);
}
BENCHMARK(BM_ZoomedWindowDragStep)
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond);

// Types a coefficient into a box of the shown coordinate and leaves the box.
void Commit(Form1& form, const QString& box, const QString& text) {
    auto* edit = form.findChild<QLineEdit*>(box);
    edit->setText(text);
    QFocusEvent leave(QEvent::FocusOut, Qt::OtherFocusReason);
    QApplication::sendEvent(edit, &leave);
}

// Every factor of every coordinate switched on, with coefficients that keep the motion in
// range.
void SwitchEveryFactorOn(Form1& form) {
    for (const char* coordinate : {"Option5", "Option6", "Option7"}) {
        form.findChild<QRadioButton*>(QString::fromLatin1(coordinate))->setChecked(true);
        for (const char* factor : {"Check8", "Check9", "Check10", "Check11"})
            form.findChild<QCheckBox*>(QString::fromLatin1(factor))->setChecked(true);
        const std::pair<const char*, const char*> coefficients[] = {
            {"Text4", "0.01"}, {"Text5", "0.1"},   {"Text6", "1"}, {"Text7", "2"},
            {"Text1", "1.5"},  {"Text13", "0.01"}, {"Text2", "1"}, {"Text3", "0.5"},
            {"Text8", "0.5"},  {"Text14", "0.02"}, {"Text9", "2"}, {"Text10", "0"},
            {"Text11", "1"},   {"Text12", "0.05"}};
        for (const auto& [box, text] : coefficients)
            Commit(form, QString::fromLatin1(box), QString::fromLatin1(text));
    }
}

// "Přepočítej" after an edit of z(t): every table, both graphs and the scene change, so
// nothing kept from the last frame can be used.
void Recompute(benchmark::State& state, bool everyFactor) {
    WindowFixture f;
    if (everyFactor) SwitchEveryFactorOn(f.form);
    // The rise of the helix: its radius of curvature stays the same at every sample.
    f.form.findChild<QRadioButton*>(QStringLiteral("Option7"))->setChecked(true);
    auto* recompute = f.form.findChild<QPushButton*>(QStringLiteral("Command4"));
    int i = 0;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        Commit(f.form, QStringLiteral("Text6"),
               ++i % 2 ? QStringLiteral("0.5") : QStringLiteral("0.6"));
        state.ResumeTiming();
        recompute->click();
        f.Finish();
    }
    state.counters["device_pixel_ratio"] = f.picture->devicePixelRatioF();
}

void BM_WindowRecompute(benchmark::State& state) {
    Recompute(state, false);
}
BENCHMARK(BM_WindowRecompute)->Unit(benchmark::kMillisecond);

void BM_WindowRecomputeEveryFactor(benchmark::State& state) {
    Recompute(state, true);
}
BENCHMARK(BM_WindowRecomputeEveryFactor)->Unit(benchmark::kMillisecond);

} // namespace

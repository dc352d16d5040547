// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Playback as the user drives it with the window's buttons and scroll bar. Every step waits
// for the display through a clock that only pretends to wait: it processes the pending events
// as a real wait does, jumps to the time asked for, and can act at a chosen step the way the
// user would.

#include "form1_test_support.h"

#include "files/settings_file.h"
#include "window/picture_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

std::vector<int> Samples(int first, int last) {
    std::vector<int> samples;
    for (int i = first; i <= last; ++i)
        samples.push_back(i);
    return samples;
}

std::vector<int> Joined(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// "0..56, 60, 58..400": consecutive samples shown as ranges, for readable failures.
std::string Runs(const std::vector<int>& samples) {
    std::string text;
    for (std::size_t i = 0; i < samples.size();) {
        std::size_t j = i;
        while (j + 1 < samples.size() && samples[j + 1] == samples[j] + 1)
            ++j;
        if (!text.empty()) text += ", ";
        text += std::to_string(samples[i]);
        if (j > i) text += ".." + std::to_string(samples[j]);
        i = j + 1;
    }
    return text;
}

// Sample k lies k * 0.05 s into the motion.
QString TimeText(int k) {
    return QStringLiteral("%1.%2").arg(k / 20).arg(k % 20 * 5, 2, 10, QLatin1Char('0'));
}

const Seen PausedAtEnd{Continue, 0, model::SampleMax, model::SampleMax, QStringLiteral("20.00")};

class Playing : public LoadedForm {
public:
    void SetUp() override {
        LoadedForm::SetUp();
        if (HasFatalFailure()) return;
        form.SetPlaybackClock(&clock);
        // One step per refresh unless a test picks another speed.
        form.SetPlaybackSpeed(PlaybackSpeed::Screen);
        bar = Get<QScrollBar>("HScroll1");
        clock.onStep = [this] { RecordStep(); };
        QObject::connect(&form, &Form1::controlEvent, &form,
                         [this](const QString& control, ControlEvent event) {
                             if (event == ControlEvent::Change) changes.push_back(bar->value());
                             if (event == ControlEvent::Click) clicks << control;
                         });
    }
    void TearDown() override { form.SetPlaybackClock(nullptr); }

    void Click(const QString& name, QPoint at = {}) {
        QTest::mouseClick(Get(name), Qt::LeftButton, {}, at);
    }
    void ClickScroll(QStyle::SubControl part) {
        Click(QStringLiteral("HScroll1"), ScrollPart(*bar, part).center());
    }
    // Acts at the n-th step from now, inside that step's wait.
    void AtStep(int n, std::function<void()> act) { clock.at[clock.step + n] = std::move(act); }
    void Forget() {
        shown.clear();
        changes.clear();
        clicks.clear();
    }

    Seen State() { return SeenOn(form); }

    QStringList PanelTexts() {
        QStringList texts;
        for (const char* name : ValueLabels)
            texts << Get<QLabel>(QString::fromLatin1(name))->text();
        return texts;
    }
    QStringList PanelAt(int j) {
        const model::MotionTables& t = *form.tables();
        QStringList texts;
        for (float v : {t.PosTab[0][j], t.PosTab[1][j], t.PosTab[2][j], t.VelTab[0][j],
                        t.VelTab[1][j], t.VelTab[2][j], t.SpeedTab[j], t.AccTab[0][j],
                        t.AccTab[1][j], t.AccTab[2][j], t.AccMagTab[j]})
            texts << Fixed2(v);
        return texts;
    }
    QImage Scene() { return Get<PictureBox>("Picture1")->BackingImage().copy(); }

    // The display's period as the window sees it.
    double Period() const {
        const double hz = form.screen()->refreshRate();
        return hz >= 1.0 && hz <= 1000.0 ? 1.0 / hz : 1.0 / 60.0;
    }

    static constexpr std::array ValueLabels{"Label11", "Label12", "Label13", "Label14",
                                            "Label15", "Label16", "Label56", "Label59",
                                            "Label58", "Label57", "Label64"};

    StepClock clock;
    QScrollBar* bar = nullptr;
    std::vector<int> shown;   // the sample on screen at each step's wait
    std::vector<int> changes; // the scroll bar's value at each Change
    QStringList clicks;
    QStringList mismatches; // steps whose time label or CurSample disagree with the cursor

protected:
    void RecordStep() {
        const int value = bar->value();
        shown.push_back(value);
        const QString time = Get<QLabel>("Label48")->text();
        if (form.playback().CurSample != value || time != TimeText(value))
            mismatches << QStringLiteral("step %1: scroll %2, CurSample %3, Label48 %4")
                              .arg(clock.step)
                              .arg(value)
                              .arg(form.playback().CurSample)
                              .arg(time);
    }
};

TEST_F(Playing, FullRunShowsEverySampleOnceForOneRefreshEach) {
    ASSERT_EQ(State(), (Seen{Stop, 0, 0, 0, QStringLiteral("0.00")}));
    Click("Command1");

    // The cursor already stands at 0, so the first step changes nothing.
    EXPECT_EQ(clock.step, model::SampleMax + 1);
    EXPECT_EQ(Runs(shown), Runs(Samples(0, model::SampleMax)));
    EXPECT_EQ(Runs(changes), Runs(Samples(1, model::SampleMax)));
    EXPECT_TRUE(mismatches.isEmpty()) << mismatches.join('\n').toStdString();

    const double period = Period();
    EXPECT_DOUBLE_EQ(period, 1.0 / 60.0) << "offscreen display";
    for (std::size_t i = 1; i < clock.targets.size(); ++i)
        ASSERT_NEAR(clock.targets[i] - clock.targets[i - 1], period, 1e-9) << "step " << i + 1;
    EXPECT_GE(clock.now, model::SampleMax * period - 1e-9);
    EXPECT_LE(clock.now, (model::SampleMax + 1) * period + 1e-9);

    EXPECT_EQ(State(), IdleAtEnd);
    EXPECT_EQ(PanelTexts(), PanelAt(model::SampleMax));
}

// ---- Speeds -----------------------------------------------------------------------------

struct SpeedCase {
    const char* name;
    PlaybackSpeed speed;
    double perSample; // seconds on screen, at the offscreen display's 60 Hz
};

void PrintTo(const SpeedCase& c, std::ostream* out) {
    *out << c.name;
}

class AtSpeed : public Playing, public ::testing::WithParamInterface<SpeedCase> {};

// Sample k comes on screen k intervals after the start: in real time the time shown goes on
// one second per second, and no speed leaves out or repeats a sample.
TEST_P(AtSpeed, FullRunShowsEverySampleOnceOnTime) {
    const SpeedCase& c = GetParam();
    form.SetPlaybackSpeed(c.speed);
    Click("Command1");

    EXPECT_EQ(Runs(shown), Runs(Samples(0, model::SampleMax)));
    EXPECT_TRUE(mismatches.isEmpty()) << mismatches.join('\n').toStdString();
    ASSERT_EQ(clock.targets.size(), model::SampleMax + 1u);
    for (std::size_t k = 0; k < clock.targets.size(); ++k)
        ASSERT_NEAR(clock.targets[k], static_cast<double>(k) * c.perSample, 1e-5) << "sample " << k;
    EXPECT_NEAR(clock.now, model::SampleMax * c.perSample, 1e-5) << "the run's length";
    EXPECT_EQ(State(), IdleAtEnd);
}

const SpeedCase SpeedCases[] = {
    {"Quarter", PlaybackSpeed::Quarter, 0.2},    // 80 s
    {"Half", PlaybackSpeed::Half, 0.1},          // 40 s
    {"RealTime", PlaybackSpeed::RealTime, 0.05}, // 20 s
    {"Double", PlaybackSpeed::Double, 0.025},    // 10 s
    {"Screen", PlaybackSpeed::Screen, 1.0 / 60.0},
};

INSTANTIATE_TEST_SUITE_P(Form1, AtSpeed, ::testing::ValuesIn(SpeedCases),
                         [](const auto& test) { return std::string(test.param.name); });

// The speed at start-up: the remembered one, or real time.
struct Remembered {
    const char* name;
    const char* setting; // null: none
    PlaybackSpeed speed;
};

void PrintTo(const Remembered& r, std::ostream* out) {
    *out << r.name;
}

class StartingSpeed : public ::testing::TestWithParam<Remembered> {
protected:
    OwnSettings settings;
};

TEST_P(StartingSpeed, IsTheRememberedOneOrRealTime) {
    const Remembered& r = GetParam();
    if (r.setting)
        QSettings(QStringLiteral("Pohybovnik"), QStringLiteral("Pohybovnik"))
            .setValue(QStringLiteral("playback/speed"), QString::fromLatin1(r.setting));
    Form1 form;
    form.Load();
    EXPECT_EQ(form.playback().Speed, r.speed);
}

const Remembered RememberedSpeeds[] = {
    {"None", nullptr, PlaybackSpeed::RealTime},  {"Half", "0.5", PlaybackSpeed::Half},
    {"Screen", "screen", PlaybackSpeed::Screen}, {"Unknown", "3", PlaybackSpeed::RealTime},
    {"Empty", "", PlaybackSpeed::RealTime},
};

INSTANTIATE_TEST_SUITE_P(Form1, StartingSpeed, ::testing::ValuesIn(RememberedSpeeds),
                         [](const auto& test) { return std::string(test.param.name); });

// The speed is kept in the program's own settings: a file in their place that is not the
// program's is set aside, not read and then written over.
TEST(KeptSpeed, LeavesAForeignSettingsFileAsItWas) {
    OwnSettings settings;
    const QString file =
        SettingsFilePath(QStringLiteral("Pohybovnik"), QStringLiteral("Pohybovnik"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    const QByteArray foreign = "Nákupní seznam\nplayback/speed=0.5\n";
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(foreign), foreign.size());
    }

    testing::internal::CaptureStderr();
    Form1 form;
    form.Load();
    form.SetPlaybackSpeed(PlaybackSpeed::Screen);
    testing::internal::GetCapturedStderr();

    EXPECT_EQ(form.playback().Speed, PlaybackSpeed::Screen);
    QFile aside(file + QStringLiteral(".bad"));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly)) << "not set aside";
    EXPECT_EQ(aside.readAll(), foreign);
    EXPECT_EQ(QSettings(QStringLiteral("Pohybovnik"), QStringLiteral("Pohybovnik"))
                  .value(QStringLiteral("playback/speed")),
              QStringLiteral("screen"));
}

// A speed picked by its key during a run holds from the step after the one on screen.
TEST_F(Playing, SpeedPickedDuringARunHoldsFromTheNextStep) {
    form.SetPlaybackSpeed(PlaybackSpeed::RealTime);
    AtStep(101, [this] { QTest::keyClick(Get("Picture1"), Qt::Key_2, Qt::ControlModifier); });
    Click("Command1");

    EXPECT_EQ(form.playback().Speed, PlaybackSpeed::Half);
    EXPECT_EQ(Runs(shown), Runs(Samples(0, model::SampleMax)));
    ASSERT_EQ(clock.targets.size(), model::SampleMax + 1u);
    for (std::size_t i = 1; i < clock.targets.size(); ++i)
        ASSERT_NEAR(clock.targets[i] - clock.targets[i - 1], i <= 100 ? 0.05 : 0.1, 1e-6)
            << "step " << i + 1;
    EXPECT_NEAR(clock.now, 100 * 0.05 + 300 * 0.1, 1e-5);
}

// The pacer alone, on displays of other rates: a speed faster than one sample per refresh
// runs at one per refresh.
struct PacedRun {
    const char* name;
    double refreshRate;
    PlaybackSpeed speed;
    double perSample;
};

void PrintTo(const PacedRun& r, std::ostream* out) {
    *out << r.name;
}

class Pacing : public ::testing::TestWithParam<PacedRun> {};

TEST_P(Pacing, EverySampleForItsIntervalAndAtLeastOneRefresh) {
    const PacedRun& r = GetParam();
    StepClock clock;
    FramePacer pacer;
    for (int k = 0; k <= model::SampleMax; ++k)
        pacer.ShowStep(clock, r.refreshRate, SampleInterval(r.speed));
    ASSERT_EQ(clock.targets.size(), model::SampleMax + 1u);
    for (std::size_t k = 0; k < clock.targets.size(); ++k)
        ASSERT_NEAR(clock.targets[k], static_cast<double>(k) * r.perSample, 1e-5) << "sample " << k;
}

const PacedRun PacedRuns[] = {
    {"DoubleAt30Hz", 30.0, PlaybackSpeed::Double, 1.0 / 30.0},
    {"DoubleAt60Hz", 60.0, PlaybackSpeed::Double, 0.025},
    {"RealTimeAt30Hz", 30.0, PlaybackSpeed::RealTime, 0.05},
    {"RealTimeAt10Hz", 10.0, PlaybackSpeed::RealTime, 0.1},
    {"ScreenAt144Hz", 144.0, PlaybackSpeed::Screen, 1.0 / 144.0},
    {"ScreenWithoutARate", 0.0, PlaybackSpeed::Screen, 1.0 / 60.0},
    {"QuarterAt144Hz", 144.0, PlaybackSpeed::Quarter, 0.2},
};

INSTANTIATE_TEST_SUITE_P(FramePacer, Pacing, ::testing::ValuesIn(PacedRuns),
                         [](const auto& test) { return std::string(test.param.name); });

// Waits that end a little late, as a real timer's do, do not add up over a run.
TEST(FramePacer, WaitsThatEndALittleLateDoNotAddUp) {
    class LateClock : public StepClock {
    public:
        void WaitUntil(double t) override {
            StepClock::WaitUntil(t);
            now += 0.004;
        }
    };
    LateClock clock;
    FramePacer pacer;
    for (int k = 0; k <= model::SampleMax; ++k)
        pacer.ShowStep(clock, 60.0, SampleInterval(PlaybackSpeed::RealTime));
    EXPECT_NEAR(clock.targets.back(), 20.0, 1e-5);
}

// Real time is the equations' own: a throw that lands after 2.65 s plays for 2.65 s, half
// speed for twice that.
TEST(Pacing, RealTimeFollowsTheSpan) {
    model::Equations eq;
    model::SetDefaultEquations(eq);
    eq.TimeStart = 0.0f;
    eq.TimeEnd = 2.65f;
    const double step = model::SampleTimeStep(eq);
    for (const auto& [speed, seconds] :
         {std::pair{PlaybackSpeed::RealTime, 2.65}, std::pair{PlaybackSpeed::Half, 5.3}}) {
        StepClock clock;
        FramePacer pacer;
        for (int k = 0; k <= model::SampleMax; ++k)
            pacer.ShowStep(clock, 1000.0, SampleInterval(speed, step));
        EXPECT_NEAR(clock.targets.back(), seconds, 1e-5);
    }
}

// A speed is picked by Ctrl and its digit, even while typing, and the next start of the
// program begins with it.
struct SpeedKey {
    const char* name;
    Qt::Key key;
    PlaybackSpeed speed;
    const char* remembered;
};

void PrintTo(const SpeedKey& k, std::ostream* out) {
    *out << k.name;
}

class PickingASpeed : public LoadedForm, public ::testing::WithParamInterface<SpeedKey> {};

TEST_P(PickingASpeed, ByItsKeyIsRememberedForTheNextStart) {
    const SpeedKey& k = GetParam();
    ASSERT_EQ(form.playback().Speed, PlaybackSpeed::RealTime) << "no setting yet";
    QTest::mouseClick(Get("Text9"), Qt::LeftButton);
    QTest::keyClick(Get("Text9"), k.key, Qt::ControlModifier);
    EXPECT_EQ(form.playback().Speed, k.speed);
    EXPECT_EQ(Get<QLineEdit>("Text9")->text(), QStringLiteral("2.00"));
    EXPECT_EQ(QSettings(QStringLiteral("Pohybovnik"), QStringLiteral("Pohybovnik"))
                  .value(QStringLiteral("playback/speed"))
                  .toString(),
              QString::fromLatin1(k.remembered));

    Form1 later;
    later.Load();
    EXPECT_EQ(later.playback().Speed, k.speed);
}

const SpeedKey SpeedKeys[] = {
    {"Quarter", Qt::Key_1, PlaybackSpeed::Quarter, "0.25"},
    {"Half", Qt::Key_2, PlaybackSpeed::Half, "0.5"},
    {"RealTime", Qt::Key_3, PlaybackSpeed::RealTime, "1"},
    {"Double", Qt::Key_4, PlaybackSpeed::Double, "2"},
    {"Screen", Qt::Key_5, PlaybackSpeed::Screen, "screen"},
};

INSTANTIATE_TEST_SUITE_P(Form1, PickingASpeed, ::testing::ValuesIn(SpeedKeys),
                         [](const auto& test) { return std::string(test.param.name); });

// A step held up inside its wait stays on screen that much longer; the next one still
// gets a full refresh.
TEST_F(Playing, StepAfterASlowOneIsShownForAFullRefresh) {
    AtStep(10, [this] { clock.now += 0.5; });
    AtStep(21, [this] { Click("Command2"); });
    Click("Command1");
    const double period = Period();
    ASSERT_EQ(clock.targets.size(), 21u);
    for (std::size_t i = 1; i < clock.targets.size(); ++i)
        EXPECT_NEAR(clock.targets[i] - clock.targets[i - 1], i == 10 ? 0.5 : period, 1e-9)
            << "step " << i + 1;
}

TEST_F(Playing, SecondButtonDoesNothingInIdle) {
    for (bool afterRun : {false, true}) {
        SCOPED_TRACE(afterRun ? "after a run begun by Start" : "at start-up");
        if (afterRun) Click("Command1");
        const Seen before = State();
        const int steps = clock.step;
        Forget();
        Click("Command2");
        EXPECT_EQ(clock.step, steps);
        EXPECT_TRUE(changes.empty());
        EXPECT_EQ(clicks, QStringList{"Command2"});
        EXPECT_EQ(State(), before);
    }
}

struct StartCase {
    const char* name;
    std::function<void(Playing&)> reach;
};

void PrintTo(const StartCase& c, std::ostream* out) {
    *out << c.name;
}

class StartingFrom : public Playing, public ::testing::WithParamInterface<StartCase> {};

// Start plays from sample 0 whatever the state, and ends idle.
TEST_P(StartingFrom, AnyStatePlaysFromZeroToIdle) {
    GetParam().reach(*this);
    const bool atZero = bar->value() == 0;
    const int steps = clock.step;
    Forget();
    mismatches.clear();
    Click("Command1");

    EXPECT_EQ(clock.step - steps, model::SampleMax + 1);
    EXPECT_EQ(Runs(shown), Runs(Samples(0, model::SampleMax)));
    EXPECT_EQ(Runs(changes), Runs(Samples(atZero ? 1 : 0, model::SampleMax)));
    EXPECT_TRUE(mismatches.isEmpty()) << mismatches.join('\n').toStdString();
    EXPECT_EQ(State(), IdleAtEnd);
}

const StartCase StartCases[] = {
    {"StartUp", [](Playing&) {}},
    {"IdleAfterARun", [](Playing& t) { t.Click("Command1"); }},
    {"Paused",
     [](Playing& t) {
         t.AtStep(57, [&t] { t.Click("Command2"); });
         t.Click("Command1");
     }},
    {"AfterRecompute",
     [](Playing& t) {
         t.Click("Command1");
         t.Click("Command4");
     }},
    {"CursorMovedByUser", [](Playing& t) { t.ClickScroll(QStyle::SC_ScrollBarAddPage); }},
};

INSTANTIATE_TEST_SUITE_P(Form1, StartingFrom, ::testing::ValuesIn(StartCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(Playing, StopKeepsTheShownSampleAndContinueGoesOnWithTheNext) {
    AtStep(57, [this] { Click("Command2"); });
    Click("Command1");

    EXPECT_EQ(clock.step, 57) << "no step after the stop";
    EXPECT_EQ(Runs(shown), Runs(Samples(0, 56)));
    const Seen stopped{Continue, 0, 56, 56, QStringLiteral("2.80")};
    EXPECT_EQ(State(), stopped);
    EXPECT_EQ(PanelTexts(), PanelAt(56));

    // Redraws by other controls show the sample the cursor shows.
    const QImage scene = Scene();
    Click("Check4");
    Click("Check4");
    EXPECT_TRUE(Scene() == scene) << "the scene drawn again by a display option";
    Click("Option6");
    Click("Option5");
    EXPECT_EQ(PanelTexts(), PanelAt(56)) << "the panel refreshed by a coordinate choice";
    EXPECT_EQ(State(), stopped);

    Forget();
    Click("Command2");
    EXPECT_EQ(Runs(shown), Runs(Samples(57, model::SampleMax)));
    EXPECT_EQ(Runs(changes), Runs(Samples(57, model::SampleMax)));
    EXPECT_TRUE(mismatches.isEmpty()) << mismatches.join('\n').toStdString();
    EXPECT_EQ(State(), PausedAtEnd);
}

TEST_F(Playing, StopAtTheLastSampleLeavesItThere) {
    AtStep(model::SampleMax + 1, [this] { Click("Command2"); });
    Click("Command1");
    EXPECT_EQ(State(), PausedAtEnd);

    Forget();
    Click("Command2");
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(State(), PausedAtEnd);
}

TEST_F(Playing, ContinueAfterARunBegunByContinueEndedMakesOneStepAndStaysPaused) {
    AtStep(11, [this] { Click("Command2"); });
    Click("Command1");
    Click("Command2");
    ASSERT_EQ(State(), PausedAtEnd) << "a run begun by Continue ends paused";

    Forget();
    Click("Command2");
    EXPECT_EQ(Runs(shown), Runs(std::vector<int>{model::SampleMax}));
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(State(), PausedAtEnd);
}

struct RecomputeCase {
    const char* name;
    std::function<void(Playing&)> reach;
    bool duringRun;
};

void PrintTo(const RecomputeCase& c, std::ostream* out) {
    *out << c.name;
}

class RecomputingFrom : public Playing, public ::testing::WithParamInterface<RecomputeCase> {};

// "Přepočítej" shows sample 0 of the new motion and pauses; after a run it broke off,
// Continue goes on with sample 1, otherwise from 0.
TEST_P(RecomputingFrom, AnyStateShowsSampleZeroOfTheNewMotionPaused) {
    // x(t) = 2 cos(3t) instead of 2 cos(2t); committed by the next click.
    Click("Text9");
    QTest::keyClick(Get("Text9"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Get("Text9"), "3");

    const RecomputeCase& c = GetParam();
    c.reach(*this);
    int steps = clock.step;
    if (c.duringRun) {
        AtStep(101, [this] { Click("Command4"); });
        Click("Command1");
        EXPECT_EQ(clock.step - steps, 101) << "the run ends at once";
    } else {
        Click("Command4");
    }

    EXPECT_EQ(form.equations().Coef[0][8], 3.0f);
    EXPECT_NEAR(form.tables()->PosTab[0][10], 2.0 * std::cos(1.5), 1e-5);
    EXPECT_EQ(State(), (Seen{Continue, 0, 0, 0, QStringLiteral("0.00")}));
    EXPECT_EQ(PanelTexts(), PanelAt(0));
    EXPECT_EQ(Get<QLabel>("Label59")->text(), QStringLiteral("-18.00"));

    Forget();
    mismatches.clear();
    steps = clock.step;
    Click("Command2");
    const int first = c.duringRun ? 1 : 0;
    EXPECT_EQ(clock.step - steps, model::SampleMax + 1 - first) << "one step per sample shown";
    EXPECT_EQ(Runs(shown), Runs(Samples(first, model::SampleMax)));
    EXPECT_EQ(Runs(changes), Runs(Samples(1, model::SampleMax)));
    EXPECT_TRUE(mismatches.isEmpty()) << mismatches.join('\n').toStdString();
    EXPECT_EQ(State(), PausedAtEnd);
}

const RecomputeCase RecomputeCases[] = {
    {"StartUp", [](Playing&) {}, false},
    {"IdleAfterARun", [](Playing& t) { t.Click("Command1"); }, false},
    {"Paused",
     [](Playing& t) {
         t.AtStep(57, [&t] { t.Click("Command2"); });
         t.Click("Command1");
     },
     false},
    {"Running", [](Playing&) {}, true},
};

INSTANTIATE_TEST_SUITE_P(Form1, RecomputingFrom, ::testing::ValuesIn(RecomputeCases),
                         [](const auto& test) { return std::string(test.param.name); });

struct ScrollBarClick {
    const char* name;
    QStyle::SubControl part;
    int to; // from sample 100
};

void PrintTo(const ScrollBarClick& m, std::ostream* out) {
    *out << m.name;
}

class MovingTheCursor : public Playing, public ::testing::WithParamInterface<ScrollBarClick> {};

TEST_P(MovingTheCursor, DuringARunPlaybackGoesOnFromTheChosenSample) {
    const ScrollBarClick& m = GetParam();
    AtStep(101, [this, &m] { ClickScroll(m.part); });
    Click("Command1");

    EXPECT_EQ(Runs(shown), Runs(Joined(Samples(0, 100), Samples(m.to + 1, model::SampleMax))));
    EXPECT_EQ(Runs(changes),
              Runs(Joined(Joined(Samples(1, 100), {m.to}), Samples(m.to + 1, model::SampleMax))));
    EXPECT_TRUE(mismatches.isEmpty()) << mismatches.join('\n').toStdString();
    EXPECT_EQ(State(), IdleAtEnd);
}

TEST_P(MovingTheCursor, WhilePausedContinueGoesOnFromTheChosenSample) {
    const ScrollBarClick& m = GetParam();
    AtStep(101, [this] { Click("Command2"); });
    Click("Command1");
    ASSERT_EQ(bar->value(), 100);
    Forget();
    ClickScroll(m.part);
    EXPECT_EQ(State(), (Seen{Continue, 0, static_cast<int16_t>(m.to), m.to, TimeText(m.to)}));
    EXPECT_EQ(PanelTexts(), PanelAt(m.to));

    Forget();
    Click("Command2");
    EXPECT_EQ(Runs(shown), Runs(Samples(m.to, model::SampleMax)));
    EXPECT_EQ(Runs(changes), Runs(Samples(m.to + 1, model::SampleMax)));
    EXPECT_EQ(State(), PausedAtEnd);
}

const ScrollBarClick CursorMoves[] = {
    {"ArrowBack", QStyle::SC_ScrollBarSubLine, 99},
    {"ArrowOn", QStyle::SC_ScrollBarAddLine, 101},
    {"TrackOn", QStyle::SC_ScrollBarAddPage, 110},
    {"TrackBack", QStyle::SC_ScrollBarSubPage, 90},
};

INSTANTIATE_TEST_SUITE_P(Form1, MovingTheCursor, ::testing::ValuesIn(CursorMoves),
                         [](const auto& test) { return std::string(test.param.name); });

// A key or a turn of the wheel given to the focused scroll bar at sample 100: Left and Down
// go back in time, Right and Up on, the pages by ten samples, Home and End to the ends; the
// wheel turned away from the user goes on, a tilt to the left back, by as many samples as
// the desktop scrolls lines.
struct CursorInput {
    const char* name;
    Qt::Key key;  // Qt::Key_unknown: a turn of the wheel
    QPoint wheel; // its angle
    int by;       // samples, or wheel lines
};

void PrintTo(const CursorInput& c, std::ostream* out) {
    *out << c.name;
}

class TimeCursorInput : public Playing, public ::testing::WithParamInterface<CursorInput> {};

TEST_P(TimeCursorInput, MovesTheCursorThatWay) {
    const CursorInput& c = GetParam();
    bar->setFocus();
    bar->setValue(100);
    Forget();
    if (c.key != Qt::Key_unknown) {
        QTest::keyClick(bar, c.key);
    } else {
        const QPointF at = QRectF(bar->rect()).center();
        QWheelEvent turn(at, bar->mapToGlobal(at), {}, c.wheel, Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &turn);
    }
    const int to = 100 + c.by * (c.key == Qt::Key_unknown ? QApplication::wheelScrollLines() : 1);
    EXPECT_EQ(State(), (Seen{Stop, 0, static_cast<int16_t>(to), to, TimeText(to)}));
    EXPECT_EQ(changes, std::vector<int>{to});
    EXPECT_EQ(PanelTexts(), PanelAt(to));
}

const CursorInput CursorInputs[] = {
    {"Left", Qt::Key_Left, {}, -1},
    {"Right", Qt::Key_Right, {}, 1},
    {"Down", Qt::Key_Down, {}, -1},
    {"Up", Qt::Key_Up, {}, 1},
    {"PageDown", Qt::Key_PageDown, {}, -10},
    {"PageUp", Qt::Key_PageUp, {}, 10},
    {"Home", Qt::Key_Home, {}, -100},
    {"End", Qt::Key_End, {}, model::SampleMax - 100},
    {"WheelAway", Qt::Key_unknown, {0, 120}, 1},
    {"WheelToward", Qt::Key_unknown, {0, -120}, -1},
    {"TiltLeft", Qt::Key_unknown, {120, 0}, -1},
    {"TiltRight", Qt::Key_unknown, {-120, 0}, 1},
};

INSTANTIATE_TEST_SUITE_P(Form1, TimeCursorInput, ::testing::ValuesIn(CursorInputs),
                         [](const auto& test) { return std::string(test.param.name); });

// ---- Keys outside the text boxes ----------------------------------------------------------

class SpaceKey : public Playing, public ::testing::WithParamInterface<FocusPlace> {
public:
    void PressSpace() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); }
};

// Space starts a run from idle, stops it while it runs and continues it when paused, as the
// buttons would, where the focused control has no use for it.
TEST_P(SpaceKey, PlaysStopsAndContinuesAsTheButtonsWould) {
    QWidget* place = Get(QString::fromLatin1(GetParam().control));
    place->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), place);
    const QStringList before{Get<QCheckBox>("Check5")->isChecked() ? "on" : "off",
                             Get<QRadioButton>("Option1")->isChecked() ? "on" : "off"};

    AtStep(11, [this] { PressSpace(); });
    PressSpace();
    EXPECT_EQ(State(), (Seen{Continue, 0, 10, 10, QStringLiteral("0.50")}));
    PressSpace();

    EXPECT_EQ(clicks, QStringList({"Command1", "Command2", "Command2"}));
    EXPECT_EQ(Runs(shown), Runs(Samples(0, model::SampleMax)));
    EXPECT_EQ(State(), PausedAtEnd);
    EXPECT_EQ(QApplication::focusWidget(), place);
    EXPECT_EQ((QStringList{Get<QCheckBox>("Check5")->isChecked() ? "on" : "off",
                           Get<QRadioButton>("Option1")->isChecked() ? "on" : "off"}),
              before);
}

const FocusPlace SpacePlaces[] = {
    {"View", "Picture1"},
    {"Graph", "Picture3"},
    {"ScrollBar", "HScroll1"},
};

INSTANTIATE_TEST_SUITE_P(Form1, SpaceKey, ::testing::ValuesIn(SpacePlaces),
                         [](const auto& test) { return std::string(test.param.name); });

// A focused button, check box or option button keeps Space for itself: the keyboard's way
// to press or toggle it, which a user without a mouse needs.
struct OwnSpace {
    const char* name;
    const char* control;
    Seen after;
    bool checked; // after the key, for a check box or option button
};

void PrintTo(const OwnSpace& o, std::ostream* out) {
    *out << o.name;
}

class SpaceOnAControl : public Playing, public ::testing::WithParamInterface<OwnSpace> {};

TEST_P(SpaceOnAControl, DoesWhatTheControlDoes) {
    const OwnSpace& o = GetParam();
    QWidget* place = Get(QString::fromLatin1(o.control));
    place->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), place);
    QTest::keyClick(place, Qt::Key_Space);
    EXPECT_EQ(clicks, QStringList{QString::fromLatin1(o.control)});
    EXPECT_EQ(State(), o.after);
    if (auto* box = qobject_cast<QAbstractButton*>(place); box && box->isCheckable()) {
        EXPECT_EQ(box->isChecked(), o.checked);
    }
    EXPECT_EQ(QApplication::focusWidget(), place);
}

const Seen Idle{Stop, 0, 0, 0, QStringLiteral("0.00")};

const OwnSpace OwnSpaces[] = {
    {"StartButton", "Command1", IdleAtEnd, false},
    {"StopButtonWhileIdle", "Command2", Idle, false},
    {"RecomputeButton", "Command4", Seen{Continue, 0, 0, 0, QStringLiteral("0.00")}, false},
    {"CheckBox", "Check5", Idle, true},
    {"OptionButton", "Option2", Idle, true},
};

INSTANTIATE_TEST_SUITE_P(Form1, SpaceOnAControl, ::testing::ValuesIn(OwnSpaces),
                         [](const auto& test) { return std::string(test.param.name); });

// Left and Right step the time cursor, Home and End take it to its ends, wherever the focus
// is but in a text box; on an option button Left and Right choose among its frame's options
// (the accessibility tests hold that).
struct CursorKey {
    const char* name;
    const char* control;
    Qt::Key key;
    int from;
    int to;
};

void PrintTo(const CursorKey& k, std::ostream* out) {
    *out << k.name;
}

class CursorKeys : public Playing, public ::testing::WithParamInterface<CursorKey> {};

TEST_P(CursorKeys, MoveTheTimeCursor) {
    const CursorKey& k = GetParam();
    bar->setValue(k.from);
    QWidget* place = Get(QString::fromLatin1(k.control));
    place->setFocus(Qt::TabFocusReason);
    Forget();
    QTest::keyClick(place, k.key);
    EXPECT_EQ(State(), (Seen{Stop, 0, static_cast<int16_t>(k.to), k.to, TimeText(k.to)}));
    EXPECT_EQ(changes, k.to == k.from ? std::vector<int>{} : std::vector<int>{k.to});
    EXPECT_EQ(PanelTexts(), PanelAt(k.to));
    EXPECT_EQ(QApplication::focusWidget(), place);
    EXPECT_TRUE(Get<QRadioButton>("Option1")->isChecked()) << "no option button moved";
}

const CursorKey CursorKeyCases[] = {
    {"LeftInTheView", "Picture1", Qt::Key_Left, 100, 99},
    {"RightInTheView", "Picture1", Qt::Key_Right, 100, 101},
    {"HomeInTheView", "Picture1", Qt::Key_Home, 100, 0},
    {"EndInTheView", "Picture1", Qt::Key_End, 100, model::SampleMax},
    {"LeftAtTheStart", "Picture1", Qt::Key_Left, 0, 0},
    {"RightAtTheEnd", "Picture2", Qt::Key_Right, model::SampleMax, model::SampleMax},
    {"HomeOnAnOptionButton", "Option1", Qt::Key_Home, 100, 0},
    {"EndOnAnOptionButton", "Option1", Qt::Key_End, 100, model::SampleMax},
    {"RightOnAButton", "Command4", Qt::Key_Right, 100, 101},
    {"LeftOnACheckBox", "Check5", Qt::Key_Left, 100, 99},
    {"EndOnTheScrollBar", "HScroll1", Qt::Key_End, 100, model::SampleMax},
};

INSTANTIATE_TEST_SUITE_P(Form1, CursorKeys, ::testing::ValuesIn(CursorKeyCases),
                         [](const auto& test) { return std::string(test.param.name); });

// In a coefficient box and in the chooser's edit field the same keys edit the text.
struct TypedKey {
    const char* name;
    bool chooser;
    Qt::Key key;
    const char* text; // after the key, from the caret after the first character
    int caret;
};

void PrintTo(const TypedKey& k, std::ostream* out) {
    *out << k.name;
}

class KeysInATextBox : public Playing, public ::testing::WithParamInterface<TypedKey> {};

TEST_P(KeysInATextBox, EditTheText) {
    const TypedKey& k = GetParam();
    bar->setValue(100);
    QLineEdit* edit = k.chooser ? Get<QComboBox>("Combo1")->lineEdit() : Get<QLineEdit>("Text9");
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->setCursorPosition(1);
    Forget();
    QTest::keyClick(QApplication::focusWidget(), k.key);
    EXPECT_EQ(edit->text(), QString::fromLatin1(k.text));
    EXPECT_EQ(edit->cursorPosition(), k.caret);
    EXPECT_TRUE(clicks.isEmpty());
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(State(), (Seen{Stop, 0, 100, 100, TimeText(100)}));
}

const TypedKey TypedKeys[] = {
    {"SpaceInABox", false, Qt::Key_Space, "2 .00", 2},
    {"LeftInABox", false, Qt::Key_Left, "2.00", 0},
    {"RightInABox", false, Qt::Key_Right, "2.00", 2},
    {"HomeInABox", false, Qt::Key_Home, "2.00", 0},
    {"EndInABox", false, Qt::Key_End, "2.00", 4},
    {"SpaceInTheChooser", true, Qt::Key_Space, "x ", 2},
    {"LeftInTheChooser", true, Qt::Key_Left, "x", 0},
    {"HomeInTheChooser", true, Qt::Key_Home, "x", 0},
};

INSTANTIATE_TEST_SUITE_P(Form1, KeysInATextBox, ::testing::ValuesIn(TypedKeys),
                         [](const auto& test) { return std::string(test.param.name); });

// The thumb held during a run stays under the pointer while the loop moves the value; its
// release is the one Change that takes the run there.
TEST_F(Playing, ThumbHeldDuringARunMovesTheRunOnlyWhenReleased) {
    QPoint grip;
    int held = -1;
    QStringList whileHeld;
    AtStep(51, [&] {
        grip = ScrollPart(*bar, QStyle::SC_ScrollBarSlider).center();
        QTest::mousePress(bar, Qt::LeftButton, {}, grip);
        QTest::mouseMove(bar, grip + QPoint(60, 0));
        held = bar->sliderPosition();
        clock.onStep = [&, record = clock.onStep] {
            record();
            if (!bar->isSliderDown() || bar->sliderPosition() != held)
                whileHeld << QStringLiteral("step %1: down %2, thumb at %3")
                                 .arg(clock.step)
                                 .arg(bar->isSliderDown())
                                 .arg(bar->sliderPosition());
        };
    });
    AtStep(81, [&] {
        QTest::mouseRelease(bar, Qt::LeftButton, {}, grip + QPoint(60, 0));
        clock.onStep = [this] { RecordStep(); };
    });
    Click("Command1");

    ASSERT_GT(held, 80) << "the thumb must be held beyond where the run gets meanwhile";
    EXPECT_TRUE(whileHeld.isEmpty()) << whileHeld.join('\n').toStdString();
    EXPECT_EQ(Runs(changes),
              Runs(Joined(Joined(Samples(1, 80), {held}), Samples(held + 1, model::SampleMax))));
    EXPECT_EQ(Runs(shown), Runs(Joined(Samples(0, 80), Samples(held + 1, model::SampleMax))));
    EXPECT_TRUE(mismatches.isEmpty()) << mismatches.join('\n').toStdString();
    EXPECT_EQ(State(), IdleAtEnd);
}

struct NestedStart {
    const char* name;
    bool outerByContinue;
    Seen end;
};

void PrintTo(const NestedStart& n, std::ostream* out) {
    *out << n.name;
}

class StartDuringARun : public Playing, public ::testing::WithParamInterface<NestedStart> {};

// The inner run plays 0..400; the outer one then ends without a further step, leaving the
// state its own end gives.
TEST_P(StartDuringARun, PlaysFromZeroInsideAndEndsTheOuterRun) {
    const NestedStart& n = GetParam();
    if (n.outerByContinue) {
        AtStep(21, [this] { Click("Command2"); });
        Click("Command1");
    }
    Forget();
    const int steps = clock.step;
    AtStep(31, [this] { Click("Command1"); });
    Click(n.outerByContinue ? "Command2" : "Command1");

    const int outerFirst = n.outerByContinue ? 21 : 0;
    EXPECT_EQ(clock.step - steps, 31 + model::SampleMax + 1);
    EXPECT_EQ(Runs(shown),
              Runs(Joined(Samples(outerFirst, outerFirst + 30), Samples(0, model::SampleMax))));
    EXPECT_TRUE(mismatches.isEmpty()) << mismatches.join('\n').toStdString();
    EXPECT_EQ(State(), n.end);

    Forget();
    Click("Command2");
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(State(), n.end);
}

const NestedStart NestedStarts[] = {
    {"OuterBegunByStart", false, IdleAtEnd},
    {"OuterBegunByContinue", true, PausedAtEnd},
};

INSTANTIATE_TEST_SUITE_P(Form1, StartDuringARun, ::testing::ValuesIn(NestedStarts),
                         [](const auto& test) { return std::string(test.param.name); });

// A stop during the inner run pauses both on the sample shown.
TEST_F(Playing, StopDuringANestedRunPausesOnTheShownSample) {
    AtStep(31, [this] { Click("Command1"); });
    AtStep(31 + 51, [this] { Click("Command2"); });
    Click("Command1");
    EXPECT_EQ(clock.step, 31 + 51) << "neither run makes another step";
    EXPECT_EQ(Runs(shown), Runs(Joined(Samples(0, 30), Samples(0, 50))));
    EXPECT_EQ(State(), (Seen{Continue, 0, 50, 50, QStringLiteral("2.50")}));

    Forget();
    Click("Command2");
    EXPECT_EQ(Runs(shown), Runs(Samples(51, model::SampleMax)));
    EXPECT_EQ(State(), PausedAtEnd);
}

// The box the user is typing into keeps the typed text over the steps and commits it when
// the focus leaves; every other box is written from the coefficients at each step, and the
// box that holds the focus is left alone even before anything is typed into it.
TEST_F(Playing, TypingDuringARunIsKeptUntilTheFocusLeaves) {
    auto* typed = Get<QLineEdit>("Text9");        // c8 of x, 2.00
    auto* written = Get<QLineEdit>("Text8");      // c7 of x, 2.00
    auto* focusedOnly = Get<QLineEdit>("Text10"); // c9 of x, 0.00
    QStringList seen;
    AtStep(11, [&] {
        Click("Text9");
        QTest::keyClick(typed, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(typed, "3,5");
        written->setText(QStringLiteral("stale"));
    });
    AtStep(12, [&] { seen << typed->text() << written->text(); });
    AtStep(21, [&] {
        seen << typed->text();
        Click("Text10"); // commits Text9
        seen << typed->text();
        focusedOnly->setText(QStringLiteral("stale"));
    });
    AtStep(22, [&] { seen << focusedOnly->text(); });
    const auto before = form.tables()->PosTab;
    Click("Command1");

    EXPECT_EQ(seen, QStringList({"3,5", "2.00", "3,5", "3.50", "stale"}));
    EXPECT_EQ(form.equations().Coef[0][8], 3.5f);
    EXPECT_EQ(typed->text(), QStringLiteral("3.50"));
    EXPECT_TRUE(form.tables()->PosTab == before) << "nothing recomputed";
    EXPECT_EQ(State(), IdleAtEnd);
    Click("Text9");
    EXPECT_EQ(focusedOnly->text(), QStringLiteral("0.00")) << "leaving the box shows c9 again";
    EXPECT_EQ(form.equations().Coef[0][9], 0.0f);
}

// What the user does in Text8 (c7 of x, 2.00) during a run: the steps between the click and
// the keys must keep the box's text, selection and caret, so the keys act as on a box at rest.
struct InTheBox {
    const char* name;
    std::function<void(QLineEdit&)> before; // right after the click that gives it the focus
    const char* keys;                       // some steps later
    const char* whileFocused;
    float stored;
    const char* shown; // after leaving it
};

void PrintTo(const InTheBox& c, std::ostream* out) {
    *out << c.name;
}

class FocusedDuringARun : public Playing, public ::testing::WithParamInterface<InTheBox> {};

TEST_P(FocusedDuringARun, KeepsWhatTheUserSelectedAndTyped) {
    const InTheBox& c = GetParam();
    auto* box = Get<QLineEdit>("Text8");
    QString typed;
    QString selected;
    AtStep(11, [&] {
        Click("Text8");
        c.before(*box);
        selected = box->selectedText();
    });
    AtStep(29, [&] {
        EXPECT_EQ(box->selectedText(), selected) << "the selection lasts over 18 steps";
        QTest::keyClicks(box, c.keys);
        typed = box->text();
    });
    AtStep(40, [&] { Click("Text10"); });
    Click("Command1");

    EXPECT_EQ(typed, QString::fromUtf8(c.whileFocused));
    EXPECT_EQ(form.equations().Coef[0][7], c.stored);
    EXPECT_EQ(box->text(), QString::fromUtf8(c.shown));
    EXPECT_EQ(State(), IdleAtEnd);
}

const InTheBox InTheBoxCases[] = {
    {"SelectAllThenType", [](QLineEdit& b) { QTest::keyClick(&b, Qt::Key_A, Qt::ControlModifier); },
     "3", "3", 3.0f, "3.00"},
    {"CaretAtTheStartThenType", [](QLineEdit& b) { QTest::keyClick(&b, Qt::Key_Home); }, "1",
     "12.00", 12.0f, "12.00"},
    {"SelectTheDecimalsThenType", [](QLineEdit& b) { b.setSelection(2, 2); }, "5", "2.5", 2.5f,
     "2.50"},
};

INSTANTIATE_TEST_SUITE_P(Form1, FocusedDuringARun, ::testing::ValuesIn(InTheBoxCases),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace

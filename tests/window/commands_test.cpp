// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The commands around the window: its context menu, its shortcuts, equation files, examples,
// data export, pictures and help, driven with real mouse and key events where the wiring
// matters. The file dialogs and messages are answered by the test.

#include "file_test_support.h"
#include "form1_test_support.h"

#include "files/csv_export.h"
#include "files/equation_file.h"
#include "model/examples.h"
#include "window/commands.h"
#include "window/controls.h"
#include "window/editor.h"
#include "window/picture_box.h"
#include "window/picture_dialog.h"
#include "window/print_preview.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPrinter>
#include <QProcessEnvironment>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>

namespace {

using Ask = Commands::Ask;

// One record per call of the path-asking hook: the kind of dialog, the folder it would open in and
// the file name it would propose. Tests compare folder to check which folder is remembered and
// name to check the proposed default.
struct Asked {
    Ask ask;
    QString folder;
    QString name;
};

// What "Přepočítej" leaves, also when it ends a run.
const Seen Recomputed{Continue, 0, 0, 0, QStringLiteral("0.00")};

// Bit for bit, so that a coefficient that went through text or double shows.
testing::AssertionResult SameEquations(const model::Equations& a, const model::Equations& b) {
    // Coefficients are compared as 32-bit patterns rather than with ==, so -0.0f and 0.0f count as
    // different. The first differing coefficient is reported with its coordinate and index, and
    // both values are printed.
    for (int j = 0; j < model::CoordCount; ++j) {
        for (int k = 0; k < model::CoefCount; ++k) {
            if (std::bit_cast<std::uint32_t>(a.Coef[j][k]) !=
                std::bit_cast<std::uint32_t>(b.Coef[j][k]))
                return testing::AssertionFailure()
                       << "Coef[" << j << "][" << k << "]: " << a.Coef[j][k] << " vs "
                       << b.Coef[j][k];
        }
        // The flags are compared as stored values, not as booleans, so a flag holding another
        // non-zero value than the saved one also counts as a difference.
        for (int f = 0; f < model::FactorCount; ++f) {
            if (a.bFactorOn[j][f] != b.bFactorOn[j][f])
                return testing::AssertionFailure()
                       << "bFactorOn[" << j << "][" << f << "]: " << a.bFactorOn[j][f] << " vs "
                       << b.bFactorOn[j][f];
        }
    }
    // Reached only when every coefficient and every flag of every coordinate matched.
    return testing::AssertionSuccess();
}

// Every table bit for bit; the arcs only where there is a circle, since elsewhere they keep
// whatever an earlier computation left.
testing::AssertionResult SameTables(const model::MotionTables& a, const model::MotionTables& b) {
    // memcmp takes the raw bytes of each whole member, and sizeof x measures the array itself
    // rather than a pointer. Sign of zero therefore counts, and a NaN equals itself only when its
    // bits are identical.
    const auto differs = [](const auto& x, const auto& y) {
        return std::memcmp(&x, &y, sizeof x) != 0;
    };
    // All differences are worked out first, and the loop below then names the first differing
    // table in this order. ArcTab is left out here because the loop after that checks it only at
    // some samples.
    const std::pair<const char*, bool> tables[] = {
        {"TimeTab", differs(a.TimeTab, b.TimeTab)},
        {"PosTab", differs(a.PosTab, b.PosTab)},
        {"VelTab", differs(a.VelTab, b.VelTab)},
        {"SpeedTab", differs(a.SpeedTab, b.SpeedTab)},
        {"AccTab", differs(a.AccTab, b.AccTab)},
        {"AccMagTab", differs(a.AccMagTab, b.AccMagTab)},
        {"TangentTab", differs(a.TangentTab, b.TangentTab)},
        {"NormalTab", differs(a.NormalTab, b.NormalTab)},
        {"BinormalTab", differs(a.BinormalTab, b.BinormalTab)},
        {"AccTanTab", differs(a.AccTanTab, b.AccTanTab)},
        {"AccNormTab", differs(a.AccNormTab, b.AccNormTab)},
        {"RadiusTab", differs(a.RadiusTab, b.RadiusTab)},
        {"CentreTab", differs(a.CentreTab, b.CentreTab)},
        {"bOutOfRangeTab", differs(a.bOutOfRangeTab, b.bOutOfRangeTab)},
    };
    for (const auto& [name, different] : tables) {
        if (different) return testing::AssertionFailure() << name << " differs";
    }
    // ArcTab is compared only at samples whose radius is positive. For a straight-line motion
    // whose RadiusTab is all zero, every sample is skipped, so arcs left by an earlier computation
    // cannot fail the comparison.
    for (int i = 0; i < model::SampleCount; ++i) {
        if (a.RadiusTab[i] > 0.0f && differs(a.ArcTab[i], b.ArcTab[i]))
            return testing::AssertionFailure() << "ArcTab differs at sample " << i;
    }
    return testing::AssertionSuccess();
}

// A freshly computed set of tables from eq alone. It is the reference for what the window must
// hold after a load, which shows that the load recomputed rather than kept the old tables.
std::unique_ptr<model::MotionTables> Computed(const model::Equations& eq) {
    std::unique_ptr<model::MotionTables> tab = model::AllocateMotionTables();
    model::ComputeMotion(eq, *tab);
    return tab;
}

// A deep copy into a new allocation. A Snapshot therefore stays fixed while the form later
// recomputes its own tables.
std::unique_ptr<model::MotionTables> CopyOf(const model::MotionTables& tab) {
    std::unique_ptr<model::MotionTables> copy = model::AllocateMotionTables();
    *copy = tab;
    return copy;
}

// Singles that a careless round trip through text or double would change, every factor
// switch pattern, and values at the ends of the accepted range.
model::Equations Awkward() {
    // Each coefficient is first filled from a formula: j=1, k=2 gives 0.3 - 0.7 + 0.013 = -0.387.
    // A factor is on unless (j + f) is a multiple of 3, so j=1, f=2 is off and j=1, f=0 is on.
    model::Equations eq;
    for (int j = 0; j < model::CoordCount; ++j) {
        for (int k = 0; k < model::CoefCount; ++k)
            eq.Coef[j][k] = static_cast<float>(0.1 * (k + 1) - 0.7 * j + 0.013);
        for (int f = 0; f < model::FactorCount; ++f)
            eq.bFactorOn[j][f] = (j + f) % 3 != 0 ? model::FlagOn : model::FlagOff;
    }
    // Coordinate 0 gets all four factors switched on, so that every special value set on it below
    // is shown in the editor rather than blanked.
    eq.bFactorOn[0] = {model::FlagOn, model::FlagOn, model::FlagOn, model::FlagOn};
    // One float step above 0.01. A round trip through text with a few decimals would come back as
    // a different float.
    eq.Coef[0][0] = std::nextafter(0.01f, 1.0f);
    // Negative zero, which only the bit comparison in SameEquations tells apart from +0.
    eq.Coef[0][3] = -0.0f;
    eq.Coef[0][4] = 1.0f / 3.0f;
    // One float step below 2.0, which rounds to 2 in any short decimal text.
    eq.Coef[0][8] = std::nextafter(2.0f, 0.0f);
    eq.Coef[0][11] = -0.125f;
    // 100 and -100 are accepted, whereas the CoefficientOutOfRange file below steps over the range
    // with 100.5.
    eq.Coef[1][3] = 100.0f;
    eq.Coef[1][7] = -100.0f;
    // Below the normal range, so a writer that flushes subnormals to zero would lose it.
    eq.Coef[2][1] = 1.0e-45f; // the smallest subnormal
    // FLT_MIN, the smallest normal float, whose decimal form needs all nine significant digits to
    // come back exactly.
    eq.Coef[2][5] = 1.17549435e-38f;
    eq.Coef[2][10] = 0.1f;
    return eq;
}

// The factor each coefficient belongs to.
int FactorOfCoefficient(int k) {
    // Coefficients 0–3 belong to factor 0, 4–6 and 12 to factor 1, 7–9 and 13 to factor 2, and
    // 10–11 to factor 3. For example k = 8 gives factor 2. k must lie in 0..CoefCount-1, since the
    // index is not checked.
    constexpr std::array<int, model::CoefCount> factor{0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 1, 2};
    return factor[static_cast<std::size_t>(k)];
}

QImage Pixels(const QImage& image) {
    // The image is converted to ARGB32 and its pixel ratio reset to 1. Comparisons then see raw
    // device pixels, whatever format and ratio the image came with.
    QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    pixels.setDevicePixelRatio(1.0);
    return pixels;
}

QSize DeviceSize(const QWidget& w, QSize size) {
    // Logical size scaled by the widget's pixel ratio and rounded. For example, 400×300 at ratio 2
    // gives 800×600.
    return (QSizeF(size) * w.devicePixelRatioF()).toSize();
}

QStringList FilesIn(const QString& folder) {
    // Hidden entries are listed too, so a hidden leftover counts as a file. The list is sorted by
    // name, so two listings compare equal whatever order the directory returns.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}

QStringList Captions(const QMenu& menu) {
    // Separators are skipped, and a submenu's entry counts by its own text.
    QStringList captions;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator()) captions << action->text();
    }
    return captions;
}

QAction* ActionOf(const QMenu& menu, const QString& caption) {
    // Returns the first action whose text matches exactly. When none matches, it records a
    // non-fatal failure and returns null, and the test goes on.
    for (QAction* action : menu.actions()) {
        if (action->text() == caption) return action;
    }
    ADD_FAILURE() << "no menu entry " << caption.toStdString();
    return nullptr;
}

QDialog* VisibleHelp() {
    // Only a visible dialog with the help title is returned. A help dialog that was closed but not
    // yet deleted therefore already counts as gone.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(w);
            dialog && dialog->isVisible() && dialog->windowTitle() == QStringLiteral("Nápověda"))
            return dialog;
    }
    return nullptr;
}

void DeleteClosed() {
    // Delivers the pending DeferredDelete events of all objects now. Objects on which deleteLater
    // was called, or that delete themselves on close, are destroyed before a QPointer to them is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Menu entries are found by their exact text, so these captions must match the window's menu
// character for character.
const QString OpenCaption = QStringLiteral("Otevřít rovnice…");
const QString SaveCaption = QStringLiteral("Uložit rovnice…");
const QString FreeFormCaption = QStringLiteral("Vlastní rovnice…");
const QString ExamplesCaption = QStringLiteral("Příklady");
const QString ExportCaption = QStringLiteral("Exportovat data (CSV)…");
const QString VideoCaption = QStringLiteral("Exportovat animaci…");
const QString ViewPictureCaption = QStringLiteral("Uložit obrázek pohledu…");
const QString GraphPictureCaption = QStringLiteral("Uložit obrázek grafu…");
const QString WindowPictureCaption = QStringLiteral("Uložit obrázek okna…");
const QString CopyCaption = QStringLiteral("Kopírovat obrázek");
const QString HelpCaption = QStringLiteral("Nápověda");
const QString PrintCaption = QStringLiteral("Tisk…");

class WindowCommands : public LoadedForm {
public:
    void SetUp() override {
        // Test mode makes QStandardPaths return locations set aside for tests, which the settings
        // test compares with DocumentsLocation.
        QStandardPaths::setTestModeEnabled(true);
        // Settings of their own: CTest runs other tests that remember folders at the same time.
        // On Unix both formats name the same file.
        ASSERT_TRUE(settingsDir.isValid());
        // The settings paths must be set before LoadedForm::SetUp, because the form reads its
        // settings while it is being set up there.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
        LoadedForm::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(dir.isValid());
        // Installed once the form exists, and every test below relies on it. Each file dialog is
        // recorded, whileOpen runs as if the dialog were open, and answer comes back. An empty
        // answer stands for a cancel.
        form.commands().SetAskPath([this](Ask ask, const QString& folder, const QString& name) {
            asked.push_back({ask, folder, name});
            if (whileOpen) whileOpen();
            return answer;
        });
        // The picture dialog is answered with what it proposes, as by a user who takes it.
        form.commands().SetAskPicture([this](const PictureChoice& proposed) {
            // Every proposal is recorded. The answer is pictureAnswer when a test has set one,
            // otherwise the proposal itself.
            picturesAsked.push_back(proposed);
            return std::optional<PictureChoice>(pictureAnswer.value_or(proposed));
        });
        form.commands().SetTell([this](const QString& message) {
            // Each message is recorded instead of being shown. whileOpen also runs here, so a
            // message box counts as an open dialog.
            told << message;
            if (whileOpen) whileOpen();
        });
    }
    void TearDown() override {
        // The playback clock is detached first, so the form no longer steps it.
        form.SetPlaybackClock(nullptr);
        // Closes popups one at a time until none is left, since closing one popup can leave its
        // parent menu active. Help dialogs are closed in the same way, and the flush then deletes
        // them all, so nothing reaches the next test.
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        while (QDialog* help = VisibleHelp())
            help->close();
        DeleteClosed();
    }

    QString Path(const QString& name) const { return dir.filePath(name); }

    // The help window keeps the command that opened it until it is closed: once it shows,
    // meanwhile runs and Esc closes it. helpShown tells whether it came.
    void CloseHelpOnceShown(const std::function<void()>& meanwhile = {}) {
        // The timer must be started before the command that opens help. That command returns only
        // once help has closed, so the closing has to come from a timer running inside the
        // dialog's own event loop.
        helpShown = false;
        auto* timer = new QTimer(&form);
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, &form,
                         [this, timer, meanwhile, tries = 0]() mutable {
                             QDialog* help = VisibleHelp();
                             // tries lives in the mutable lambda. After 200 ticks of 5 ms, about
                             // one second, without a help window the watch ends and helpShown
                             // stays false.
                             if (help == nullptr && ++tries < 200) return;
                             // deleteLater only schedules the deletion, so stop still acts on a
                             // live timer. Stopping it keeps meanwhile from running a second time.
                             timer->deleteLater();
                             timer->stop();
                             if (help == nullptr) return;
                             helpShown = true;
                             if (meanwhile) meanwhile();
                             // Esc is sent to the dialog as a key event, so closing help by
                             // keyboard is exercised as well. The tests then check that
                             // VisibleHelp returns null.
                             QTest::keyClick(help, Qt::Key_Escape);
                         });
        timer->start();
    }

    // Keys as the keyboard sends them: through the window to the focused control.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Key clicks go to the window handle rather than to a widget, so Qt delivers them as
        // keyboard input: to the focused control, and through the window's shortcuts.
        QTest::keyClick(form.windowHandle(), key, modifiers);
    }
    void CtrlKey(Qt::Key key) { Key(key, Qt::ControlModifier); }

    void Click(const QString& name, QPoint at = {}) {
        // A null point makes QTest click at the centre of the widget.
        QTest::mouseClick(Get(name), Qt::LeftButton, {}, at);
    }

    // A menu as the right-click over the control would open it; owned by the test.
    std::unique_ptr<QMenu> Menu(const char* over = nullptr) {
        // The menu is built directly rather than opened by a click. The unique_ptr deletes it at
        // the end of the test. A null over builds the menu for the window's background.
        return std::unique_ptr<QMenu>(
            form.commands().MenuFor(over ? Get(QString::fromLatin1(over)) : nullptr));
    }
    // Picks an entry of a menu made for the control, answering its dialog with path.
    void Pick(const char* over, const QString& caption, const QString& path) {
        // answer is set before the trigger, because the triggered command asks its file dialog at
        // once through the hook. If the caption is missing, ActionOf has already recorded a
        // failure and nothing is triggered.
        const std::unique_ptr<QMenu> menu = Menu(over);
        answer = path;
        if (QAction* action = ActionOf(*menu, caption)) action->trigger();
    }

    Seen State() { return SeenOn(form); }

    // The editor rows of every coordinate show the equations, switched-off rows empty.
    testing::AssertionResult EditorShows(const model::Equations& eq) {
        // The editor shows one coordinate at a time, so each coordinate is selected through
        // Option5, Option6 and Option7 before its boxes Text1..Text14 and switches Check8..Check11
        // are read.
        const char* options[] = {"Option5", "Option6", "Option7"};
        QStringList wrong;
        for (int j = 0; j < model::CoordCount; ++j) {
            Click(QString::fromLatin1(options[j]));
            for (int box = 1; box <= 14; ++box) {
                // Each box maps to a coefficient through CoefficientOf. A coefficient whose factor
                // is switched off must leave its box empty, while one that is on must show
                // Format00 of the value.
                const int k = CoefficientOf(static_cast<int16_t>(box));
                const bool on = eq.bFactorOn[j][FactorOfCoefficient(k)] != 0;
                const QString expected = on ? Format00(eq.Coef[j][k]) : QString();
                const QString shown = Get<QLineEdit>(QStringLiteral("Text%1").arg(box))->text();
                if (shown != expected)
                    wrong << QStringLiteral("coordinate %1 Text%2: \"%3\", not \"%4\"")
                                 .arg(j)
                                 .arg(box)
                                 .arg(shown, expected);
            }
            for (int f = 0; f < model::FactorCount; ++f) {
                // Check8 + f is the switch of factor f, so Check10 belongs to factor 2.
                const bool checked =
                    Get<QCheckBox>(QStringLiteral("Check%1").arg(8 + f))->isChecked();
                if (checked != (eq.bFactorOn[j][f] != 0))
                    wrong << QStringLiteral("coordinate %1 Check%2: %3")
                                 .arg(j)
                                 .arg(8 + f)
                                 .arg(checked);
            }
        }
        // Coordinate 0 is selected again afterwards, since the other tests expect the editor to
        // show the first coordinate, for example x's c8 in Text9.
        Click(QStringLiteral("Option5"));
        // Mismatches are collected across all coordinates and reported together in a single
        // failure.
        if (wrong.isEmpty()) return testing::AssertionSuccess();
        return testing::AssertionFailure() << wrong.join('\n').toStdString();
    }

    // Graph g's picture box and its range and title labels.
    std::vector<QRect> GraphParts(int g) {
        // Per graph, the picture box comes first, followed by its six range and title labels.
        // Graph 0 is Picture2 and graph 1 is Picture3.
        const char* const parts[2][7] = {
            {"Picture2", "Label33", "Label34", "Label41", "Label37", "Label38", "Label42"},
            {"Picture3", "Label35", "Label36", "Label43", "Label39", "Label40", "Label44"}};
        std::vector<QRect> rects;
        for (const char* part : parts[g])
            rects.push_back(Get(QString::fromLatin1(part))->geometry());
        return rects;
    }

    // A graph's picture is its box and its range and title labels, nothing else: the graph
    // as drawn, white wherever there is neither it nor a label. A white margin goes around
    // them, as wide at the left as at the top and the bottom, and wider at the right.
    void ExpectGraphPicture(const QImage& picture, const char* graph) {
        // The name of the box decides which graph's parts are used; any name other than Picture2
        // means graph 1.
        auto* box = Get<PictureBox>(QString::fromLatin1(graph));
        const int g = box->objectName() == QStringLiteral("Picture2") ? 0 : 1;
        const std::vector<QRect> parts = GraphParts(g);
        QRect area;
        for (const QRect& part : parts)
            area |= part;
        const QSize parted = DeviceSize(form, area.size());
        // The margin is derived from the height. Parts 200 device pixels tall in a picture 240
        // high give a margin of 20. The picture must then be wider than the parts plus 40.
        const int margin = (picture.height() - parted.height()) / 2;
        EXPECT_GT(margin, 0);
        EXPECT_EQ(picture.height(), parted.height() + 2 * margin);
        EXPECT_GT(picture.width(), parted.width() + 2 * margin);
        const qreal ratio = form.devicePixelRatioF();
        const QPoint offset(margin, margin);
        // The box's offset within the union of the parts, in device pixels, shifted by the margin.
        // With the box at (10, 5) relative to the union, ratio 2 and margin 20, this gives (40,
        // 30).
        const QRect inside((QPointF(box->geometry().topLeft() - area.topLeft()) * ratio).toPoint() +
                               offset,
                           DeviceSize(form, box->size()));
        // That region of the picture must equal the box's backing image pixel for pixel, so the
        // graph is copied as drawn rather than redrawn.
        EXPECT_EQ(PixelsApart(Pixels(picture).copy(inside), Pixels(box->BackingImage())), 0)
            << "the graph's drawing is not in its picture";
        const QImage pixels = Pixels(picture);
        int stray = 0;
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x) {
                // Each device pixel is mapped back to window coordinates. Parts are widened by one
                // pixel to absorb rounding at their edges, and any pixel outside them that is not
                // pure white counts as stray.
                const QPoint at =
                    area.topLeft() + (QPointF(QPoint(x, y) - offset) / ratio).toPoint();
                const bool covered = std::any_of(parts.begin(), parts.end(), [&](const QRect& r) {
                    return r.adjusted(-1, -1, 1, 1).contains(at);
                });
                if (!covered && pixels.pixel(x, y) != qRgb(255, 255, 255)) ++stray;
            }
        EXPECT_EQ(stray, 0) << "something besides the graph and its labels";
    }

    // Everything a command that did nothing must leave as it was.
    struct Snapshot {
        // tab is a deep copy made by CopyOf, so later recomputation by the form does not change
        // the snapshot.
        model::Equations eq;
        std::unique_ptr<model::MotionTables> tab;
        Seen seen;
        QStringList texts;
    };
    Snapshot Take() {
        // Only the boxes of the coordinate selected at the time are read.
        QStringList texts;
        for (int box = 1; box <= 14; ++box)
            texts << Get<QLineEdit>(QStringLiteral("Text%1").arg(box))->text();
        return {form.equations(), CopyOf(*form.tables()), State(), texts};
    }
    void ExpectUnchanged(const Snapshot& before) {
        const Snapshot now = Take();
        EXPECT_TRUE(SameEquations(now.eq, before.eq));
        EXPECT_TRUE(SameTables(*now.tab, *before.tab));
        EXPECT_EQ(now.seen, before.seen);
        EXPECT_EQ(now.texts, before.texts);
    }

    void ExpectLoaded(const model::Equations& eq) {
        // The tables must equal a fresh computation from eq, so the load recomputed rather than
        // kept the old tables.
        EXPECT_TRUE(SameEquations(form.equations(), eq));
        EXPECT_TRUE(SameTables(*form.tables(), *Computed(eq)));
        // The cursor is back at the first sample, the start of the equations' span.
        Seen recomputed = Recomputed;
        // Only the time differs from Recomputed. A TimeStart of 0 gives "0.00" and one of 1.5
        // gives "1.50".
        recomputed.time = QString::number(double(eq.TimeStart), 'f', 2);
        EXPECT_EQ(State(), recomputed);
        EXPECT_TRUE(EditorShows(eq));
    }

    // A separate folder for the settings, redirected in SetUp, and another for the files the tests
    // write. Both are removed with the fixture.
    QTemporaryDir settingsDir;
    QTemporaryDir dir;
    QString answer;                           // what the next file dialog answers; empty: cancelled
    std::vector<Asked> asked;                 // every file dialog that would have opened
    std::vector<PictureChoice> picturesAsked; // every picture dialog, with its proposal
    std::optional<PictureChoice> pictureAnswer; // what it answers; none: the proposal
    QStringList told;                           // every message that would have been shown
    std::function<void()> whileOpen;            // runs while a dialog or message is open
    bool helpShown = false;
};

// ---- Shortcuts ------------------------------------------------------------------------------

struct Shortcut {
    // Used as the test's name suffix and printed by PrintTo.
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool asks; // else the help window opens
    // Checked only when asks is true; the F1 entry's value is not used.
    Ask ask;
    // The default name the dialog must propose; empty for opening.
    const char* fileName;
};

// Google Test prints a parameter with this function in its failure messages.
void PrintTo(const Shortcut& s, std::ostream* out) {
    *out << s.name;
}

// Three kinds of control that can hold the focus. Every shortcut must work from each of them.
const FocusPlace ShortcutPlaces[] = {
    {"InTheView", "Picture1"},
    {"InACheckBox", "Check4"},
    {"InACoefficientBox", "Text9"},
};

const Shortcut Shortcuts[] = {
    {"CtrlO", Qt::Key_O, Qt::ControlModifier, true, Ask::OpenEquations, ""},
    {"CtrlS", Qt::Key_S, Qt::ControlModifier, true, Ask::SaveEquations, "rovnice.pohyb"},
    {"CtrlE", Qt::Key_E, Qt::ControlModifier, true, Ask::ExportData, "pohyb.csv"},
    {"F1", Qt::Key_F1, Qt::NoModifier, false, Ask::OpenEquations, ""},
};

class ShortcutFrom : public WindowCommands,
                     public testing::WithParamInterface<std::tuple<FocusPlace, Shortcut>> {};

// A cancelled dialog leaves everything as it was.
TEST_P(ShortcutFrom, AnyControlAsksOrShowsHelp) {
    // The focus is placed and confirmed before the key is sent, since the shortcut has to work
    // from that control.
    const auto& [place, shortcut] = GetParam();
    QWidget* focus = Get(QString::fromLatin1(place.control));
    focus->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), focus);
    const Snapshot before = Take();

    // An empty answer cancels the dialog, so the command must leave everything untouched.
    answer.clear();
    // The help watch is armed before the key, because F1 returns only once help has closed.
    if (!shortcut.asks) CloseHelpOnceShown();
    Key(shortcut.key, shortcut.modifiers);

    if (shortcut.asks) {
        ASSERT_EQ(asked.size(), 1u) << "the dialog was not asked for";
        EXPECT_EQ(asked[0].ask, shortcut.ask);
        EXPECT_EQ(asked[0].name, QString::fromLatin1(shortcut.fileName));
        EXPECT_EQ(VisibleHelp(), nullptr);
    } else {
        EXPECT_TRUE(asked.empty());
        EXPECT_TRUE(helpShown) << "no help window";
        EXPECT_EQ(VisibleHelp(), nullptr) << "Esc did not close it";
    }
    EXPECT_TRUE(told.isEmpty()) << told.join('\n').toStdString();
    // A cancelled dialog writes nothing into the test's folder.
    EXPECT_TRUE(FilesIn(dir.path()).isEmpty());
    ExpectUnchanged(before);
}

// Every focus place is combined with every shortcut, giving names such as InTheView_CtrlO.
INSTANTIATE_TEST_SUITE_P(Form1, ShortcutFrom,
                         testing::Combine(testing::ValuesIn(ShortcutPlaces),
                                          testing::ValuesIn(Shortcuts)),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param).name) + '_' +
                                    std::get<1>(test.param).name;
                         });

// ---- Context menu ---------------------------------------------------------------------------

struct MenuPlace {
    const char* name;
    // Null stands for the window's own background.
    const char* control; // null: the window's background
    // True where the menu gains the graph picture entry.
    bool graph;
};

void PrintTo(const MenuPlace& p, std::ostream* out) {
    *out << p.name;
}

const MenuPlace MenuPlaces[] = {
    {"Background", nullptr, false},         {"Frame", "Frame1", false},
    {"LabelOnTheWindow", "Label48", false}, {"LabelInAFrame", "Label18", false},
    {"ValueLabel", "Label11", false},       {"Graph1", "Picture2", true},
    {"Graph2", "Picture3", true},
};

class MenuOver : public WindowCommands, public testing::WithParamInterface<MenuPlace> {
public:
    // A point of the window where the place itself, not one of its controls, takes the click.
    QPoint PointOn(const char* control) {
        // The centre is tried first. If something else takes it, the area is scanned every 2
        // pixels, 3 pixels in from the edges, for a point whose topmost child is the control
        // itself, or no child at all for the background. The right-click then lands on the place
        // and not on one of its labels or buttons.
        QWidget* place = control ? Get(QString::fromLatin1(control)) : &form;
        const QRect area = control ? place->geometry() : form.rect();
        QWidget* parent = control ? place->parentWidget() : &form;
        // geometry is in the parent's coordinates, so the point is mapped through the parent into
        // the form's coordinates.
        const QPoint centre = parent->mapTo(&form, area.center());
        if (form.childAt(centre) == (control ? place : nullptr)) return centre;
        for (int y = area.top() + 3; y < area.bottom() - 2; y += 2) {
            for (int x = area.left() + 3; x < area.right() - 2; x += 2) {
                const QPoint at = parent->mapTo(&form, QPoint(x, y));
                if (form.childAt(at) == (control ? place : nullptr)) return at;
            }
        }
        // When no such point exists, the test fails and the window's origin is returned.
        ADD_FAILURE() << "no free point on " << (control ? control : "the window");
        return {};
    }
};

TEST_P(MenuOver, RightClickOpensTheMenuWithItsShortcuts) {
    const MenuPlace& place = GetParam();
    const QPoint at = PointOn(place.control);
    // Press and release are sent to the window handle separately, so the menu opens as from a real
    // right-click.
    QTest::mousePress(form.windowHandle(), Qt::RightButton, {}, at);
    QTest::mouseRelease(form.windowHandle(), Qt::RightButton, {}, at);

    // QPointer goes null when the menu is deleted, which the end of the test checks.
    QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no menu";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QStringList expected{OpenCaption,   SaveCaption,  FreeFormCaption,   ExamplesCaption,
                         ExportCaption, VideoCaption, ViewPictureCaption};
    // The graph picture entry appears only when the menu is opened over a graph, right after the
    // view picture entry.
    if (place.graph) expected << GraphPictureCaption;
    expected << WindowPictureCaption << CopyCaption << PrintCaption << HelpCaption;
    EXPECT_EQ(Captions(*menu), expected);

    const std::pair<QString, QKeySequence> keys[] = {
        {OpenCaption, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {SaveCaption, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {ExportCaption, QKeySequence(Qt::CTRL | Qt::Key_E)},
        {FreeFormCaption, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)},
        {HelpCaption, QKeySequence(Qt::Key_F1)},
        {PrintCaption, QKeySequence(Qt::CTRL | Qt::Key_P)},
    };
    // Each action must carry exactly its listed shortcut. Entries not listed must have none, since
    // shortcut then stays an empty QKeySequence.
    for (const QAction* action : menu->actions()) {
        QKeySequence shortcut;
        for (const auto& [caption, key] : keys) {
            if (action->text() == caption) shortcut = key;
        }
        EXPECT_EQ(action->shortcut(), shortcut) << action->text().toStdString();
    }
    QAction* examples = ActionOf(*menu, ExamplesCaption);
    ASSERT_TRUE(examples && examples->menu());
    QStringList names;
    // The submenu lists the examples in model order. Each name is converted with its explicit
    // size.
    for (const model::Example& example : model::Examples())
        names << QString::fromUtf8(example.name.data(),
                                   static_cast<qsizetype>(example.name.size()));
    EXPECT_EQ(Captions(*examples->menu()), names);

    // After Esc and a flush of deferred deletes, the menu must be gone, so a closed menu deletes
    // itself.
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    DeleteClosed();
    EXPECT_TRUE(menu.isNull()) << "a closed menu is kept";
    EXPECT_TRUE(asked.empty());
}

// What the menu copies is the graph it was opened on, else the whole window.
TEST_P(MenuOver, CopyTakesThePictureOfThePlace) {
    const MenuPlace& place = GetParam();
    // The clipboard is primed with text. If the command does not replace it with an image, image()
    // comes back null.
    QApplication::clipboard()->setText(QStringLiteral("před"));
    const QPoint at = PointOn(place.control);
    QTest::mousePress(form.windowHandle(), Qt::RightButton, {}, at);
    QTest::mouseRelease(form.windowHandle(), Qt::RightButton, {}, at);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no menu";
    QAction* copy = ActionOf(*menu, CopyCaption);
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    // The entry is clicked at the centre of its geometry, as a user would click it, rather than
    // triggered.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    const QImage copied = QApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull()) << "nothing on the clipboard";
    if (place.graph) {
        ExpectGraphPicture(copied, place.control);
    } else {
        // For any place other than a graph, the whole window is copied, at device pixels.
        EXPECT_EQ(copied.size(), DeviceSize(form, form.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(Form1, MenuOver, testing::ValuesIn(MenuPlaces),
                         [](const auto& test) { return std::string(test.param.name); });

// The right button keeps zooming the view.
TEST_F(WindowCommands, RightDragInTheViewZoomsWithoutAMenu) {
    // The press must not open a menu over the view. The pointer then moves up 40 pixels in
    // 10-pixel steps before the release.
    QWidget* view = Get("Picture1");
    const QPoint from = view->mapTo(&form, view->rect().center());
    const float scale = form.viewState().ViewScale;
    QTest::mousePress(form.windowHandle(), Qt::RightButton, {}, from);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    for (int dy = 10; dy <= 40; dy += 10)
        QTest::mouseMove(form.windowHandle(), from - QPoint(0, dy));
    QTest::mouseRelease(form.windowHandle(), Qt::RightButton, {}, from - QPoint(0, 40));

    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_NE(form.viewState().ViewScale, scale) << "not zoomed";
    // Zooming ends with the release.
    EXPECT_EQ(form.viewState().bZooming, model::FlagOff);
}

// ---- Equation files -------------------------------------------------------------------------

TEST_F(WindowCommands, SavedEquationsComeBackExactlyAndRecomputed) {
    // The equations are put in place through the host, without a file. Ctrl+S then writes them to
    // answer.
    const model::Equations saved = Awkward();
    form.commands().host().ReplaceEquations(saved);
    answer = Path(QStringLiteral("pohyb.pohyb"));
    CtrlKey(Qt::Key_S);
    ASSERT_TRUE(QFileInfo::exists(answer));

    // Changed in the editor: a coefficient typed and committed, a factor switched off.
    Click("Text9");
    // Ctrl+A selects the text of Text9 and typing 7 replaces it. Check10 switches factor 2 off,
    // and clicking Command4 takes the focus from the box, which commits the typing.
    QTest::keyClick(Get("Text9"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Get("Text9"), "7");
    Click("Check10");
    Click("Command4");
    ASSERT_FALSE(SameEquations(form.equations(), saved)) << "the edit did not take";
    // A click 30 pixels in from the scroll bar's right end moves the cursor away from sample 0.
    // ExpectLoaded's check that the cursor is back at the first sample then means something.
    Click("HScroll1", QPoint(Get("HScroll1")->width() - 30, Get("HScroll1")->height() / 2));
    ASSERT_NE(form.playback().CurSample, 0);

    // answer still holds the saved file's path, so the open loads that file.
    CtrlKey(Qt::Key_O);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].ask, Ask::OpenEquations);
    ExpectLoaded(saved);
    EXPECT_TRUE(told.isEmpty()) << told.join('\n').toStdString();
}

// main opens a file named on the command line this way.
TEST_F(WindowCommands, OpenEquationsByPathAsTheCommandLineDoes) {
    const model::Equations eq = model::Examples()[3].equations;
    const QString path = Path(QStringLiteral("vrh.pohyb"));
    QString error;
    // A real equation file is written in the program's own format before it is opened by path.
    ASSERT_TRUE(WriteEquationFile(path, eq, &error)) << error.toStdString();

    // Opening by path asks no dialog, which the empty asked list confirms.
    EXPECT_TRUE(form.commands().OpenEquations(path));
    ExpectLoaded(eq);
    EXPECT_TRUE(asked.empty());

    const Snapshot before = Take();
    // A missing file returns false with one message naming it, and leaves the snapshot unchanged.
    EXPECT_FALSE(form.commands().OpenEquations(Path(QStringLiteral("není.pohyb"))));
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains(QStringLiteral("není.pohyb"))) << told[0].toStdString();
    ExpectUnchanged(before);
}

struct BadFile {
    const char* name;
    // Creates at the given path what the open will find there; it may create nothing.
    std::function<void(const QString& path)> make;
};

void PrintTo(const BadFile& f, std::ostream* out) {
    *out << f.name;
}

QByteArray Bytes(const QJsonObject& json) {
    return QJsonDocument(json).toJson();
}

QJsonObject Valid() {
    // The JSON object of a valid file built from Awkward, so that each bad case changes just one
    // thing in it.
    return QJsonDocument::fromJson(EquationFileBytes(Awkward())).object();
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
}

// Replaces one field at a path of keys and array indices.
QJsonObject With(QJsonObject json, const QString& coord, const QString& field, int index,
                 const QJsonValue& value) {
    // QJsonObject and QJsonArray are values, so each level is copied, changed and written back up.
    // An undefined value removes the element instead of replacing it.
    QJsonObject c = json[coord].toObject();
    QJsonArray a = c[field].toArray();
    if (value.isUndefined())
        a.removeAt(index);
    else
        a[index] = value;
    c[field] = a;
    json[coord] = c;
    return json;
}

const BadFile BadFiles[] = {
    {"Missing", [](const QString&) {}},
    {"Folder", [](const QString& path) { QDir().mkpath(path); }},
    {"Empty", [](const QString& path) { Write(path, {}); }},
    {"BrokenJson",
     [](const QString& path) {
         const QByteArray bytes = Bytes(Valid());
         // Half of a valid file, cut off in the middle of the JSON.
         Write(path, bytes.left(bytes.size() / 2));
     }},
    {"OtherFormat",
     [](const QString& path) {
         QJsonObject json = Valid();
         json[QStringLiteral("format")] = QStringLiteral("něco-jiného");
         Write(path, Bytes(json));
     }},
    {"LaterVersion",
     [](const QString& path) {
         QJsonObject json = Valid();
         json[QStringLiteral("version")] = 3;
         Write(path, Bytes(json));
     }},
    {"CoefficientOutOfRange",
     [](const QString& path) {
         // Coefficient 13 of z is set just beyond the ±100 that Awkward shows to be accepted.
         Write(path, Bytes(With(Valid(), QStringLiteral("z"), QStringLiteral("coefficients"), 13,
                                100.5)));
     }},
    {"FactorMissing",
     [](const QString& path) {
         // The fourth factor of y is removed, so its array is one element short.
         Write(path, Bytes(With(Valid(), QStringLiteral("y"), QStringLiteral("factors"), 3,
                                QJsonValue(QJsonValue::Undefined))));
     }},
    {"TooLarge",
     [](const QString& path) {
         // 70 KiB of trailing spaces keep the JSON valid, so only the file's size can lead to its
         // refusal.
         Write(path, Bytes(Valid()) + QByteArray(qsizetype{70} * 1024, ' '));
     }},
};

class OpeningABadFile : public WindowCommands, public testing::WithParamInterface<BadFile> {};

TEST_P(OpeningABadFile, TellsWhichFileAndChangesNothing) {
    // The cursor is moved first, so that a reset on failure would show in the snapshot.
    Click("HScroll1", QPoint(Get("HScroll1")->width() - 30, Get("HScroll1")->height() / 2));
    ASSERT_NE(form.playback().CurSample, 0);
    const QString path = Path(QStringLiteral("vadné.pohyb"));
    GetParam().make(path);
    const Snapshot before = Take();

    answer = path;
    // answer is the bad file, so Ctrl+O opens it through the dialog.
    CtrlKey(Qt::Key_O);

    ASSERT_EQ(asked.size(), 1u);
    ASSERT_EQ(told.size(), 1) << "one message";
    EXPECT_TRUE(told[0].contains(QStringLiteral("vadné.pohyb"))) << told[0].toStdString();
    ExpectUnchanged(before);
}

INSTANTIATE_TEST_SUITE_P(Form1, OpeningABadFile, testing::ValuesIn(BadFiles),
                         [](const auto& test) { return std::string(test.param.name); });

// A named pipe would hold the window up for ever waiting for a writer.
TEST_F(WindowCommands, ANamedPipeIsRefusedWithoutWaiting) {
    const QString pipe = Path(QStringLiteral("roura.pohyb"));
    // A FIFO is created in the test's folder with mode 0644.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    const Snapshot before = Take();
    bool opened = true;
    {
        const PipeGuard guard(QFile::encodeName(pipe));
        // The open runs while the guard is in scope.
        opened = form.commands().OpenEquations(pipe);
        EXPECT_FALSE(guard.fired()) << "the window waited for a writer";
    }
    EXPECT_FALSE(opened);
    ASSERT_EQ(told.size(), 1);
    // The message must name the file and say that it is a named pipe.
    EXPECT_EQ(told[0], QStringLiteral(
                           "Soubor „roura.pohyb“ nelze otevřít: jde o pojmenovanou rouru (FIFO)."));
    ExpectUnchanged(before);
}

// ---- Dropping a file on the window ----------------------------------------------------------

struct DropCase {
    const char* name;
    std::function<QList<QUrl>(const QByteArray& folder)> urls;
    bool opens;
};

void PrintTo(const DropCase& c, std::ostream* out) {
    *out << c.name;
}

QUrl LocalUrl(const QByteArray& path) {
    return QUrl::fromEncoded("file://" + path.toPercentEncoding("/"));
}

const DropCase DropCases[] = {
    {"OneLocalFile",
     [](const QByteArray& folder) { return QList{LocalUrl(folder + "/shozené.pohyb")}; }, true},
    {"NamedInBytesThatAreNotUtf8",
     [](const QByteArray& folder) { return QList{LocalUrl(folder + "/shozen\xe9.pohyb")}; }, true},
    {"TwoFiles",
     [](const QByteArray& folder) {
         // Two URLs, even when they name the same file, make the drop refused.
         return QList{LocalUrl(folder + "/shozené.pohyb"), LocalUrl(folder + "/shozené.pohyb")};
     },
     false},
    {"FromTheWeb",
     [](const QByteArray&) { return QList{QUrl(QStringLiteral("https://example.org/a.pohyb"))}; },
     false},
    {"OnAnotherComputer",
     [](const QByteArray& folder) {
         // A file URL with a host, which does not name a local file.
         return QList{QUrl::fromEncoded("file://server" + folder + "/shozen%C3%A9.pohyb")};
     },
     false},
};

class DroppingOnTheWindow : public WindowCommands, public testing::WithParamInterface<DropCase> {};

// As "Otevřít rovnice…" does, for one local file; anything else is not taken.
TEST_P(DroppingOnTheWindow, OpensOneLocalFile) {
    const DropCase& c = GetParam();
    const model::Equations eq = model::Examples()[3].equations;
    const QByteArray folder = QFile::encodeName(dir.path());
    // Both files are written under their raw byte names, so each drop case that opens finds its
    // file.
    WriteNative(folder + "/shozené.pohyb", EquationFileBytes(eq));
    WriteNative(folder + "/shozen\xe9.pohyb", EquationFileBytes(eq));
    const Snapshot before = Take();

    QMimeData mime;
    mime.setUrls(c.urls(folder));
    const QPoint at = form.rect().center();
    // The drag must be accepted only where the drop is to open. The drop is sent in every case, so
    // a refused drop must also change nothing.
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &enter);
    EXPECT_EQ(enter.isAccepted(), c.opens);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &drop);

    if (c.opens)
        ExpectLoaded(eq);
    else
        ExpectUnchanged(before);
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(told.isEmpty()) << told.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Form1, DroppingOnTheWindow, testing::ValuesIn(DropCases),
                         [](const auto& test) { return std::string(test.param.name); });

// ---- Settings -------------------------------------------------------------------------------

// The folder of the last file is where the next dialog opens, also in a later run.
TEST_F(WindowCommands, DialogsOpenInTheFolderOfTheLastFile) {
    const QString first = Path(QStringLiteral("první"));
    const QString second = Path(QStringLiteral("druhá"));
    ASSERT_TRUE(QDir().mkpath(first) && QDir().mkpath(second));

    // asked[1] is the export, offered the folder of the file just saved. asked[2] is the open,
    // offered the export's folder, because the cancelled open changes nothing.
    answer = first + QStringLiteral("/a.pohyb");
    CtrlKey(Qt::Key_S);
    answer = second + QStringLiteral("/b.csv");
    CtrlKey(Qt::Key_E);
    answer.clear();
    CtrlKey(Qt::Key_O);
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(QDir(asked[1].folder), QDir(first));
    EXPECT_EQ(QDir(asked[2].folder), QDir(second));

    // A new window reads the same redirected settings, so the remembered folder must outlast the
    // first window. Its hook answers empty, as a cancel.
    Form1 later;
    later.Load();
    QString offered;
    later.commands().SetAskPath([&](Ask, const QString& folder, const QString&) {
        offered = folder;
        return QString();
    });
    later.commands().openAction()->trigger();
    EXPECT_EQ(QDir(offered), QDir(second));
}

struct ForeignSettings {
    const char* name;
    std::function<void(const QString& file)> make;
    const char* why;
};

void PrintTo(const ForeignSettings& f, std::ostream* out) {
    *out << f.name;
}

const ForeignSettings ForeignSettingsCases[] = {
    {"Huge",
     [](const QString& file) {
         QFile huge(file);
         // resize extends the file to 100 MiB (104,857,600 bytes) without writing its contents.
         if (!huge.open(QIODevice::WriteOnly) || !huge.resize(qint64{100} << 20))
             ADD_FAILURE() << "cannot make " << file.toStdString();
     },
     "je větší než 64 kB"},
    {"Binary",
     [](const QString& file) { Write(file, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)); },
     "nejde o soubor nastavení"},
    {"OtherText", [](const QString& file) { Write(file, "Nákupní seznam\nmléko\n"); },
     "nejde o soubor nastavení"},
    {"NamedPipe", [](const QString& file) { ::mkfifo(QFile::encodeName(file).constData(), 0644); },
     "nejde o obyčejný soubor"},
};

class ReadingSettings : public WindowCommands,
                        public testing::WithParamInterface<ForeignSettings> {};

// A file in the settings' place that is not the program's own is set aside unread, with a
// word on stderr; the window goes on as with no settings, and keeps its own from then on.
TEST_P(ReadingSettings, SetsAForeignFileAside) {
    const ForeignSettings& c = GetParam();
    // The settings file under the redirected folder; per SetUp, both formats name the same file on
    // Unix.
    const QString file = settingsDir.filePath(QStringLiteral("Pohybovnik/Pohybovnik.conf"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    c.make(file);

    // The guard is created before the first command that reads the settings.
    const PipeGuard guard(QFile::encodeName(file));
    testing::internal::CaptureStderr();
    CtrlKey(Qt::Key_O);
    // stderr is captured only around that first command.
    const QString warning = QString::fromStdString(testing::internal::GetCapturedStderr());

    ASSERT_EQ(asked.size(), 1u);
    // With the foreign settings set aside, no folder is remembered, so the dialog falls back to
    // the documents location.
    EXPECT_EQ(asked[0].folder, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    EXPECT_EQ(warning, QStringLiteral("pohybovnik: Soubor nastavení „%1“ %2, proto se nečte; byl "
                                      "odložen jako „%1.bad“.\n")
                           .arg(file, QString::fromUtf8(c.why)));
    EXPECT_FALSE(QFileInfo::exists(file)) << "still in its place";
    EXPECT_TRUE(QFileInfo(file + QStringLiteral(".bad")).exists()) << "not kept";

    // A save followed by an open must offer the test's folder. That shows that new settings were
    // written and read again, and at the end a regular file takes the foreign file's place.
    answer = Path(QStringLiteral("a.pohyb"));
    CtrlKey(Qt::Key_S);
    answer.clear();
    CtrlKey(Qt::Key_O);
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(QDir(asked[2].folder), QDir(dir.path()));
    EXPECT_TRUE(QFileInfo(file).isFile());
    EXPECT_FALSE(guard.fired()) << "the window waited for a writer";
}

INSTANTIATE_TEST_SUITE_P(Form1, ReadingSettings, testing::ValuesIn(ForeignSettingsCases),
                         [](const auto& test) { return std::string(test.param.name); });

// What the user has typed into a coefficient box and not yet left counts.
struct Typing {
    const char* name;
    std::function<void(WindowCommands&, const QString& file)> command;
    // True where the typed value must reach the command, here written into the saved file.
    bool typedKept; // else the equations loaded replace it
};

void PrintTo(const Typing& t, std::ostream* out) {
    *out << t.name;
}

const Typing Typings[] = {
    {"Save",
     [](WindowCommands& t, const QString& file) {
         t.answer = file;
         t.CtrlKey(Qt::Key_S);
     },
     true},
    {"Open",
     [](WindowCommands& t, const QString& file) {
         QString error;
         ASSERT_TRUE(WriteEquationFile(file, model::Examples()[4].equations, &error))
             << error.toStdString();
         t.answer = file;
         t.CtrlKey(Qt::Key_O);
     },
     false},
    {"Example",
     [](WindowCommands& t, const QString&) {
         const std::unique_ptr<QMenu> menu = t.Menu();
         // The first example replaces the equations, as a file does.
         ActionOf(*menu, ExamplesCaption)->menu()->actions().constFirst()->trigger();
     },
     false},
};

class TypedAndNotLeft : public WindowCommands, public testing::WithParamInterface<Typing> {};

TEST_P(TypedAndNotLeft, CountsForTheCommand) {
    const Typing& t = GetParam();
    // x(t) = 2 cos(3t): c8, shown in Text9, typed and the box not left.
    auto* box = Get<QLineEdit>("Text9");
    Click("Text9");
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, "3");
    ASSERT_EQ(QApplication::focusWidget(), box);
    const QString file = Path(QStringLiteral("psáno.pohyb"));
    t.command(*this, file);

    if (t.typedKept) {
        // The saved file and the window's equations must both hold 3, so the save committed the
        // typing first.
        const EquationFileResult read = ReadEquationFile(file);
        ASSERT_TRUE(read.equations) << read.error.toStdString();
        EXPECT_EQ(read.equations->Coef[0][8], 3.0f) << "the typed value was not saved";
        EXPECT_EQ(form.equations().Coef[0][8], 3.0f);
    } else {
        const model::Equations loaded = form.equations();
        // After a load, the box shows the loaded value, or is empty when the cos factor of x is
        // off.
        const bool shown = loaded.bFactorOn[0][model::FactorCos] != 0;
        EXPECT_EQ(box->text(), shown ? Format00(loaded.Coef[0][8]) : QString())
            << "the box keeps the typed text";
        // Leaving the box now must not bring the typed value back.
        Click("Text4");
        // Clicking Text4 leaves Text9, which must not bring the stale typed 3 back.
        EXPECT_EQ(form.equations().Coef[0][8], loaded.Coef[0][8]);
    }
    EXPECT_TRUE(told.isEmpty()) << told.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Form1, TypedAndNotLeft, testing::ValuesIn(Typings),
                         [](const auto& test) { return std::string(test.param.name); });

// ---- Examples -------------------------------------------------------------------------------

class PickingAnExample : public WindowCommands, public testing::WithParamInterface<int> {};

TEST_P(PickingAnExample, LoadsItsEquationsAndRecomputes) {
    // The parameter indexes both the model's examples and the submenu's entries.
    const model::Example& example = model::Examples()[static_cast<std::size_t>(GetParam())];
    // Awkward differs from every example, and the cursor is moved, so a load that did nothing
    // would show.
    form.commands().host().ReplaceEquations(Awkward());
    Click("HScroll1", QPoint(Get("HScroll1")->width() - 30, Get("HScroll1")->height() / 2));

    const std::unique_ptr<QMenu> menu = Menu();
    QAction* examples = ActionOf(*menu, ExamplesCaption);
    ASSERT_TRUE(examples && examples->menu());
    const QList<QAction*> entries = examples->menu()->actions();
    // The number of entries equals the number of examples, so GetParam is a valid index.
    ASSERT_EQ(entries.size(), static_cast<qsizetype>(model::Examples().size()));
    QAction* entry = entries[GetParam()];
    EXPECT_EQ(entry->text(),
              QString::fromUtf8(example.name.data(), static_cast<qsizetype>(example.name.size())));
    entry->trigger();

    ExpectLoaded(example.equations);
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(told.isEmpty()) << told.join('\n').toStdString();
}

// The range excludes its end, giving one instance per example.
INSTANTIATE_TEST_SUITE_P(Form1, PickingAnExample,
                         testing::Range(0, static_cast<int>(model::Examples().size())));

// ---- Export ---------------------------------------------------------------------------------

class Exporting : public WindowCommands, public testing::WithParamInterface<QLocale::Language> {};

// In the user's number format, whatever it is.
TEST_P(Exporting, CtrlEWritesTheTablesAsCsv) {
    // The default locale is restored before any ASSERT, so a failure cannot leave the parameter's
    // locale to later tests.
    const QLocale before;
    QLocale::setDefault(QLocale(GetParam()));
    form.commands().host().ReplaceEquations(model::Examples()[8].equations);
    answer = Path(QStringLiteral("data.csv"));
    CtrlKey(Qt::Key_E);

    QFile file(answer);
    const bool opened = file.open(QIODevice::ReadOnly);
    const QByteArray written = file.readAll();
    // The expected bytes are built with the default locale, which is still the parameter's.
    const QByteArray expected = MotionCsv(*form.tables(), QLocale());
    QLocale::setDefault(before);
    ASSERT_TRUE(opened) << "nothing written";
    // The bytes are compared exactly. Only the first 300 are printed on a mismatch.
    EXPECT_TRUE(written == expected) << written.left(300).toStdString();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].ask, Ask::ExportData);
    EXPECT_TRUE(told.isEmpty()) << told.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Form1, Exporting, testing::Values(QLocale::English, QLocale::Czech),
                         [](const auto& test) {
                             // The instances are named by their language codes.
                             return QLocale::languageToCode(test.param).toStdString();
                         });

// ---- Pictures -------------------------------------------------------------------------------

struct PictureCase {
    const char* name;
    // Also decides which menu's entry is picked; the view picture is offered from a graph's menu
    // as well.
    const char* over;    // where the menu opens; null: the window
    const char* caption; // of the menu entry
    const char* fileName;
    const char* shown; // whose picture; null: the window
};

void PrintTo(const PictureCase& c, std::ostream* out) {
    *out << c.name;
}

const PictureCase PictureCases[] = {
    {"View", nullptr, "Uložit obrázek pohledu…", "pohled.png", "Picture1"},
    {"ViewFromAGraph", "Picture3", "Uložit obrázek pohledu…", "pohled.png", "Picture1"},
    {"Graph1", "Picture2", "Uložit obrázek grafu…", "graf.png", "Picture2"},
    {"Graph2", "Picture3", "Uložit obrázek grafu…", "graf.png", "Picture3"},
    {"Window", "Label48", "Uložit obrázek okna…", "okno.png", nullptr},
};

class SavingAPicture : public WindowCommands, public testing::WithParamInterface<PictureCase> {};

// At the screen's pixel density.
TEST_P(SavingAPicture, WritesAPngOfWhatIsShown) {
    const PictureCase& c = GetParam();
    const QString path = Path(QStringLiteral("obrázek.png"));
    // The entry is picked from a menu made for over, with path as the dialog's answer.
    Pick(c.over, QString::fromUtf8(c.caption), path);

    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].ask, Ask::SavePicture);
    EXPECT_EQ(asked[0].name, QString::fromLatin1(c.fileName));
    EXPECT_TRUE(told.isEmpty()) << told.join('\n').toStdString();
    QImage saved;
    ASSERT_TRUE(saved.load(path, "png")) << "no PNG written";
    // The view must be saved at the device size of its box, pixel for pixel. A graph goes through
    // ExpectGraphPicture, and for the window only the size is checked.
    if (c.shown && std::string_view(c.shown) == "Picture1") {
        auto* view = Get<PictureBox>(QString::fromLatin1(c.shown));
        EXPECT_EQ(saved.size(), DeviceSize(*view, view->size()));
        EXPECT_EQ(PixelsApart(Pixels(saved), Pixels(view->BackingImage())), 0) << "another picture";
    } else if (c.shown) {
        ExpectGraphPicture(saved, c.shown);
    } else {
        EXPECT_EQ(saved.size(), DeviceSize(form, form.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(Form1, SavingAPicture, testing::ValuesIn(PictureCases),
                         [](const auto& test) { return std::string(test.param.name); });

// ---- The picture dialog ---------------------------------------------------------------------

struct DialogCase {
    const char* name;
    CommandHost::Picture what;
    pictures::Format format;
    PictureChoice::Size size;
    // For the view, Quadruple is exactly twice Double. Width with a width of 1000 keeps Double's
    // aspect: 1000 × 1018 / 586 ≈ 1737.
    QSize pixels;     // of a PNG
    // Each SVG case names one text that must appear in the file.
    const char* text; // a text an SVG must hold
};

void PrintTo(const DialogCase& c, std::ostream* out) {
    *out << c.name;
}

using Picture = CommandHost::Picture;
using Size = PictureChoice::Size;
const DialogCase DialogCases[] = {
    {"ViewTwice", Picture::View, pictures::Format::Png, Size::Double, {586, 1018}, nullptr},
    {"ViewFourTimes", Picture::View, pictures::Format::Png, Size::Quadruple, {1172, 2036}, nullptr},
    {"ViewByWidth", Picture::View, pictures::Format::Png, Size::Width, {1000, 1737}, nullptr},
    {"WindowTwice", Picture::Window, pictures::Format::Png, Size::Double, {1626, 1092}, nullptr},
    {"GraphsAsSvg", Picture::Graphs, pictures::Format::Svg, Size::Screen, {}, "t (s)"},
    {"Graph2AsSvg", Picture::Graph2, pictures::Format::Svg, Size::Screen, {}, "z"},
    {"WindowAsSvg", Picture::Window, pictures::Format::Svg, Size::Screen, {}, "Přepočítej"},
    {"Graph1AsPdf", Picture::Graph1, pictures::Format::Pdf, Size::Screen, {}, nullptr},
    {"WindowAsPdf", Picture::Window, pictures::Format::Pdf, Size::Screen, {}, nullptr},
};

class SavingThroughTheDialog : public WindowCommands,
                               public testing::WithParamInterface<DialogCase> {};

// The dialog's choice decides the part, the format and the size; the file dialog offers a
// name with the format's suffix.
TEST_P(SavingThroughTheDialog, WritesTheChosenPicture) {
    const DialogCase& c = GetParam();
    PictureChoice choice;
    choice.what = c.what;
    choice.format = c.format;
    choice.size = c.size;
    // The width is used only by Size::Width, where it sets the PNG's width to 1000.
    choice.width = 1000;
    pictureAnswer = choice;
    const QString path = Path(QStringLiteral("obrázek"));
    answer = path;
    // The action asks the picture dialog hook first and the file dialog hook second.
    form.commands().pictureAction()->trigger();

    ASSERT_EQ(picturesAsked.size(), 1u);
    ASSERT_EQ(asked.size(), 1u);
    // The list is indexed by the format's value, so its order must follow that of
    // pictures::Format.
    EXPECT_EQ(QFileInfo(asked[0].name).suffix(),
              QStringList({"png", "svg", "pdf"})[static_cast<int>(c.format)]);
    EXPECT_TRUE(told.isEmpty()) << told.join('\n').toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    switch (c.format) {
    case pictures::Format::Png:
        EXPECT_EQ(QImage::fromData(bytes, "PNG").size(), c.pixels);
        break;
    case pictures::Format::Svg: {
        const QStringList texts = SvgTexts(bytes);
        // The chosen text must be among the texts that SvgTexts reads from the SVG.
        EXPECT_TRUE(texts.contains(QString::fromUtf8(c.text))) << texts.join('|').toStdString();
        break;
    }
    case pictures::Format::Pdf:
        EXPECT_TRUE(bytes.startsWith("%PDF-"));
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Form1, SavingThroughTheDialog, testing::ValuesIn(DialogCases),
                         [](const auto& test) { return std::string(test.param.name); });

// The caption holds the equations as the editor shows them and the time, under the picture.
TEST_F(WindowCommands, ACaptionAddsTheEquationsAndTheTime) {
    // The cursor is moved to 47, which the caption must show as the time 2.35 s.
    SetScrollBarValue(*Get<QScrollBar>(QStringLiteral("HScroll1")), 47);
    PictureChoice choice;
    choice.what = Picture::Graph1;
    choice.format = pictures::Format::Svg;
    choice.caption = true;
    ASSERT_TRUE(form.commands().SavePicture(Path(QStringLiteral("s.svg")), choice));
    QFile file(Path(QStringLiteral("s.svg")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString texts = SvgTexts(file.readAll()).join('|');
    // The decimal point comes from the current locale, so the check holds in any locale.
    for (const QString& expected :
         {QStringLiteral("x(t) = 2") + QLocale().decimalPoint() + QStringLiteral("00 cos("),
          QStringLiteral("z(t) = (0") + QLocale().decimalPoint() + QStringLiteral("00 t^3"),
          QStringLiteral("t = 2") + QLocale().decimalPoint() + QStringLiteral("35 s")})
        EXPECT_TRUE(texts.contains(expected))
            << expected.toStdString() << " in " << texts.toStdString();

    choice.format = pictures::Format::Png;
    ASSERT_TRUE(form.commands().SavePicture(Path(QStringLiteral("with.png")), choice));
    choice.caption = false;
    ASSERT_TRUE(form.commands().SavePicture(Path(QStringLiteral("without.png")), choice));
    const QImage with(Path(QStringLiteral("with.png")));
    const QImage without(Path(QStringLiteral("without.png")));
    // The caption is added below: the width stays the same, the height grows by more than 40, and
    // the top part is identical to the picture without a caption.
    EXPECT_EQ(with.width(), without.width());
    EXPECT_GT(with.height(), without.height() + 40);
    EXPECT_TRUE(with.copy(QRect(QPoint(), without.size())) == without);
}

// The dialog proposes the part it was opened for; the PNG size follows the format.
TEST_F(WindowCommands, TheDialogOffersSizesForPngAlone) {
    PictureChoice proposed;
    proposed.what = Picture::Graph2;
    // The size callback makes the result visible. For PNG, the width is 10 × (size index + 1), so
    // Size::Width gives "40 × 5". Other formats give 7 × 3.
    PictureDialog dialog(&form, proposed, [](const PictureChoice& c) {
        return c.format == pictures::Format::Png ? QSize(10 * (static_cast<int>(c.size) + 1), 5)
                                                 : QSize(7, 3);
    });
    EXPECT_EQ(dialog.Choice().what, Picture::Graph2);
    EXPECT_TRUE(dialog.sizeBox()->isEnabled());
    // The width box is enabled only while Size::Width is chosen.
    EXPECT_FALSE(dialog.widthBox()->isEnabled());
    dialog.sizeBox()->setCurrentIndex(static_cast<int>(Size::Width));
    EXPECT_TRUE(dialog.widthBox()->isEnabled());
    EXPECT_TRUE(dialog.resultLabel()->text().startsWith(QStringLiteral("40 × 5")))
        << dialog.resultLabel()->text().toStdString();
    dialog.formatBox()->setCurrentIndex(static_cast<int>(pictures::Format::Pdf));
    // For PDF, both boxes are disabled.
    EXPECT_FALSE(dialog.sizeBox()->isEnabled());
    EXPECT_FALSE(dialog.widthBox()->isEnabled());
    EXPECT_TRUE(dialog.resultLabel()->text().contains(QStringLiteral("7 × 3")));
    EXPECT_EQ(dialog.widthBox()->maximum(), MaxPictureWidth);
}

// The printed page as the print preview draws it, here into a PDF file without a printer.
TEST_F(WindowCommands, PrintingIntoAPdfFileNeedsNoPrinter) {
    for (const QPageLayout::Orientation orientation :
         {QPageLayout::Portrait, QPageLayout::Landscape}) {
        // Output goes to a PDF file, so no printer device is needed, and both orientations are
        // printed.
        QPrinter printer(QPrinter::HighResolution);
        PreparePrinter(printer);
        printer.setPageOrientation(orientation);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString path = Path(QStringLiteral("stránka.pdf"));
        printer.setOutputFileName(path);
        const pictures::Page page = PrintedPage(form.commands().host());
        // The page carries four lines of equations and four columns of values.
        EXPECT_EQ(page.equations.size(), 4);
        EXPECT_EQ(page.valueColumns.size(), 4u);
        ASSERT_TRUE(PrintPage(printer, page));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        EXPECT_TRUE(pdf.startsWith("%PDF-"));
        // The PDF holds no image object, so the page is drawn as vectors rather than as a raster.
        EXPECT_FALSE(pdf.contains("/Subtype /Image"));
    }
}

// The printed values write their units as the window's status line does, the power of the
// accelerations' raised; the exported table keeps "m/s^2".
TEST_F(WindowCommands, PrintedValuesWriteUnitsAsTheWindowDoes) {
    const pictures::Page page = PrintedPage(form.commands().host());
    QStringList lines;
    for (const QStringList& column : page.valueColumns)
        lines << column;
    // Each quantity is found by its prefix, and its line must end with the unit. Accelerations
    // must use the superscript ², and no '^' may appear anywhere.
    const std::pair<const char*, const char*> units[] = {
        {"x = ", " m"},    {"v_z = ", " m/s"},  {"v = ", " m/s"},    {"a_x = ", " m/s²"},
        {"a = ", " m/s²"}, {"a_t = ", " m/s²"}, {"a_n = ", " m/s²"}, {"rho = ", " m"}};
    for (const auto& [name, unit] : units) {
        const auto line = std::find_if(lines.begin(), lines.end(), [name = name](const QString& l) {
            return l.startsWith(QString::fromUtf8(name));
        });
        ASSERT_NE(line, lines.end()) << name;
        EXPECT_TRUE(line->endsWith(QString::fromUtf8(unit))) << line->toStdString();
    }
    EXPECT_FALSE(lines.join(QLatin1Char('|')).contains(QLatin1Char('^')));
}

// ---- Saves that cannot be done --------------------------------------------------------------

struct Saver {
    const char* name;
    std::function<void(WindowCommands&, const QString& path)> save;
};

void PrintTo(const Saver& s, std::ostream* out) {
    *out << s.name;
}

struct Target {
    const char* name;
    bool isFolder; // else the file's folder is missing
};

void PrintTo(const Target& t, std::ostream* out) {
    *out << t.name;
}

// Each save asks its dialog and takes path as the answer.
const Saver Savers[] = {
    {"Equations",
     [](WindowCommands& t, const QString& path) {
         t.answer = path;
         t.CtrlKey(Qt::Key_S);
     }},
    {"Data",
     [](WindowCommands& t, const QString& path) {
         t.answer = path;
         t.CtrlKey(Qt::Key_E);
     }},
    {"ViewPicture",
     [](WindowCommands& t, const QString& path) { t.Pick(nullptr, ViewPictureCaption, path); }},
    {"GraphPicture",
     [](WindowCommands& t, const QString& path) { t.Pick("Picture2", GraphPictureCaption, path); }},
    {"WindowPicture",
     [](WindowCommands& t, const QString& path) { t.Pick(nullptr, WindowPictureCaption, path); }},
};

const Target Targets[] = {{"OntoAFolder", true}, {"IntoAMissingFolder", false}};

class SavingImpossibly : public WindowCommands,
                         public testing::WithParamInterface<std::tuple<Saver, Target>> {};

TEST_P(SavingImpossibly, TellsWhichFileAndLeavesNothing) {
    const auto& [saver, target] = GetParam();
    // The target is either an existing folder with that name, or a file inside a folder that does
    // not exist.
    const QString path =
        target.isFolder ? Path(QStringLiteral("cíl")) : Path(QStringLiteral("chybí/cíl"));
    if (target.isFolder) {
        ASSERT_TRUE(QDir().mkpath(path));
    }
    const QStringList files = FilesIn(dir.path());
    const Snapshot before = Take();

    saver.save(*this, path);

    ASSERT_EQ(asked.size(), 1u);
    ASSERT_EQ(told.size(), 1) << "one message";
    EXPECT_TRUE(told[0].contains(QStringLiteral("cíl"))) << told[0].toStdString();
    // The test's folder must hold the same entries as before, with no temporary file left over. A
    // folder target stays an empty folder.
    EXPECT_EQ(FilesIn(dir.path()), files);
    if (target.isFolder) {
        EXPECT_TRUE(QFileInfo(path).isDir());
        EXPECT_TRUE(FilesIn(path).isEmpty());
    }
    ExpectUnchanged(before);
}

INSTANTIATE_TEST_SUITE_P(Form1, SavingImpossibly,
                         testing::Combine(testing::ValuesIn(Savers), testing::ValuesIn(Targets)),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param).name) + '_' +
                                    std::get<1>(test.param).name;
                         });

struct LimitedSave {
    const char* name;
    // The first argument the save helper program receives.
    const char* what; // as save_helper takes it
    const char* file;
};

void PrintTo(const LimitedSave& s, std::ostream* out) {
    *out << s.name;
}

const LimitedSave LimitedSaves[] = {
    {"Equations", "equations", "rovnice.pohyb"}, {"Data", "data", "pohyb.csv"},
    {"ViewPicture", "view", "pohled.png"},       {"GraphPicture", "graph", "graf.png"},
    {"WindowPicture", "window", "okno.png"},
};

class SavingOntoAFullDisk : public testing::TestWithParam<LimitedSave> {};

RunResult SaveInAHelper(const LimitedSave& save, const QString& path, rlim_t limit) {
    // The helper runs with the offscreen platform and passes its file size limit to LimitFileSize;
    // it saves one thing to path.
    return RunProgram(QStringLiteral(SAVE_HELPER), {QString::fromUtf8(save.what), path},
                      QStringLiteral("C.UTF-8"), [limit](QProcess& helper) {
                          QProcessEnvironment env = helper.processEnvironment();
                          env.insert(QStringLiteral("QT_QPA_PLATFORM"),
                                     QStringLiteral("offscreen"));
                          helper.setProcessEnvironment(env);
                          LimitFileSize(helper, limit);
                      });
}

// The disk fills up part-way through the file, or just at its last byte, which a buffered
// writer meets only when it closes the file: the window says why and the old file stays as
// it was. In a window of its own, whose file size is limited.
TEST_P(SavingOntoAFullDisk, TellsWhyAndKeepsTheOldFile) {
    const LimitedSave& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = QString::fromUtf8(c.file);
    // A first save without a limit measures the full size, say 5000 bytes. The limits are then 64,
    // which cuts the file part-way, and 4999, which fails only at the last byte.
    const QString roomy = dir.filePath(QStringLiteral("místo.") + QFileInfo(name).suffix());
    const RunResult first = SaveInAHelper(c, roomy, RLIM_INFINITY);
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    const qint64 size = QFileInfo(roomy).size();
    // The file must be larger than 64 bytes, so the 64-byte limit really cuts inside it.
    ASSERT_GT(size, 64);
    ASSERT_TRUE(QFile::remove(roomy));

    const QString path = dir.filePath(name);
    // The old file's contents must survive each failed save unchanged.
    const QByteArray old = "stará verze\n";
    Write(path, old);
    for (const rlim_t limit : {rlim_t{64}, static_cast<rlim_t>(size - 1)}) {
        SCOPED_TRACE(limit);
        const RunResult run = SaveInAHelper(c, path, limit);
        EXPECT_EQ(run.exitCode, 1) << "reported as saved";
        EXPECT_TRUE(QString::fromUtf8(run.err).contains(
            QStringLiteral("%1“ nelze uložit: soubor by byl větší, než systém dovoluje.")
                .arg(name)))
            << run.err.toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), old);
        // Only the old file remains: no temporary file is left.
        EXPECT_EQ(FilesIn(dir.path()), QStringList{name});
    }
}

INSTANTIATE_TEST_SUITE_P(Form1, SavingOntoAFullDisk, testing::ValuesIn(LimitedSaves),
                         [](const auto& test) { return std::string(test.param.name); });

// ---- During playback ------------------------------------------------------------------------

class DuringPlayback : public WindowCommands {
public:
    void SetUp() override {
        WindowCommands::SetUp();
        if (HasFatalFailure()) return;
        // The clock is set once the form is loaded; TearDown detaches it.
        form.SetPlaybackClock(&clock);
    }
    // Acts at the n-th step from now, inside that step's wait.
    void AtStep(int n, std::function<void()> act) { clock.at[clock.step + n] = std::move(act); }

    StepClock clock;
};

TEST_F(DuringPlayback, OpeningAFileStopsTheRunAsRecomputeDoes) {
    const model::Equations eq = model::Examples()[5].equations;
    const QString path = Path(QStringLiteral("kruh.pohyb"));
    QString error;
    ASSERT_TRUE(WriteEquationFile(path, eq, &error)) << error.toStdString();

    answer = path;
    // The open comes at step 101 of the run that Command1 starts. Click returns once the run has
    // stopped.
    AtStep(101, [this] { CtrlKey(Qt::Key_O); });
    Click("Command1");

    // The run stops at the step of the open and does not go on.
    EXPECT_EQ(clock.step, 101) << "the run goes on";
    ASSERT_EQ(asked.size(), 1u);
    ExpectLoaded(eq);
}

// Help is a dialog too: the run waits for it, and the window takes no input meanwhile, also
// when the user has brought the window to the front.
TEST_F(DuringPlayback, HelpPausesTheRunAndHoldsBackTheWindowsInput) {
    QStringList wrong;
    // While help is open, these clicks, keys and bringing the window to the front must do nothing.
    // The run stays at its step, showing sample 100 and running, and no file dialog opens.
    const auto meanwhile = [&] {
        const Seen at = State();
        const int step = clock.step;
        Click("Command2");
        CtrlKey(Qt::Key_O);
        form.activateWindow();
        if (!QTest::qWaitForWindowActive(&form)) wrong << QStringLiteral("window not active");
        Click("Command2");
        CtrlKey(Qt::Key_S);
        for (int i = 0; i < 5; ++i)
            Form1::DoEvents();
        if (clock.step != step || State() != at || at.CurSample != 100 || !at.bRunning)
            wrong << QStringLiteral("at step %1 sample %2, after %3 sample %4, caption %5")
                         .arg(step)
                         .arg(at.CurSample)
                         .arg(clock.step)
                         .arg(form.playback().CurSample)
                         .arg(State().caption);
    };
    AtStep(101, [&] {
        CloseHelpOnceShown(meanwhile);
        Key(Qt::Key_F1);
    });
    Click("Command1");

    EXPECT_TRUE(helpShown) << "no help window";
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join('\n').toStdString();
    for (const Asked& a : asked)
        ADD_FAILURE() << "a file dialog (kind " << static_cast<int>(a.ask)
                      << ") opened from under the help window";
    // Every step runs exactly once, SampleMax + 1 steps in all, despite the pause for help.
    EXPECT_EQ(clock.step, model::SampleMax + 1) << "a step lost or repeated";
    EXPECT_EQ(State(), IdleAtEnd);
}

struct Answer {
    const char* name;
    const char* path; // under the test's folder; null: cancelled
    bool written;
    bool told;
};

void PrintTo(const Answer& a, std::ostream* out) {
    *out << a.name;
}

// Failed answers with a path that is then made into a folder, so the save fails with one message.
const Answer Answers[] = {
    {"Saved", "rovnice.pohyb", true, false},
    {"Cancelled", nullptr, false, false},
    {"Failed", "složka", false, true},
};

class DialogDuringPlayback : public DuringPlayback, public testing::WithParamInterface<Answer> {};

// The run waits while the dialog or its message is open and then goes on to the end.
TEST_P(DialogDuringPlayback, PausesTheRunUntilItCloses) {
    const Answer& a = GetParam();
    if (a.path) answer = Path(QString::fromUtf8(a.path));
    if (a.told) {
        // The answer's path becomes a folder before the save.
        ASSERT_TRUE(QDir().mkpath(answer));
    }
    QStringList running;
    // Runs inside the dialog hook and the message hook. Processing events there must neither
    // advance the run nor change the window.
    whileOpen = [&] {
        const Seen at = State();
        const int step = clock.step;
        for (int i = 0; i < 5; ++i)
            Form1::DoEvents();
        if (clock.step != step || State() != at || at.CurSample != 100 || !at.bRunning)
            running << QStringLiteral("at step %1 sample %2, after %3 sample %4")
                           .arg(step)
                           .arg(at.CurSample)
                           .arg(clock.step)
                           .arg(form.playback().CurSample);
    };
    AtStep(101, [this] { CtrlKey(Qt::Key_S); });
    Click("Command1");

    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(told.size(), a.told ? 1 : 0);
    EXPECT_TRUE(running.isEmpty()) << running.join('\n').toStdString();
    EXPECT_EQ(clock.step, model::SampleMax + 1) << "a step lost or repeated";
    EXPECT_EQ(State(), IdleAtEnd);
    // rovnice.pohyb exists only when the save succeeded.
    EXPECT_EQ(QFileInfo(Path(QStringLiteral("rovnice.pohyb"))).isFile(), a.written);
}

INSTANTIATE_TEST_SUITE_P(Form1, DialogDuringPlayback, testing::ValuesIn(Answers),
                         [](const auto& test) { return std::string(test.param.name); });

// ---- During a drag in the view --------------------------------------------------------------

struct Drag {
    const char* name;
    Qt::MouseButton button;
};

void PrintTo(const Drag& d, std::ostream* out) {
    *out << d.name;
}

const Drag Drags[] = {
    {"Turning", Qt::LeftButton},
    {"Zooming", Qt::RightButton},
    {"Shifting", Qt::MiddleButton},
};

class DuringADrag : public WindowCommands, public testing::WithParamInterface<Drag> {};

// The drag's release must meet the state it began with.
TEST_P(DuringADrag, NoCommandRunsUntilTheButtonIsReleased) {
    const Drag& d = GetParam();
    // The menu is built before the drag, so its entries can be triggered in the middle of it.
    const std::unique_ptr<QMenu> menu = Menu("Picture2");
    QMenu* examples = ActionOf(*menu, ExamplesCaption)->menu();
    ASSERT_NE(examples, nullptr);
    QApplication::clipboard()->setText(QStringLiteral("před"));
    answer = Path(QStringLiteral("soubor"));
    QString error;
    // The file holds Awkward, so an open in the middle of the drag would change the equations
    // detectably.
    ASSERT_TRUE(WriteEquationFile(answer, Awkward(), &error));

    QWidget* view = Get("Picture1");
    const QPoint from = view->rect().center();
    // Press and a move of (12, 9) start the drag, and the assert confirms a drag flag is set.
    QTest::mousePress(view, d.button, {}, from);
    QTest::mouseMove(view, from + QPoint(12, 9));
    const view::ViewState& v = form.viewState();
    ASSERT_TRUE(v.bRotating || v.bZooming || v.bPanning) << "no drag";
    const Snapshot before = Take();

    // Every command is tried during the drag: the shortcuts, help, the picture and copy entries,
    // an example and a keyboard context menu. None may act.
    for (Qt::Key key : {Qt::Key_O, Qt::Key_S, Qt::Key_E})
        CtrlKey(key);
    CloseHelpOnceShown();
    Key(Qt::Key_F1);
    for (const QString& caption :
         {ViewPictureCaption, GraphPictureCaption, WindowPictureCaption, CopyCaption})
        ActionOf(*menu, caption)->trigger();
    examples->actions().constFirst()->trigger();
    QWidget* label = Get("Label48");
    // A context menu event with the keyboard reason, as a menu key would send to Label48.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, label->rect().center(),
                              label->mapToGlobal(label->rect().center()));
    QApplication::sendEvent(label, &menuKey);

    EXPECT_TRUE(asked.empty()) << asked.size() << " dialogs";
    EXPECT_FALSE(helpShown);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("před"));
    EXPECT_TRUE(told.isEmpty()) << told.join('\n').toStdString();
    ExpectUnchanged(before);

    // After the release, Ctrl+O asks again and loads the Awkward file, so commands are held back
    // only during the drag.
    QTest::mouseRelease(view, d.button, {}, from + QPoint(12, 9));
    CtrlKey(Qt::Key_O);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].ask, Ask::OpenEquations);
    EXPECT_TRUE(SameEquations(form.equations(), Awkward()));
}

INSTANTIATE_TEST_SUITE_P(Form1, DuringADrag, testing::ValuesIn(Drags),
                         [](const auto& test) { return std::string(test.param.name); });

// The export of a video from the window: a progress dialog counts the frames while the
// worker draws them, its cancel leaves the folder as it was, and a failure is told.
class ExportingAVideo : public WindowCommands {
protected:
    // While the export runs: the highest count the progress dialog showed, and a cancel once
    // it shows cancelAt frames.
    void WatchProgress(int cancelAt = -1) {
        // Polls every 5 ms, records the highest value and the maximum of any visible progress
        // dialog, and clicks cancel once the value reaches cancelAt. A negative cancelAt never
        // cancels.
        auto* timer = new QTimer(&form);
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, &form, [this, cancelAt] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* progress = qobject_cast<QProgressDialog*>(w);
                if (!progress || !progress->isVisible()) continue;
                maxShown = std::max(maxShown, progress->value());
                total = progress->maximum();
                if (cancelAt >= 0 && progress->value() >= cancelAt) {
                    // The first push button found under the dialog is clicked as its cancel
                    // button.
                    auto* button = progress->findChild<QPushButton*>();
                    ASSERT_NE(button, nullptr);
                    button->click();
                }
            }
        });
        timer->start();
    }
    static media::VideoRequest Request(media::FrameContent content, double speed,
                                       media::VideoFormat format = media::VideoFormat::Gif) {
        media::VideoRequest r;
        r.format = format;
        r.content = content;
        r.speed = speed;
        return r;
    }
    // Uses ASSERT inside a void helper, so the caller wraps the call in ASSERT_NO_FATAL_FAILURE.
    void PlaceOlderFile(const QString& path) {
        QFile older(path);
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.write("older");
    }
    QByteArray Contents(const QString& path) {
        QFile file(path);
        // Empty when the file cannot be opened.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    int maxShown = 0;
    int total = 0;
};

TEST_F(ExportingAVideo, WritesTheWindowWhileTheProgressCounts) {
    // The texts of all labels are compared before and after the export, so taking the frames
    // changes no label.
    const auto texts = [this] {
        QStringList all;
        for (const QLabel* label : form.findChildren<QLabel*>())
            all << label->text();
        return all;
    };
    const QStringList before = texts();
    WatchProgress();
    const QString path = Path(QStringLiteral("okno.gif"));
    ASSERT_TRUE(form.commands().ExportVideo(path, Request(media::FrameContent::Window, 5.0)));
    EXPECT_EQ(texts(), before) << "the window's picture is taken without changing it";
    EXPECT_TRUE(told.isEmpty()) << told.join('\n').toStdString();
    EXPECT_EQ(total, 201) << "every second sample at 50 frames a second";
    EXPECT_GT(maxShown, 0);
    EXPECT_TRUE(Contents(path).startsWith("GIF89a"));
    // Only the GIF remains in the folder, with no temporary file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"okno.gif"});
}

TEST_F(ExportingAVideo, CancelledLeavesTheOlderFileAsItWas) {
    const QString path = Path(QStringLiteral("pohled.mp4"));
    ASSERT_NO_FATAL_FAILURE(PlaceOlderFile(path));
    // The cancel comes at 10 frames. The progress shown must reach 10 but stay below 401.
    WatchProgress(10);
    EXPECT_FALSE(form.commands().ExportVideo(
        path, Request(media::FrameContent::View, 1.0, media::VideoFormat::Mp4)));
    EXPECT_TRUE(told.isEmpty()) << "a cancel is no failure to tell";
    EXPECT_GE(maxShown, 10);
    EXPECT_LT(maxShown, 401);
    EXPECT_EQ(Contents(path), "older");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"pohled.mp4"});
}

TEST_F(ExportingAVideo, AFolderThatIsNotThereIsTold) {
    const QString path = Path(QStringLiteral("chybí/pohled.gif"));
    EXPECT_FALSE(form.commands().ExportVideo(path, Request(media::FrameContent::View, 1.0)));
    EXPECT_EQ(told, QStringList{QStringLiteral("Video „%1“ nelze uložit: složka „%2“ neexistuje.")
                                    .arg(path, Path(QStringLiteral("chybí")))});
    // Nothing is created in the test's folder, not even the missing folder.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

} // namespace

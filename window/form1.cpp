// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/form1.h"

#include "files/settings_file.h"
#include "numbers/number_text.h"
#include "view/scene.h"
#include "window/accessibility.h"
#include "window/commands.h"
#include "window/controls.h"
#include "window/example_showings.h"
#include "window/form1_tables.h"
#include "window/form_scaler.h"
#include "window/help.h"
#include "window/refusal_note.h"
#include "window/status_line.h"
#include "window/video_export_dialog.h"

#include "ui_form1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QTimer>
#include <QValidator>
#include <QVariant>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Window's place on the screen at start, in pixels (1185, 1425 twips).
constexpr QPoint StartPlace{79, 95};

// Qt keeps 2 px inside a line edit's frame on either side and wants 1 px more after the text
// for the caret; giving that back lets "-100.00" sit whole in a 33-px coefficient box.
constexpr QMargins TextBoxMargins{-2, 0, -3, 0};

// Tightens the narrow face just enough for "-999.99" in the 29-px value labels.
constexpr qreal ValueLetterSpacing = -0.4;

// The controls of one kind named prefix1, prefix2, ...
template <typename Control> QList<Control*> Numbered(const QWidget& form, const QString& prefix) {
    return form.findChildren<Control*>(
        QRegularExpression(QStringLiteral("^%1\\d+$").arg(QRegularExpression::escape(prefix))));
}

int16_t NumberOf(const QObject& control, const QString& prefix) {
    return static_cast<int16_t>(control.objectName().sliced(prefix.size()).toShort());
}

bool HoldsFocus(const QWidget& control) {
    const QWidget* focus = QApplication::focusWidget();
    return focus == &control || control.isAncestorOf(focus);
}

// Any text may be typed into the chooser's edit field, but none counts as finished, so that
// neither Enter nor leaving the field picks the entry of that name: only the list picks.
class FreeText : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString&, int&) const override { return Intermediate; }
};

const QString TextPrefix = QStringLiteral("Text");
const QString CheckPrefix = QStringLiteral("Check");
const QString OptionPrefix = QStringLiteral("Option");

// The display option that a check box of "Zobrazit" drives; none for the factor boxes.
int16_t* DisplayFlag(const Ui::Form1& ui, view::DisplayFlags& f, const QCheckBox* box) {
    for (const DisplayOption& option : DisplayOptions())
        if (ui.*option.box == box) return &(f.*option.flag);
    return nullptr;
}

QString CoordinateCaption(int16_t coord) {
    static const std::array<QString, 3> captions{QStringLiteral("x(t) ="), QStringLiteral("y(t) ="),
                                                 QStringLiteral("z(t) =")};
    return captions[static_cast<std::size_t>(coord)];
}

std::u16string_view Utf16(const QString& s) {
    return {reinterpret_cast<const char16_t*>(s.utf16()), static_cast<std::size_t>(s.size())};
}

// Waits in real time, running the window's events meanwhile.
class RealTimeClock : public PlaybackClock {
public:
    RealTimeClock() { timer_.start(); }
    double Now() override { return static_cast<double>(timer_.nsecsElapsed()) * 1e-9; }
    void WaitUntil(double t) override {
        Form1::DoEvents();
        for (;;) {
            const double left = t - Now();
            if (!(left > 0.0)) break; // a NaN target waits no more than a past one
            QEventLoop wait;
            const int ms = static_cast<int>(std::ceil(left * 1e3));
            QTimer::singleShot(ms, Qt::PreciseTimer, &wait, &QEventLoop::quit);
            wait.exec();
        }
    }

private:
    QElapsedTimer timer_;
};

const QString SpeedKey = QStringLiteral("playback/speed");

std::optional<view::Preset> PresetOf(int16_t option) {
    switch (option) {
    case 8:
        return view::Preset::XY;
    case 9:
        return view::Preset::XZ;
    case 10:
        return view::Preset::YZ;
    default:
        return std::nullopt;
    }
}

} // namespace

Form1::Form1(QWidget* parent)
    : QWidget(parent)
    , ui_(std::make_unique<Ui::Form1>()) {
    ui_->setupUi(this);
    setFixedSize(size());
    move(StartPlace);

    QFont valueFont = ui_->Label11->font();
    valueFont.setLetterSpacing(QFont::AbsoluteSpacing, ValueLetterSpacing);
    for (const ValueRow& row : ValueRows())
        (ui_.get()->*row.value)->setFont(valueFont);
    // The graphs' numbers take the same narrow face, so that a read-out in exponent form
    // and the range of a large series show whole more often.
    for (QLabel* label : {ui_->Label22, ui_->Label23})
        label->setFont(valueFont);
    for (const GraphLabelSet& set : GraphLabelSets())
        for (const AxisLabelSet& axis : set.axis)
            for (QLabel* Ui::Form1::*label : {axis.min, axis.max})
                (ui_.get()->*label)->setFont(valueFont);

    // The chooser lists the quantities in the order the graphs number them, none picked.
    for (int16_t q = 0; q < graphs::QuantityCount; ++q)
        ui_->Combo1->addItem(QString::fromUtf8(graphs::ListText(q)));
    ui_->Combo1->setCurrentIndex(-1);

    ownClock_ = std::make_unique<RealTimeClock>();
    clock_ = ownClock_.get();
    Wire();
    ApplyHelp(*ui_);
    ApplyAccessibility(*ui_);
    expression_ = MakeExpressionLabel(*ui_);
    // The spatial view keeps its right-drag zoom; the text boxes keep their own edit menu.
    ui_->Picture1->setContextMenuPolicy(Qt::PreventContextMenu);
    commands_ = new Commands(*this);
    commands_->Refresh();
    note_ = std::make_unique<RefusalNote>();
    ui_->Picture1->setFocus();
    scaler_ = std::make_unique<FormScaler>(*this);
}

Form1::~Form1() = default;

void Form1::Wire() {
    for (QLineEdit* box : Numbered<QLineEdit>(*this, TextPrefix)) {
        box->setTextMargins(TextBoxMargins);
        box->installEventFilter(this);
    }
    for (QCheckBox* box : Numbered<QCheckBox>(*this, CheckPrefix)) {
        const int16_t n = NumberOf(*box, CheckPrefix);
        connect(box, &QCheckBox::toggled, this, [this, box, n] {
            Dispatch(*box, ControlEvent::Click, [this, n] { Check_Click(n); });
        });
    }
    for (QRadioButton* option : Numbered<QRadioButton>(*this, OptionPrefix)) {
        const int16_t n = NumberOf(*option, OptionPrefix);
        connect(option, &QRadioButton::toggled, this, [this, option, n](bool selected) {
            if (selected) Dispatch(*option, ControlEvent::Click, [this, n] { Option_Click(n); });
        });
    }

    QComboBox* combo = ui_->Combo1;
    // Typing in the edit field only edits it: no completion, nothing added to the list.
    combo->setCompleter(nullptr);
    combo->lineEdit()->setValidator(new FreeText(combo));
    combo->installEventFilter(this);
    connect(combo, &QComboBox::activated, this,
            [this, combo] { Dispatch(*combo, ControlEvent::Click, [this] { Combo1_Click(); }); });

    QScrollBar* scroll = ui_->HScroll1;
    // A scroll bar turns its keys and wheel round by default, made for a page whose content
    // moves against them; the time cursor goes back with Left, Down and Page Down and the
    // wheel turned toward the user, on with their opposites.
    scroll->setInvertedControls(false);
    scroll->installEventFilter(this);
    connect(scroll, &QScrollBar::valueChanged, this, [this, scroll] {
        Dispatch(*scroll, ControlEvent::Change, [this] { HScroll1_Change(); });
    });

    const std::pair<QPushButton*, void (Form1::*)()> commands[] = {
        {ui_->Command1, &Form1::Command1_Click},
        {ui_->Command2, &Form1::Command2_Click},
        {ui_->Command3, &Form1::Command3_Click},
        {ui_->Command4, &Form1::Command4_Click},
    };
    for (const auto& command : commands) {
        QPushButton* button = command.first;
        void (Form1::*handler)() = command.second;
        connect(button, &QPushButton::clicked, this, [this, button, handler] {
            Dispatch(*button, ControlEvent::Click, [this, handler] { (this->*handler)(); });
        });
    }

    using MouseHandler = void (Form1::*)(int16_t, float, float);
    using MouseSignal = void (PictureBox::*)(int16_t, float, float);
    const std::tuple<PictureBox*, MouseSignal, ControlEvent, MouseHandler> mouse[] = {
        {ui_->Picture1, &PictureBox::MouseDown, ControlEvent::MouseDown,
         &Form1::Picture1_MouseDown},
        {ui_->Picture1, &PictureBox::MouseMove, ControlEvent::MouseMove,
         &Form1::Picture1_MouseMove},
        {ui_->Picture1, &PictureBox::MouseUp, ControlEvent::MouseUp, &Form1::Picture1_MouseUp},
        {ui_->Picture2, &PictureBox::MouseMove, ControlEvent::MouseMove,
         &Form1::Picture2_MouseMove},
        {ui_->Picture3, &PictureBox::MouseMove, ControlEvent::MouseMove,
         &Form1::Picture3_MouseMove},
    };
    for (const auto& entry : mouse) {
        PictureBox* picture = std::get<0>(entry);
        const MouseSignal signal = std::get<1>(entry);
        const ControlEvent event = std::get<2>(entry);
        const MouseHandler handler = std::get<3>(entry);
        connect(picture, signal, this,
                [this, picture, event, handler](int16_t button, float x, float y) {
                    Dispatch(*picture, event,
                             [this, handler, button, x, y] { (this->*handler)(button, x, y); });
                });
    }
    PictureBox* view = ui_->Picture1;
    view->installEventFilter(this);
    connect(view, &PictureBox::DblClick, this, [this, view] {
        Dispatch(*view, ControlEvent::DblClick, [this] { Picture1_DblClick(); });
    });
    connect(view, &PictureBox::Wheel, this, [this](float dy) {
        if (view::WheelZoom(view_, dy)) DrawScene();
    });
    // A text box, the chooser's edit field included, takes these keys as typing; everywhere
    // else they drive the time as the buttons and the scroll bar do. A focused button, check
    // box or option button keeps Space for itself (see eventFilter): the keyboard's way to
    // press or toggle it.
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        button->installEventFilter(this);
    AddKey(QKeySequence(Qt::Key_Space), [this] { PlayStopOrContinue(); })->setAutoRepeat(false);
    AddKey(QKeySequence(Qt::Key_Left), [this] { MoveCursorTo(ui_->HScroll1->value() - 1); });
    AddKey(QKeySequence(Qt::Key_Right), [this] { MoveCursorTo(ui_->HScroll1->value() + 1); });
    AddKey(QKeySequence(Qt::Key_Home), [this] { MoveCursorTo(0); });
    AddKey(QKeySequence(Qt::Key_End), [this] { MoveCursorTo(model::SampleMax); });
}

template <typename Action> QShortcut* Form1::AddKey(const QKeySequence& keys, Action action) {
    auto* key = new QShortcut(keys, this);
    connect(key, &QShortcut::activated, this, action);
    return key;
}

void Form1::PlayStopOrContinue() {
    Press(PlaybackIdle() ? Button::Start : Button::StopOrContinue);
}

bool Form1::PlaybackIdle() const {
    return !playback_.bRunning && StopCaption() == CaptionStop;
}

void Form1::Press(Button button) {
    QPushButton* pressed[] = {ui_->Command1, ui_->Command2, ui_->Command3};
    pressed[static_cast<int>(button)]->click();
}

void Form1::MoveCursorTo(int sample) {
    SetScrollBarValue(*ui_->HScroll1, std::clamp(sample, 0, int{model::SampleMax}));
}

template <typename Handler>
void Form1::Dispatch(const QObject& control, ControlEvent event, Handler handler) {
    emit controlEvent(control.objectName(), event);
    handler();
    AnnounceChanges(*this);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->Picture1) {
        if (event->type() == QEvent::KeyPress && Picture1_Key(*static_cast<QKeyEvent*>(event)))
            return true;
        return QWidget::eventFilter(watched, event);
    }
    if (auto* box = qobject_cast<QLineEdit*>(watched); box && KeepUndoKeys(*box, *event))
        return true;
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (qobject_cast<QAbstractButton*>(watched) &&
            key->keyCombination() == QKeyCombination(Qt::Key_Space)) {
            event->accept();
            return true;
        }
        // Arrows choose among the option buttons of a frame, as keyboard users expect.
        if (qobject_cast<QRadioButton*>(watched) && key->modifiers() == Qt::NoModifier &&
            (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right)) {
            event->accept();
            return true;
        }
        break;
    }
    case QEvent::FocusOut:
        // Another application's window or a menu takes the focus only for a while: the box
        // stays the window's current control.
        if (auto* box = qobject_cast<QLineEdit*>(watched)) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                const int16_t n = NumberOf(*box, TextPrefix);
                Dispatch(*box, ControlEvent::LostFocus, [this, n] { Text_LostFocus(n); });
            }
        }
        break;
    case QEvent::Wheel: {
        // The wheel moves only the focused control, as the keys do; elsewhere it would change
        // a value before the focus, and with it a text box's LostFocus, had moved.
        if (!HoldsFocus(*static_cast<QWidget*>(watched))) return true;
        const auto* wheel = static_cast<const QWheelEvent*>(event);
        const QPoint angle = wheel->angleDelta();
        if (watched == ui_->HScroll1 && std::abs(angle.x()) > std::abs(angle.y())) {
            // A tilt to the left (x > 0) goes back in time, as Left does: passed on as the
            // vertical turn that does that.
            const QPoint pixels = wheel->pixelDelta();
            QWheelEvent turned(wheel->position(), wheel->globalPosition(), {0, -pixels.x()},
                               {0, -angle.x()}, wheel->buttons(), wheel->modifiers(),
                               wheel->phase(), wheel->inverted(), wheel->source());
            QCoreApplication::sendEvent(watched, &turned);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        RetranslateForm(*ui_, *this, Span());
        ShowStopCaption();
        NameChooserFields(*ui_);
        if (expression_) NameExpressionLabel(*expression_);
        if (commands_) commands_->Retranslate();
    }
    QWidget::changeEvent(event);
}

void Form1::closeEvent(QCloseEvent*) {
    // The program ends at once; a video being written must not leave its temporary file.
    StopRunningExport();
    Dispatch(*this, ControlEvent::Unload, [this] { Form_Unload(); });
}

void Form1::Load() {
    show();
    // The window that holds the form may have taken the focus from the view while it took
    // the form in; Space then plays, as a first look at the motion wants.
    ui_->Picture1->setFocus(Qt::OtherFocusReason);
    Initialise();
    ComputeMotion();
    AnnounceChanges(*this);
}

void Form1::Initialise() {
    // The sample counts and times are the model's constants; the tables are made here.
    tables_ = model::AllocateMotionTables();
    view::SetStartFlags(flags_);
    playback_ = Playback{0, model::FlagOff};
    const std::unique_ptr<QSettings> settings = OpenProgramSettings();
    playback_.Speed = SpeedFromSetting(settings ? settings->value(SpeedKey).toString() : QString());
    graphs::SetStartChoices(graphs_);
    model::SetDefaultEquations(equations_);
    view::SetStartView(view_);
    // The picture boxes keep their drawing by themselves.
    view::SetViewCoordinates(*ui_->Picture1, view_);
    ui_->Picture1->SetFillStyle(view::FillSolid);
    marks_.TipRadius = 0.4f;
    ui_->HScroll1->setMaximum(model::SampleMax);
    ShowTime();
    RefreshPanel();
}

void Form1::ComputeMotion() {
    model::ComputeMotion(equations_, *tables_);
    ClearReadOut();
    ShowHelpSpan(*ui_, *this, Span());
    BuildGraphData();
    DrawGraphs();
    playback_.CurSample = 0;
    ShowTime(); // the span may have changed
    RefreshPanel();
    DrawScene();
}

void Form1::RefreshPanel() {
    ShowEditorRows(*ui_, equations_, editor_.CurCoord, FocusedBox());
    ShowFreeForm(*ui_, *expression_, equations_, editor_.CurCoord);
    ShowValues(*ui_, *tables_, playback_.CurSample);
    ShowGraphSelection();
    emit statusChanged();
}

QString Form1::StatusLine() const {
    return tables_ ? StatusText(*tables_, playback_.CurSample, playback_.Speed) : QString();
}

void Form1::ShowTime() {
    ui_->Label48->setText(Format00(tables_->TimeTab[playback_.CurSample]));
}

void Form1::BuildGraphData() {
    const graphs::GraphLabels labels =
        graphs::BuildGraphData(graphs_, *tables_, *ui_->Picture2, *ui_->Picture3);
    Ui::Form1& ui = *ui_;
    // The value labels' narrow face.
    const QFont narrow = ui.Label11->font();
    for (int g = 0; g < 2; ++g) {
        const GraphLabelSet& set = GraphLabelSets()[static_cast<std::size_t>(g)];
        for (int a = 0; a < 2; ++a) {
            const graphs::AxisLabels& shown = labels.axis[g][a];
            const AxisLabelSet& axis = set.axis[static_cast<std::size_t>(a)];
            ShowNumber(*(ui.*axis.min), shown.min);
            ShowNumber(*(ui.*axis.max), shown.max);
            SetTitleText(*(ui.*axis.title), QString::fromUtf8(shown.title), narrow);
        }
    }
}

void Form1::DrawGraphs() {
    graphs::DrawGraphs(graphs_, *tables_, playback_.CurSample, *ui_->Picture2, *ui_->Picture3);
}

void Form1::ShowGraphSelection() {
    ui_->Combo1->setEditText(QString::fromUtf8(graphs::ChooserText(graphs_)));
}

void Form1::ShowReadOut(float x, float y) {
    ShowGeneralNumber(*ui_->Label22, x);
    ShowGeneralNumber(*ui_->Label23, y);
}

HelpSpan Form1::Span() const {
    return {equations_.TimeStart, equations_.TimeEnd};
}

// The values read under the pointer belong to the motion they were read from.
void Form1::ClearReadOut() {
    SetValueText(*ui_->Label22, QString());
    SetValueText(*ui_->Label23, QString());
}

void Form1::DrawScene() {
    view::DrawScene(*ui_->Picture1, view_, flags_, marks_, *tables_, playback_.CurSample);
}

void Form1::SetScale(double zoom) {
    scaler_->Apply(zoom);
    // The pictures draw afresh at their new size; before Load there is nothing to draw.
    if (tables_) {
        DrawGraphs();
        DrawScene();
    }
}

double Form1::Scale() const {
    return scaler_->Zoom();
}

void Form1::DoEvents() {
    QCoreApplication::processEvents();
}

bool Form1::bTestujCislo(const QString& S) {
    return numbers::bTestujCislo(Utf16(S));
}

void Form1::CarTec(const QString& st, double& cis) {
    numbers::CarTec(Utf16(st), cis);
}

void Form1::SetPlaybackClock(PlaybackClock* clock) {
    clock_ = clock ? clock : ownClock_.get();
}

QString Form1::StopCaption() const {
    return stopCaption_;
}

void Form1::SetStopCaption(const QString& caption) {
    stopCaption_ = caption;
    ShowStopCaption();
}

// As the button shows it, in the current language.
QString Form1::StopOrContinueCaption() const {
    return ui_->Command2->text();
}

void Form1::ShowStopCaption() {
    ui_->Command2->setText(stopCaption_ == CaptionContinue ? tr("Pokračuj") : tr("Stop"));
}

void Form1::SetScrollValue(int16_t value) {
    SetScrollBarValue(*ui_->HScroll1, value);
}

void Form1::ShowStep() {
    const QScreen* screen = ui_->Picture1->screen();
    pacer_.ShowStep(*clock_, screen ? screen->refreshRate() : 0.0,
                    SampleInterval(playback_.Speed, model::SampleTimeStep(equations_)));
}

void Form1::SetPlaybackSpeed(PlaybackSpeed speed) {
    playback_.Speed = speed;
    if (const std::unique_ptr<QSettings> settings = OpenProgramSettings())
        settings->setValue(SpeedKey, QString::fromLatin1(SpeedChoiceOf(speed).setting));
    emit statusChanged();
}

void Form1::Text_LostFocus(int16_t index) {
    const int16_t k = CoefficientOf(index);
    if (k < 0) return;
    auto* box = findChild<QLineEdit*>(TextPrefix + QString::number(index));
    const QString typed = box->text();
    const EditorShown before = Shown();
    const numbers::Refusal why = CommitCoefficient(*box, equations_, editor_.CurCoord, k);
    Changed(before, false);
    if (why != numbers::Refusal::None) note_->ShowAt(*box, RefusalText(why, typed));
}

void Form1::Check_Click(int16_t index) {
    QCheckBox* box = findChild<QCheckBox*>(CheckPrefix + QString::number(index));
    const int16_t on = box->isChecked() ? model::FlagOn : model::FlagOff;
    if (const int16_t f = FactorOf(index); f >= 0) {
        const EditorShown before = Shown();
        equations_.bFactorOn[editor_.CurCoord][f] = on;
        Changed(before, false);
        RefreshPanel();
    } else if (int16_t* flag = DisplayFlag(*ui_, flags_, box)) {
        *flag = on;
        DrawScene();
    }
}

void Form1::Option_Click(int16_t index) {
    if (const int16_t coord = CoordinateOf(index); coord >= 0) {
        editor_.CurCoord = coord;
        ui_->Label18->setText(CoordinateCaption(coord));
        RefreshPanel();
    } else if (const std::optional<view::Preset> preset = PresetOf(index)) {
        view::ApplyPreset(view_, *preset);
        DrawScene();
    } else if (index >= 1 && index <= 4) {
        // "Graf 1", "Graf 2", "Osa x", "Osa y": only what the chooser shows changes.
        (index <= 2 ? graphs_.CurGraph : graphs_.CurGraphAxis) =
            static_cast<int16_t>((index - 1) % 2);
        ShowGraphSelection();
    }
}

void Form1::Combo1_Click() {
    graphs::PickQuantity(graphs_, static_cast<int16_t>(ui_->Combo1->currentIndex()));
    BuildGraphData();
    DrawGraphs();
}

void Form1::HScroll1_Change() {
    playback_.CurSample = static_cast<int16_t>(ui_->HScroll1->value());
    playback_.bResumeNext = false;
    ShowTime();
    RefreshPanel();
    DrawScene();
    DrawGraphs();
}

void Form1::Command1_Click() {
    StartPlayback(playback_, *this);
}

void Form1::Command2_Click() {
    StopOrContinue(playback_, *this);
}

void Form1::Command4_Click() {
    Recompute(playback_, *this);
}

QLineEdit* Form1::FocusedBox() const {
    auto* box = qobject_cast<QLineEdit*>(focusWidget());
    if (!box || !box->objectName().startsWith(TextPrefix) ||
        CoefficientOf(NumberOf(*box, TextPrefix)) < 0)
        return nullptr;
    return box;
}

void Form1::CommitTyping() {
    QLineEdit* box = FocusedBox();
    if (!box) return;
    const int16_t n = NumberOf(*box, TextPrefix);
    Dispatch(*box, ControlEvent::LostFocus, [this, n] { Text_LostFocus(n); });
}

void Form1::ReplaceEquations(const model::Equations& eq) {
    const EditorShown before = Shown();
    ShowAgain({eq, editor_.CurCoord}, true);
    Changed(before, true);
}

void Form1::ShowAgain(const EditorShown& shown, bool recompute) {
    equations_ = shown.eq;
    if (shown.CurCoord != editor_.CurCoord &&
        CoordinateOf(static_cast<int16_t>(5 + shown.CurCoord)) >= 0)
        findChild<QRadioButton*>(OptionPrefix + QString::number(5 + shown.CurCoord))
            ->setChecked(true);
    // The whole set is replaced, so even the box the user is in shows its new value.
    ShowEditorRows(*ui_, equations_, editor_.CurCoord, nullptr);
    RefreshPanel();
    if (recompute) Recompute(playback_, *this);
    AnnounceChanges(*this);
}

void Form1::Changed(const EditorShown& before, bool recomputed) {
    RecordChange(undo_, {before, Shown(), recomputed});
    if (commands_) commands_->Refresh();
}

bool Form1::Undo() {
    const std::optional<EquationChange> change = TakeUndo(undo_);
    if (change) ShowAgain(change->before, change->recomputed);
    commands_->Refresh();
    return change.has_value();
}

bool Form1::Redo() {
    const std::optional<EquationChange> change = TakeRedo(undo_);
    if (change) ShowAgain(change->after, change->recomputed);
    commands_->Refresh();
    return change.has_value();
}

void Form1::ShowExample(const ExampleShowing& showing) {
    ResetView();
    if (showing.along) {
        QRadioButton* presets[] = {ui_->Option8, ui_->Option9, ui_->Option10};
        presets[static_cast<int>(*showing.along)]->setChecked(true);
    }
    if (showing.fit) FitView();
    for (int g = 0; g < 2; ++g)
        for (int a = 0; a < 2; ++a)
            graphs_.GraphSel[a][g] = showing.graph[g][a];
    BuildGraphData();
    DrawGraphs();
    ShowGraphSelection();
}

void Form1::PreviewEquations(const model::Equations& eq) {
    if (!beforePreview_) {
        auto tables = model::AllocateMotionTables();
        *tables = *tables_;
        beforePreview_ = std::make_unique<BeforePreview>(
            BeforePreview{equations_, std::move(tables), playback_, StopCaption()});
    }
    ShowAgain({eq, editor_.CurCoord}, true);
}

// The tables are copied back rather than computed again: arcs where there is no curvature
// are kept from earlier runs, and those would differ.
void Form1::EndPreview() {
    if (!beforePreview_) return;
    const std::unique_ptr<BeforePreview> before = std::move(beforePreview_);
    equations_ = before->equations;
    *tables_ = *before->tables;
    ShowEditorRows(*ui_, equations_, editor_.CurCoord, nullptr);
    ClearReadOut();
    ShowHelpSpan(*ui_, *this, Span());
    BuildGraphData();
    SetScrollValue(before->playback.CurSample);
    playback_ = before->playback;
    SetStopCaption(before->stopCaption);
    ShowTime();
    RefreshPanel();
    DrawScene();
    DrawGraphs();
}

bool Form1::OpenEquations(const LocalPath& path) {
    return commands_->OpenEquations(path);
}

void Form1::GoToSample(int16_t sample) {
    SetScrollBarValue(*ui_->HScroll1, sample);
}

bool Form1::Dragging() const {
    return view_.bRotating || view_.bZooming || view_.bPanning;
}

QList<CommandHost::MenuPlace> Form1::MenuPlaces() {
    QList<MenuPlace> places;
    for (QGroupBox* frame : findChildren<QGroupBox*>())
        places.append({frame, false});
    for (QLabel* label : findChildren<QLabel*>())
        places.append({label, false});
    for (const GraphLabelSet& set : GraphLabelSets())
        places.append({ui_.get()->*set.picture, true});
    return places;
}

CommandHost::Picture Form1::PictureShownBy(const QWidget* place) const {
    if (place == ui_->Picture1) return Picture::View;
    if (place == ui_->Picture2) return Picture::Graph1;
    if (place == ui_->Picture3) return Picture::Graph2;
    return Picture::Window;
}

pictures::Scene Form1::PictureScene() {
    pictures::Scene scene;
    scene.tables = tables_.get();
    scene.sample = playback_.CurSample;
    scene.view = view_;
    scene.flags = flags_;
    scene.marks = marks_;
    scene.graphs = graphs_;
    scene.viewPen = ui_->Picture1->Pen();
    scene.font = ui_->Picture1->font();
    scene.viewSize = ui_->Picture1->size();
    const Ui::Form1& ui = *ui_;
    for (std::size_t g = 0; g < 2; ++g) {
        const GraphLabelSet& set = GraphLabelSets()[g];
        pictures::GraphPlace& place = scene.graph[g];
        place.box = (ui.*set.picture)->geometry();
        for (const AxisLabelSet& axis : set.axis)
            for (QLabel* Ui::Form1::*member : {axis.min, axis.max, axis.title}) {
                const QLabel& label = *(ui.*member);
                place.labels.push_back(
                    {label.geometry(), label.text(), label.font(), label.alignment()});
            }
    }
    return scene;
}

void Form1::DrawWindowPicture(QPainter& painter, QSize area) {
    const pictures::Scene scene = PictureScene();
    painter.save();
    painter.fillRect(QRect(QPoint(), area), palette().window());
    // Whole pixels, as the window lies on the screen.
    painter.translate(QPoint((area.width() - width()) / 2, (area.height() - height()) / 2));
    PictureBox* const boxes[] = {ui_->Picture1, ui_->Picture2, ui_->Picture3};
    // The boxes' images are of the screen's density; their content is drawn below instead.
    for (PictureBox* box : boxes)
        box->SetPaintsBlank(true);
    render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    for (PictureBox* box : boxes)
        box->SetPaintsBlank(false);
    for (int k = 0; k < 3; ++k) {
        PictureBox* box = boxes[k];
        if (!box->isVisible()) continue;
        painter.save();
        painter.translate(box->mapTo(this, QPoint()));
        if (k == 0)
            pictures::DrawView(painter, scene, box->size());
        else
            pictures::DrawGraphBox(painter, scene, k - 1, box->size());
        painter.restore();
    }
    painter.restore();
}

media::FrameSource Form1::VideoSource(bool withWindow, qreal ratio) {
    media::FrameSource source;
    source.tables = std::make_shared<const model::MotionTables>(*tables_);
    source.scene = PictureScene();
    if (withWindow) source.window = Backdrop(ratio);
    return source;
}

media::WindowBackdrop Form1::Backdrop(qreal ratio) {
    media::WindowBackdrop backdrop;
    const auto place = [this](const QWidget& w, QRect inside) {
        return QRect(w.mapTo(this, inside.topLeft()), inside.size());
    };
    std::vector<std::pair<QLabel*, QString>> cleared;
    const auto follow = [&](QLabel* label, int quantity) {
        const QVariant designed = label->property("designedAlignment");
        const Qt::Alignment alignment =
            designed.isValid() ? Qt::Alignment(designed.toInt()) : label->alignment();
        backdrop.texts.push_back(
            {place(*label, label->contentsRect()), label->font(), alignment, quantity});
        cleared.emplace_back(label, label->text());
        label->clear();
    };
    for (const ValueRow& row : ValueRows())
        follow(ui_.get()->*row.value, row.quantity);
    follow(ui_->Label48, media::SampleText::Time);
    backdrop.textBackground = palette().color(QPalette::Window);
    backdrop.view = place(*ui_->Picture1, ui_->Picture1->rect());
    backdrop.graph[0] = place(*ui_->Picture2, ui_->Picture2->rect());
    backdrop.graph[1] = place(*ui_->Picture3, ui_->Picture3->rect());
    backdrop.picture = QImage(size() * ratio, QImage::Format_RGB32);
    backdrop.picture.setDevicePixelRatio(ratio);
    backdrop.picture.fill(backdrop.textBackground);
    render(&backdrop.picture);
    for (auto& [label, text] : cleared)
        label->setText(text);
    return backdrop;
}

void Form1::ClearPresetMarks() {
    for (QRadioButton* preset : {ui_->Option8, ui_->Option9, ui_->Option10})
        SetOptionOff(*preset);
}

void Form1::ResetView() {
    ClearPresetMarks();
    view::ResetView(view_, *ui_->Picture1);
    DrawScene();
}

void Form1::FitView() {
    if (view::FitView(view_, *ui_->Picture1, *tables_)) DrawScene();
}

void Form1::Picture1_MouseDown(int16_t button, float x, float y) {
    // Any press leaves the view where it is, so no preset is shown as applied any more.
    ClearPresetMarks();
    view::MouseDown(view_, button, x, y);
}

void Form1::Picture1_MouseMove(int16_t, float x, float y) {
    view::MouseMove(view_, x, y, [this] { DrawScene(); });
}

void Form1::Picture1_MouseUp(int16_t, float, float) {
    view::MouseUp(view_);
}

void Form1::Picture1_DblClick() {
    view::ToggleWideView(view_, *ui_->Picture1);
    DrawScene();
}

// A short drag through the mouse's own handlers, so that a key does just what the mouse does.
bool Form1::Picture1_Key(const QKeyEvent& key) {
    const std::optional<ViewKey> does = ViewKeyFor(key.key(), key.modifiers());
    if (!does) return false;
    // A drag of the mouse in progress keeps the view to itself.
    if (Dragging()) return true;
    if (does->button == 0) {
        Picture1_DblClick();
        return true;
    }
    Picture1_MouseDown(does->button, 0.0f, 0.0f);
    Picture1_MouseMove(does->button, does->dx, does->dy);
    Picture1_MouseUp(does->button, does->dx, does->dy);
    return true;
}
void Form1::Picture2_MouseMove(int16_t, float x, float y) {
    ShowReadOut(x, y);
}

void Form1::Picture3_MouseMove(int16_t, float x, float y) {
    ShowReadOut(x, y);
}

void Form1::Command3_Click() {
    Commands::RememberLastRun(equations_);
    EndProgram();
}

void Form1::Form_Unload() {
    Commands::RememberLastRun(equations_);
    EndProgram();
}

void Form1::EndProgram() {
    // At once, also from inside a nested event loop, which QApplication::quit would leave
    // running; nothing is saved and nothing more is drawn.
    std::fflush(nullptr);
    std::_Exit(0);
}

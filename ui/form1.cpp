#include "ui/form1.h"

#include "ui_form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QValidator>

#include <cstdio>
#include <cstdlib>
#include <tuple>
#include <utility>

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

} // namespace

Form1::Form1(QWidget* parent)
    : QWidget(parent)
    , ui_(std::make_unique<Ui::Form1>()) {
    ui_->setupUi(this);
    setFixedSize(size());
    move(StartPlace);

    QFont valueFont = ui_->Label11->font();
    valueFont.setLetterSpacing(QFont::AbsoluteSpacing, ValueLetterSpacing);
    for (QLabel* label : ValueLabels())
        label->setFont(valueFont);

    Wire();
    ui_->Picture1->setFocus();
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
    for (const auto& [button, handler] : commands) {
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
    for (const auto& [picture, signal, event, handler] : mouse) {
        connect(picture, signal, this,
                [this, picture, event, handler](int16_t button, float x, float y) {
                    Dispatch(*picture, event,
                             [this, handler, button, x, y] { (this->*handler)(button, x, y); });
                });
    }
    PictureBox* view = ui_->Picture1;
    connect(view, &PictureBox::DblClick, this, [this, view] {
        Dispatch(*view, ControlEvent::DblClick, [this] { Picture1_DblClick(); });
    });
}

template <typename Handler>
void Form1::Dispatch(const QObject& control, ControlEvent event, Handler handler) {
    emit controlEvent(control.objectName(), event);
    handler();
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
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
    case QEvent::Wheel:
        // The wheel moves only the focused control, as the keys do; elsewhere it would change
        // a value before the focus, and with it a text box's LostFocus, had moved.
        if (!HoldsFocus(*static_cast<QWidget*>(watched))) return true;
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::closeEvent(QCloseEvent*) {
    Dispatch(*this, ControlEvent::Unload, [this] { Form_Unload(); });
}

void Form1::Load() {
    show();
    Initialise();
    ComputeMotion();
}

void Form1::Initialise() {
    // The sample counts and times are the model's constants; the tables are made here.
    tables_ = model::AllocateMotionTables();
    // The display flags take their start values here.
    playback_ = Playback{0, model::FlagOff};
    // The graph choices take their start values here.
    model::SetDefaultEquations(equations_);
    // The view takes its start values here.
    // The picture boxes get their coordinate systems here.
    // The arrow tip radius is set here.
    ui_->HScroll1->setMaximum(model::SampleMax);
    // RefreshPanel runs here.
}

void Form1::ComputeMotion() {
    model::ComputeMotion(equations_, *tables_);
    // BuildGraphData and DrawGraphs run here.
    playback_.CurSample = 0;
    // RefreshPanel and DrawScene run here.
}

std::array<QLabel*, 11> Form1::ValueLabels() const {
    return {ui_->Label11, ui_->Label12, ui_->Label13, ui_->Label14, ui_->Label15, ui_->Label16,
            ui_->Label56, ui_->Label59, ui_->Label58, ui_->Label57, ui_->Label64};
}

void Form1::DoEvents() {
    QCoreApplication::processEvents();
}

void Form1::Text_LostFocus(int16_t) {}
void Form1::Check_Click(int16_t) {}
void Form1::Option_Click(int16_t) {}
void Form1::Combo1_Click() {}
void Form1::HScroll1_Change() {}
void Form1::Command1_Click() {}
void Form1::Command2_Click() {}
void Form1::Command4_Click() {}
void Form1::Picture1_MouseDown(int16_t, float, float) {}
void Form1::Picture1_MouseMove(int16_t, float, float) {}
void Form1::Picture1_MouseUp(int16_t, float, float) {}
void Form1::Picture1_DblClick() {}
void Form1::Picture2_MouseMove(int16_t, float, float) {}
void Form1::Picture3_MouseMove(int16_t, float, float) {}

void Form1::Command3_Click() {
    EndProgram();
}

void Form1::Form_Unload() {
    EndProgram();
}

void Form1::EndProgram() {
    // At once, also from inside a nested event loop, which QApplication::quit would leave
    // running; nothing is saved and nothing more is drawn.
    std::fflush(nullptr);
    std::_Exit(0);
}

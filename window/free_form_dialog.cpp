// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/free_form_dialog.h"

#include "files/equation_file.h"
#include "model/expression.h"
#include "model/motion.h"
#include "window/undo.h"

#include <QAccessible>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextCharFormat>
#include <QTimer>

#include <bit>
#include <charconv>
#include <cstdint>
#include <string>

namespace {

// The two time fields follow the coordinates, so fields_, messages_, faults_ and announced_ index
// coordinates and times alike, and a loop over FieldCount covers both kinds.
constexpr int StartField = model::CoordCount;
constexpr int EndField = model::CoordCount + 1;

// Wide enough for a line of a typical equation.
constexpr int FieldMinimumWidth = 420;

// The explicit length makes the conversion take the whole std::string as UTF-8, whatever bytes it
// holds.
QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The parser counts characters (code points); a line edit counts UTF-16 units.
int Utf16Offset(const QString& text, int codePoints) {
    // Steps one code point at a time: a high surrogate followed by another unit counts as two
    // units, anything else as one. For "a😀b" and 2 code points, 'a' gives 1 and the emoji's pair
    // gives 3. The loop also stops at the end of the text, so an offset past the end comes back as
    // text.size().
    int units = 0;
    for (int n = 0; n < codePoints && units < text.size(); ++n)
        units += text.at(units).isHighSurrogate() && units + 1 < text.size() ? 2 : 1;
    return units;
}

// std::to_chars without a format writes the shortest text that reads back as the same float, so
// 0.1f shows as "0.1" rather than a long decimal expansion. 32 characters hold any float.
QString SecondsText(float seconds) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, seconds).ptr;
    return QString::fromLatin1(buffer, end - buffer);
}

// The underline of the bad part, given to the line edit as an input method's formatting: the
// only way to mark part of a QLineEdit's text without changing it.
void Underline(QLineEdit& field, int from, int to) {
    // When to <= from, an empty attribute list is sent, and that takes away the underline left by
    // an earlier call.
    QList<QInputMethodEvent::Attribute> attributes;
    if (to > from) {
        QTextCharFormat format;
        format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        format.setUnderlineColor(Qt::red);
        // QLineEdit takes the start of an input method's format relative to the cursor, so the
        // cursor position is subtracted. For example, from 4 with the cursor at 10 gives a start
        // of -6.
        attributes.append(QInputMethodEvent::Attribute(
            QInputMethodEvent::TextFormat, from - field.cursorPosition(), to - from, format));
    }
    // The preedit string is empty, so the event inserts nothing and the field's text stays as it
    // is; only the formatting applies.
    QInputMethodEvent event(QString(), attributes);
    QCoreApplication::sendEvent(&field, &event);
}

// The fault of an expression typed in a coordinate's field, and the bad part in its text.
FreeFormDialog::Fault ExpressionFault(const QString& text) {
    // toStdString hands the parser UTF-8. The parser reports the error's begin and end in code
    // points, which are turned into UTF-16 units below.
    const model::Expression expression(text.toStdString());
    // An empty message means "no fault" to every caller: Check, Equations and ShowFault test
    // message.isEmpty().
    if (expression.Valid()) return {};
    const model::ExpressionError& e = expression.Error();
    int from = Utf16Offset(text, e.begin);
    const int to = Utf16Offset(text, e.end);
    // A text that ends too soon has nothing bad to underline: its last character stands in.
    if (from == to && from > 0) from = to - (to >= 2 && text.at(to - 1).isLowSurrogate() ? 2 : 1);
    return {ExpressionErrorText(e), from, to};
}

// A time of the span: a number or an expression without t ("2*pi"), as typed; the span
// keeps it rounded to single.
FreeFormDialog::Fault TimeFault(const QString& text, double& seconds) {
    // The text must first parse as an expression; if it does not, its own message and underline
    // are returned unchanged.
    FreeFormDialog::Fault fault = ExpressionFault(text);
    if (!fault.message.isEmpty()) return fault;
    // The text is parsed again here because ExpressionFault keeps no parse to hand back.
    model::Expression expression(text.toStdString());
    const std::vector<model::ExprNode>& nodes = expression.Nodes();
    // Only a parse left as exactly one constant node passes. Anything else, such as an expression
    // in t, fails, and the whole text is underlined.
    if (nodes.size() != 1 || nodes[0].op != model::ExprOp::Const)
        return {QCoreApplication::translate("FreeFormDialog", "Čas nesmí záviset na t"), 0,
                static_cast<int>(text.size())};
    // Seconds is written before the range test, so a caller also gets an out-of-range value along
    // with its fault.
    seconds = nodes[0].value;
    // The range test is written negated so that a NaN, for which both comparisons are false, fails
    // as well.
    if (!(seconds >= -model::TimeLimit && seconds <= model::TimeLimit))
        return {
            QCoreApplication::translate("FreeFormDialog", "Čas musí ležet mezi −1000 s a 1000 s"),
            0, static_cast<int>(text.size())};
    return {};
}

} // namespace

// given_ and lastSent_ start equal, so SendPreview emits nothing until the fields give different
// equations. tell_ sends events to Qt's accessibility layer until SetTell replaces it.
FreeFormDialog::FreeFormDialog(const model::Equations& current, QWidget* parent)
    : QDialog(parent)
    , given_(current)
    , lastSent_(current)
    , tell_([](QAccessibleEvent& event) { QAccessible::updateAccessibility(&event); }) {
    setWindowTitle(tr("Vlastní rovnice"));
    auto* grid = new QGridLayout(this);
    auto* intro = new QLabel(
        tr("Souřadnice jako výrazy v t: čísla, + - * / ^ (také −, ×, · a ÷), závorky, pi, e a "
           "funkce sin, cos, tan, asin, acos, atan, sinh, cosh, tanh, exp, ln (přirozený "
           "logaritmus), log (desítkový logaritmus), sqrt, cbrt (třetí odmocnina), abs. "
           "Například t - sin(t) nebo 2*cos(2*t)."),
        this);
    intro->setWordWrap(true);
    grid->addWidget(intro, 0, 0, 1, 3);

    const QString captions[model::CoordCount] = {QStringLiteral("x(t) ="), QStringLiteral("y(t) ="),
                                                 QStringLiteral("z(t) =")};
    for (int j = 0; j < model::CoordCount; ++j) {
        const auto n = static_cast<std::size_t>(j);
        // This is the template's expression as the model writes it from the current coefficients.
        // It is the field's text when the coordinate follows the template, and the text that
        // textEdited compares against.
        templateText_[n] = FromUtf8(model::TemplateExpression(current, static_cast<int16_t>(j)));
        // An empty ExprText marks a coordinate that follows its template; Equations() writes it
        // back the same way.
        const bool free = !current.ExprText[n].empty();
        auto* field = new QLineEdit(free ? FromUtf8(current.ExprText[n]) : templateText_[n], this);
        field->setMinimumWidth(FieldMinimumWidth);
        field->setMaxLength(model::ExpressionMaxLength + 1); // a text one over is told so
        // u'x' + j gives x, y and z for j = 0, 1 and 2.
        field->setAccessibleName(tr("Výraz pro %1(t)").arg(QChar(u'x' + j)));
        fields_[n] = field;
        auto* caption = new QLabel(captions[j], this);
        caption->setBuddy(field);
        auto* box = new QCheckBox(tr("podle šablony"), this);
        box->setChecked(!free);
        box->setAccessibleName(tr("%1(t) podle šablony").arg(QChar(u'x' + j)));
        box->setToolTip(tr("Souřadnice se počítá podle šablony v editoru okna; její koeficienty "
                           "zůstávají zachovány i pod vlastní rovnicí."));
        onTemplate_[n] = box;
        grid->addWidget(caption, 1 + 2 * j, 0);
        grid->addWidget(field, 1 + 2 * j, 1);
        grid->addWidget(box, 1 + 2 * j, 2);
        // The message row sits under the field and spans the field's and the box's columns.
        messages_[n] = new QLabel(this);
        grid->addWidget(messages_[n], 2 + 2 * j, 1, 1, 2);

        // After textChanged: the check that ran there did not know the box yet.
        connect(field, &QLineEdit::textEdited, this, [this, n](const QString& text) {
            // The box follows the text: typing the template's text back exactly puts the
            // coordinate on its template again, and any other text takes it off.
            onTemplate_[n]->setChecked(text == templateText_[n]);
            Check();
        });
        connect(box, &QCheckBox::clicked, this, [this, n](bool checked) {
            // The explicit Check also covers unchecking, where the text is left as it is and may
            // fire no textChanged.
            if (checked) fields_[n]->setText(templateText_[n]);
            Check();
        });
        // textChanged also fires on setText, so text put in by the box is checked as well as text
        // that is typed.
        connect(field, &QLineEdit::textChanged, this, &FreeFormDialog::Check);
    }

    auto* spanRow = new QHBoxLayout;
    fields_[StartField] = new QLineEdit(SecondsText(current.TimeStart), this);
    fields_[EndField] = new QLineEdit(SecondsText(current.TimeEnd), this);
    fields_[StartField]->setAccessibleName(tr("Začátek t₀ v sekundách"));
    fields_[EndField]->setAccessibleName(tr("Konec t₁ v sekundách"));
    auto* from = new QLabel(tr("Čas od t₀ ="), this);
    from->setBuddy(fields_[StartField]);
    spanRow->addWidget(from);
    spanRow->addWidget(fields_[StartField]);
    auto* to = new QLabel(tr("s do t₁ ="), this);
    to->setBuddy(fields_[EndField]);
    spanRow->addWidget(to);
    spanRow->addWidget(fields_[EndField]);
    spanRow->addWidget(new QLabel(tr("s"), this));
    spanRow->addStretch();
    // Row 0 holds the introduction, and each coordinate takes two rows (field and message), so the
    // span row comes right after the last message.
    const int spanAt = 1 + 2 * model::CoordCount;
    grid->addLayout(spanRow, spanAt, 0, 1, 3);
    // Both time fields point at one label. ShowFault writes it only through the end field, and
    // Announce sends its NameChanged once.
    messages_[StartField] = messages_[EndField] = new QLabel(this);
    grid->addWidget(messages_[StartField], spanAt + 1, 0, 1, 3);
    for (int f : {StartField, EndField})
        connect(fields_[static_cast<std::size_t>(f)], &QLineEdit::textChanged, this,
                &FreeFormDialog::Check);

    // A line kept for each message, so that the fields stay put while one comes and goes.
    for (QLabel* message : messages_) {
        message->setStyleSheet(QStringLiteral("color: #b00000"));
        message->setMinimumHeight(message->fontMetrics().height());
    }

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    grid->addWidget(buttons_, spanAt + 2, 0, 1, 3);

    // Both timers are single-shot and are restarted on every Check, so they fire only after
    // PreviewDelayMs without a change.
    previewTimer_ = new QTimer(this);
    previewTimer_->setSingleShot(true);
    previewTimer_->setInterval(PreviewDelayMs);
    connect(previewTimer_, &QTimer::timeout, this, &FreeFormDialog::SendPreview);
    announceTimer_ = new QTimer(this);
    announceTimer_->setSingleShot(true);
    announceTimer_->setInterval(PreviewDelayMs);
    connect(announceTimer_, &QTimer::timeout, this, &FreeFormDialog::Announce);
    // The first Check sets the underlines, messages, descriptions and OK state for the values
    // given, before the dialog is shown.
    Check();
}

// Check recomputes every fault from the fields' texts, shows them, updates the accessible
// descriptions and schedules the preview and the announcement. It can run twice for one key
// (textChanged, then textEdited).
void FreeFormDialog::Check() {
    for (int j = 0; j < model::CoordCount; ++j) {
        const auto n = static_cast<std::size_t>(j);
        // A coordinate on its template has no fault, whatever its field holds.
        faults_[n] = onTemplate_[n]->isChecked() ? Fault{} : ExpressionFault(fields_[n]->text());
    }
    double start = 0.0;
    double end = 0.0;
    faults_[StartField] = TimeFault(fields_[StartField]->text(), start);
    faults_[EndField] = TimeFault(fields_[EndField]->text(), end);
    // The span is judged only when both ends read as times, since start and end stay 0 otherwise.
    // Its fault goes to the end field and underlines that field's whole text.
    if (faults_[StartField].message.isEmpty() && faults_[EndField].message.isEmpty()) {
        const int whole = static_cast<int>(fields_[EndField]->text().size());
        const model::SpanFault span = model::CheckTimeSpan(start, end);
        if (span == model::SpanFault::NotIncreasing)
            faults_[EndField] = {tr("Začátek t₀ musí být menší než konec t₁"), 0, whole};
        else if (span == model::SpanFault::TooShort)
            faults_[EndField] = {tr("Úsek je příliš krátký na 401 různých okamžiků"), 0, whole};
    }
    // This runs after the other faults are set because it needs Equations(), which gives nothing
    // while any fault is set.
    NameCoordinatesWithoutValue();
    for (int f = 0; f < FieldCount; ++f)
        ShowFault(f);
    // Each field is described by the message of its line, which a screen reader reads with it.
    for (std::size_t f = 0; f < fields_.size(); ++f)
        fields_[f]->setAccessibleDescription(messages_[f]->text());
    announceTimer_->start();
    // Equations() also sees the faults set by NameCoordinatesWithoutValue, so OK stays disabled
    // while a coordinate has no value.
    const bool valid = Equations().has_value();
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(valid);
    // Stopping the timer when the fields are invalid drops a pending preview of equations that are
    // no longer typed.
    if (valid)
        previewTimer_->start();
    else
        previewTimer_->stop();
}

// An expression that reads but has no value anywhere in the span would show nothing at all.
void FreeFormDialog::NameCoordinatesWithoutValue() {
    // This returns at once unless every other field is right, so a coordinate is tested for values
    // only in a span that is itself valid.
    const std::optional<model::Equations> eq = Equations();
    if (!eq) return;
    const std::array<bool, model::CoordCount> none = model::CoordinatesWithoutValue(*eq);
    for (int j = 0; j < model::CoordCount; ++j) {
        const auto n = static_cast<std::size_t>(j);
        if (!none[n]) continue;
        // A coordinate without values has nothing specific to point at, so its whole text is
        // underlined.
        faults_[n] = {tr("%1(t) nemá v úseku od t₀ do t₁ žádnou hodnotu").arg(QChar(u'x' + j)), 0,
                      static_cast<int>(fields_[n]->text().size())};
    }
}

void FreeFormDialog::ShowFault(int field) {
    const Fault& fault = faults_[static_cast<std::size_t>(field)];
    // Every field gets its underline, the start included; only the message label is shared.
    Underline(*fields_[static_cast<std::size_t>(field)], fault.from, fault.to);
    QLabel& message = *messages_[static_cast<std::size_t>(field)];
    // Check calls ShowFault in field order, so the end field, coming after the start, writes the
    // shared line with both messages.
    if (field == StartField) return; // shares its line with the end, shown below
    QString text = fault.message;
    if (field == EndField) {
        const QString& start = faults_[StartField].message;
        // If only one time is wrong, its message stands alone; if both are, they read "t₀: A; t₁:
        // B"; if neither is, the line is empty.
        text = start.isEmpty() || text.isEmpty() ? start + text
                                                 : tr("t₀: %1; t₁: %2").arg(start, text);
    }
    message.setText(text);
}

void FreeFormDialog::PlaceBeside(const QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen) return;
    // The dialog is sized to its layout first, so the fit test uses the size it will have.
    adjustSize();
    const QRect room = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    const QSize size = frameGeometry().size();
    // QRect's bottom() and right() are the last pixel row and column inside the rectangle, so +1
    // is the first one outside the window's frame.
    const QPoint below(frame.left(), frame.bottom() + 1);
    const QPoint right(frame.right() + 1, frame.top());
    // Below is tried first, then the right side; a place counts only if the whole dialog fits in
    // the available geometry. If neither fits, the dialog stays where it was.
    for (const QPoint& at : {below, right}) {
        if (room.contains(QRect(at, size))) {
            move(at);
            return;
        }
    }
}

std::optional<model::Equations> FreeFormDialog::Equations() const {
    // Any fault gives no equations, whether it is syntax, the span or a coordinate without values.
    for (const Fault& fault : faults_)
        if (!fault.message.isEmpty()) return std::nullopt;
    // The copy starts from the given equations, so what the dialog does not edit, such as the
    // template coefficients, carries over unchanged.
    model::Equations eq = given_;
    for (int j = 0; j < model::CoordCount; ++j) {
        const auto n = static_cast<std::size_t>(j);
        eq.ExprText[n] =
            onTemplate_[n]->isChecked() ? std::string() : fields_[n]->text().toStdString();
    }
    double start = 0.0;
    double end = 0.0;
    // The faults are already known to be empty here, so only the values are taken. They are
    // rounded to float as the model stores them.
    TimeFault(fields_[StartField]->text(), start);
    TimeFault(fields_[EndField]->text(), end);
    eq.TimeStart = static_cast<float>(start);
    eq.TimeEnd = static_cast<float>(end);
    return eq;
}

void FreeFormDialog::SendPreview() {
    const std::optional<model::Equations> eq = Equations();
    // At first lastSent_ holds the given equations, so a dialog left as it was opened emits
    // nothing.
    if (!eq || SameEquations(*eq, lastSent_)) return;
    lastSent_ = *eq;
    emit Preview(*eq);
}

void FreeFormDialog::Announce() {
    const QLabel* told = nullptr; // the span's two fields share their line
    for (std::size_t f = 0; f < fields_.size(); ++f) {
        QLineEdit& field = *fields_[f];
        const QString description = field.accessibleDescription();
        // Only descriptions that changed since the last announcement are sent. announced_ starts
        // empty, so the first run tells only the fields that have a message.
        if (description == announced_[f]) continue;
        announced_[f] = description;
        // A screen reader speaks the new description of the field that has the focus.
        QAccessibleEvent described(&field, QAccessible::DescriptionChanged);
        tell_(described);
        // Start and end are adjacent and share one label, so comparing with the label just told
        // keeps it from getting a second NameChanged when both descriptions changed.
        if (messages_[f] == told) continue;
        told = messages_[f];
        QAccessibleEvent shown(messages_[f], QAccessible::NameChanged);
        tell_(shown);
    }
}

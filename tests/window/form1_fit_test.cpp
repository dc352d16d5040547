// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every caption is whole in its box at 96 dpi with the window's fonts and style, in Czech and
// in English, and so are the widest numbers that the coefficient boxes and value labels show.

#include "form1_test_support.h"

#include "window/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include <algorithm>
#include <string>
#include <utility>

namespace {

using Fit = LoadedForm;

// Each case pairs a language with a scale of the whole window; the six instances cover Czech and
// English at 1.0, 1.5 and 2.0.
struct FitCase {
    Language language;
    double scale; // of the whole window, as zooming sets it
};

// The captions' tests run in each language the window speaks, at its defined size and zoomed.
class CaptionFit : public LoadedForm, public testing::WithParamInterface<FitCase> {
protected:
    // The base fixture sets up the window first, then the case's language and scale are applied to
    // it, so every check below measures the translated captions at the zoomed size.
    void SetUp() override {
        LoadedForm::SetUp();
        SwitchLanguage(GetParam().language);
        form.SetScale(GetParam().scale);
    }
    // Puts back the unscaled window and Czech, the state the other tests in this process rely on,
    // such as those that expect the Czech caption "Pokračuj".
    void TearDown() override {
        form.SetScale(1.0);
        SwitchLanguage(Language::Czech);
    }
};

// Builds names such as "EnglishAt150" from English at 1.5; the scale times 100 is cut to an int,
// which is exact for the three scales used.
std::string CaseName(const testing::TestParamInfo<FitCase>& info) {
    return std::string(info.param.language == Language::Czech ? "Czech" : "English") + "At" +
           std::to_string(static_cast<int>(info.param.scale * 100));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, CaptionFit,
    testing::Values(FitCase{Language::Czech, 1.0}, FitCase{Language::English, 1.0},
                    FitCase{Language::Czech, 1.5}, FitCase{Language::English, 1.5},
                    FitCase{Language::Czech, 2.0}, FitCase{Language::English, 2.0}),
    CaseName);

// The pattern is anchored and wants at least one digit after the prefix, so "Label" matches
// "Label18" but neither "Label" alone nor "LabelX1".
QRegularExpression Named(const char* prefix) {
    return QRegularExpression(QStringLiteral("^%1\\d+$").arg(QString::fromLatin1(prefix)));
}

// Uses the horizontal advance in the widget's own font, the distance the pen moves, not the tight
// ink bounds.
int Advance(const QWidget& w, const QString& text) {
    return w.fontMetrics().horizontalAdvance(text);
}

// Captions that the program gives later, beside those the window starts with; written in
// Czech, shown in the language in force.
const std::pair<const char*, const char*> LaterCaptions[] = {
    {"Label18", "y(t) ="}, {"Label18", "z(t) ="}, {"Command2", "Pokračuj"}};

// Starts from the shown caption and adds every later caption listed for this object name,
// translated in the "Form1" context, so "Label18" yields three candidates; empty strings are
// dropped, and a widget showing nothing is not checked.
QStringList CaptionsOf(const QWidget& w, const QString& shown) {
    QStringList captions{shown};
    for (const auto& [name, caption] : LaterCaptions)
        if (w.objectName() == QLatin1String(name))
            captions << QCoreApplication::translate("Form1", caption);
    captions.removeAll(QString());
    return captions;
}

TEST_P(CaptionFit, LabelsShowTheirWholeCaption) {
    for (const QLabel* label : form.findChildren<QLabel*>(Named("Label"))) {
        for (const QString& caption : CaptionsOf(*label, label->text())) {
            SCOPED_TRACE(label->objectName().toStdString() + " " + caption.toStdString());
            // contentsRect excludes the frame and margins, so the caption must fit the room left
            // for drawing text.
            EXPECT_LE(Advance(*label, caption), label->contentsRect().width());
            EXPECT_LE(label->fontMetrics().height(), label->contentsRect().height());
        }
    }
}

// The indicator lies inside the box, and the caption fits the room the style leaves beside it.
void ExpectButtonFits(const QAbstractButton& button, QStyle::SubElement indicatorPart,
                      QStyle::SubElement captionPart) {
    SCOPED_TRACE(button.objectName().toStdString());
    // The option carries the button's state and its caption, so the style works out the indicator
    // and caption rectangles for this text.
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QStyle& style = *button.style();
    EXPECT_TRUE(button.rect().contains(style.subElementRect(indicatorPart, &option, &button)));
    // A button without a caption only needs its indicator inside the box.
    if (button.text().isEmpty()) return;
    const QRect caption = style.subElementRect(captionPart, &option, &button);
    EXPECT_TRUE(button.rect().contains(caption));
    EXPECT_LE(Advance(button, button.text()), caption.width());
    EXPECT_LE(button.fontMetrics().height(), caption.height());
}

TEST_P(CaptionFit, CheckBoxesAndOptionButtonsShowIndicatorAndCaptionWhole) {
    for (const QCheckBox* box : form.findChildren<QCheckBox*>(Named("Check")))
        ExpectButtonFits(*box, QStyle::SE_CheckBoxIndicator, QStyle::SE_CheckBoxContents);
    for (const QRadioButton* option : form.findChildren<QRadioButton*>(Named("Option")))
        ExpectButtonFits(*option, QStyle::SE_RadioButtonIndicator, QStyle::SE_RadioButtonContents);
}

TEST_P(CaptionFit, ButtonsShowTheirWholeCaptions) {
    for (QPushButton* button : form.findChildren<QPushButton*>(Named("Command"))) {
        // No text is set in this option, so one content rectangle serves every candidate caption
        // of the button.
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        for (const QString& caption : CaptionsOf(*button, button->text())) {
            SCOPED_TRACE(button->objectName().toStdString() + " " + caption.toStdString());
            EXPECT_LE(Advance(*button, caption), room.width());
        }
    }
}

TEST_P(CaptionFit, FrameCaptionsLieWithinTheirFrames) {
    for (const QGroupBox* frame : form.findChildren<QGroupBox*>(Named("Frame"))) {
        SCOPED_TRACE(frame->objectName().toStdString());
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        // The label rectangle depends on the title, font and these options; it must lie inside the
        // frame and be as wide as the title's advance.
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect caption = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                             QStyle::SC_GroupBoxLabel, frame);
        EXPECT_TRUE(frame->rect().contains(caption));
        EXPECT_LE(Advance(*frame, frame->title()), caption.width());
    }
}

TEST_F(Fit, ChooserEntriesFitItsEditField) {
    auto* combo = Get<QComboBox>("Combo1");
    // Each entry's advance plus four pixels of slack must fit the chooser's line edit.
    for (int i = 0; i < combo->count(); ++i)
        EXPECT_LE(Advance(*combo->lineEdit(), combo->itemText(i)) + 4, combo->lineEdit()->width());
}

// The columns where the box shows the text: where it differs from the same box left empty.
std::pair<int, int> InkColumns(QLineEdit& box, const QString& text) {
    // Every pixel that differs between the empty box and the box with text counts as ink. If none
    // differs, first stays at the width and last at -1, and the ink-width check of the caller
    // fails.
    box.clear();
    const QImage empty = box.grab().toImage();
    box.setText(text);
    const QImage shown = box.grab().toImage();
    int first = shown.width();
    int last = -1;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != empty.pixel(x, y)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

// Left as the editor leaves it, the caret after the last character: a number too wide would
// scroll its first characters out of sight, or run over the frame.
TEST_F(Fit, CoefficientBoxesShowTheWidestCoefficientWhole) {
    for (QLineEdit* box : form.findChildren<QLineEdit*>(Named("Text"))) {
        // Both separators are tried, because the window may show a number with either.
        for (const QString& number : {QStringLiteral("-100.00"), QStringLiteral("-100,00")}) {
            SCOPED_TRACE(box->objectName().toStdString() + " " + number.toStdString());
            const auto [first, last] = InkColumns(*box, number);
            // The ink must stay off the box's one-pixel outer columns and be at least as wide as
            // the number's tight bounds; a narrower ink span means characters were scrolled out of
            // sight.
            EXPECT_GE(first, 1);
            EXPECT_LE(last, box->width() - 2);
            EXPECT_GE(last - first + 1, box->fontMetrics().tightBoundingRect(number).width());
        }
    }
}

TEST_F(Fit, ValueLabelsShowTheWidestValueWhole) {
    const QRegularExpression valueLabels(
        QStringLiteral("^Label(11|12|13|14|15|16|56|57|58|59|64)$"));
    const QList<QLabel*> labels = form.findChildren<QLabel*>(valueLabels);
    // Asserting the count keeps a pattern that matches fewer labels from passing with nothing
    // checked.
    ASSERT_EQ(labels.size(), 11);
    for (const QLabel* label : labels) {
        for (const QString& number : {QStringLiteral("-999.99"), QStringLiteral("-999,99")})
            EXPECT_LE(Advance(*label, number), label->contentsRect().width())
                << label->objectName().toStdString() << " " << number.toStdString();
    }
}

// A value wider than "-999.99" keeps its full text, aligned left so that its start shows, and its
// tooltip carries it whole; a value that fits again clears the tooltip.
TEST_F(Fit, LongerValueShowsFromItsStartAndWholeInTheTooltip) {
    auto* label = Get<QLabel>("Label59");
    SetValueText(*label, QStringLiteral("-1234.56"));
    EXPECT_EQ(label->text(), QStringLiteral("-1234.56"));
    EXPECT_EQ(label->toolTip(), QStringLiteral("-1234.56"));
    EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);

    SetValueText(*label, QStringLiteral("-999.99"));
    EXPECT_EQ(label->text(), QStringLiteral("-999.99"));
    EXPECT_TRUE(label->toolTip().isEmpty());
}

// A missing face or glyph would be drawn by a fallback font of another width.
TEST_P(CaptionFit, CaptionsAreDrawnByTheirOwnFontsDiacriticsIncluded) {
    // Only the captioned kinds of control are checked; each pattern again wants digits after the
    // prefix.
    const QRegularExpression controls(QStringLiteral("^(Frame|Label|Check|Option|Command)\\d+$"));
    for (const QWidget* w : form.findChildren<QWidget*>(controls)) {
        SCOPED_TRACE(w->objectName().toStdString());
        // QFontInfo gives the family actually resolved, so a difference means the requested face
        // is not available and another one draws the caption.
        EXPECT_EQ(QFontInfo(w->font()).family(), w->font().family());
        QString caption;
        if (auto* frame = qobject_cast<const QGroupBox*>(w))
            caption = frame->title();
        else if (auto* label = qobject_cast<const QLabel*>(w))
            caption = label->text();
        else
            caption = static_cast<const QAbstractButton*>(w)->text();
        // Every code point of every candidate caption is checked against the widget's font, so a
        // diacritic missing from the face fails with its code value printed.
        for (const QString& text : CaptionsOf(*w, caption))
            for (const char32_t c : text.toUcs4())
                EXPECT_TRUE(w->fontMetrics().inFontUcs4(c)) << static_cast<unsigned>(c);
    }
}

} // namespace

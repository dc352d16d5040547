// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/picture_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

// Choice casts each combo box's current index straight to its enum, so the items below must stay
// in the order of those enums' values: index i becomes value i.
PictureDialog::PictureDialog(QWidget* parent, const PictureChoice& proposed,
                             std::function<QSize(const PictureChoice&)> pixelsOf)
    : QDialog(parent)
    , pixelsOf_(std::move(pixelsOf))
    , what_(new QComboBox(this))
    , format_(new QComboBox(this))
    , size_(new QComboBox(this))
    , width_(new QSpinBox(this))
    , caption_(new QCheckBox(tr("Přidat popisek: rovnice a čas t"), this))
    , result_(new QLabel(this)) {
    setWindowTitle(tr("Uložit obrázek"));
    what_->addItems(
        {tr("Prostorový pohled"), tr("Graf 1"), tr("Graf 2"), tr("Oba grafy"), tr("Celé okno")});
    format_->addItems({tr("PNG (obrázek v pixelech)"), tr("SVG (vektorový obrázek)"),
                       tr("PDF (vektorový dokument)")});
    size_->addItems({tr("Jako na obrazovce"), tr("Dvojnásobná (2×)"), tr("Čtyřnásobná (4×)"),
                     tr("Šířka v pixelech")});
    // PictureDrawing clamps the width to this same range again, so a choice built without the
    // dialog stays within it too.
    width_->setRange(1, MaxPictureWidth);
    width_->setSuffix(tr(" px"));

    // The proposed values are set before the change signals are connected, so Update runs once, at
    // the end, and not for each value.
    what_->setCurrentIndex(static_cast<int>(proposed.what));
    format_->setCurrentIndex(static_cast<int>(proposed.format));
    size_->setCurrentIndex(static_cast<int>(proposed.size));
    width_->setValue(proposed.width);
    caption_->setChecked(proposed.caption);

    auto* form = new QFormLayout;
    form->addRow(tr("&Co:"), what_);
    form->addRow(tr("&Formát:"), format_);
    form->addRow(tr("&Velikost PNG:"), size_);
    form->addRow(tr("Ší&řka:"), width_);
    form->addRow(QString(), caption_);
    form->addRow(tr("Výsledek:"), result_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // Any change to any control recomputes the enabled states and the resulting size.
    for (QComboBox* box : {what_, format_, size_})
        connect(box, &QComboBox::currentIndexChanged, this, &PictureDialog::Update);
    connect(width_, &QSpinBox::valueChanged, this, &PictureDialog::Update);
    connect(caption_, &QCheckBox::toggled, this, &PictureDialog::Update);
    Update();
}

// The width is returned even when the size is not a width in pixels; PictureDrawing reads it only
// in that case.
PictureChoice PictureDialog::Choice() const {
    PictureChoice choice;
    choice.what = static_cast<CommandHost::Picture>(what_->currentIndex());
    choice.format = static_cast<pictures::Format>(format_->currentIndex());
    choice.size = static_cast<PictureChoice::Size>(size_->currentIndex());
    choice.width = width_->value();
    choice.caption = caption_->isChecked();
    return choice;
}

void PictureDialog::Update() {
    const PictureChoice choice = Choice();
    // The size applies only to PNG, and the width box only when the size is a width in pixels.
    // Vector formats report the same size in screen points.
    const bool png = choice.format == pictures::Format::Png;
    size_->setEnabled(png);
    width_->setEnabled(png && choice.size == PictureChoice::Size::Width);
    const QSize pixels = pixelsOf_ ? pixelsOf_(choice) : QSize();
    result_->setText(
        png ? tr("%1 × %2 pixelů").arg(pixels.width()).arg(pixels.height())
            : tr("vektory, %1 × %2 bodů obrazovky").arg(pixels.width()).arg(pixels.height()));
}

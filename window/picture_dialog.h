// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Uložit obrázek…": which part of the window, the format, a PNG's size and whether a caption
// goes under the picture.

#include "window/picture_export.h"

#include <QDialog>
#include <QSize>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

class PictureDialog : public QDialog {
    Q_OBJECT
public:
    // pixelsOf gives the size a choice would have, shown as the dialog's choices change.
    PictureDialog(QWidget* parent, const PictureChoice& proposed,
                  std::function<QSize(const PictureChoice&)> pixelsOf);

    PictureChoice Choice() const;

    QComboBox* whatBox() const { return what_; }
    QComboBox* formatBox() const { return format_; }
    QComboBox* sizeBox() const { return size_; }
    QSpinBox* widthBox() const { return width_; }
    QCheckBox* captionBox() const { return caption_; }
    QLabel* resultLabel() const { return result_; }

private:
    void Update();

    std::function<QSize(const PictureChoice&)> pixelsOf_;
    QComboBox* what_;
    QComboBox* format_;
    QComboBox* size_;
    QSpinBox* width_;
    QCheckBox* caption_;
    QLabel* result_;
};

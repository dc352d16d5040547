// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The look the window is laid out for: the Fusion style with its own light palette, whatever
// the desktop prefers, so that the fixed places and font sizes hold everywhere. Indicators
// fit the 13-px check boxes and option buttons, and a frame's edge runs through the middle
// of its caption, leaving room for controls placed just below the caption. Scroll bars are
// the classic ones, drawn and measured by the Windows style: Fusion fills their gradients
// through Qt's painting threads, which made each step of the time cursor a quarter slower.

#include <QIcon>
#include <QProxyStyle>

#include <map>
#include <memory>

class ProgramStyle : public QProxyStyle {
    Q_OBJECT
public:
    ProgramStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     const QPoint& pos,
                                     const QWidget* widget = nullptr) const override;
    // One icon of each kind for the whole run: a fresh icon has a fresh key in Qt's pixmap
    // cache, so every dialog's buttons cached their pixmaps again, some kilobytes an edit.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    std::unique_ptr<QStyle> classic_;
    mutable std::map<StandardPixmap, QIcon> icons_;
};

// Installs ProgramStyle and its palette on the running QApplication; call before the window
// is built.
void PrepareApplication();

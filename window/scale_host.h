// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window's central area: it holds the form, centred on the window's colour, and lays
// the whole form out at the largest zoom that fits, so that it grows with the window up to
// full screen. What surrounds the form (the window's bars, menus, dialogs) grows with the
// window too, at the zoom the window's size gives it. Its actions step the window through
// fixed sizes (1: the defined size) and toggle full screen; the size and full screen are
// remembered between runs, and a remembered size the screen cannot hold is made smaller.

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <optional>
#include <span>

class Form1;
class QAction;

class ScaleHost : public QWidget {
    Q_OBJECT
public:
    // The form becomes the host's child.
    explicit ScaleHost(Form1& form, QWidget* parent = nullptr);
    // What surrounds the form is given back its defined size.
    ~ScaleHost() override;

    // For a menu: "Celá obrazovka" (F11, checkable), "Zvětšit" (Ctrl++, Ctrl+=),
    // "Zmenšit" (Ctrl+-), "Původní velikost" (Ctrl+0).
    QAction* FullScreenAction() const { return fullScreen_; }
    QAction* ZoomInAction() const { return zoomIn_; }
    QAction* ZoomOutAction() const { return zoomOut_; }
    QAction* ActualSizeAction() const { return actualSize_; }

    // The zooms the actions step through, in increasing order.
    static std::span<const double> Steps();
    // The step after or before zoom; zoom itself at either end.
    static double StepAbove(double zoom);
    static double StepBelow(double zoom);
    // The zoom at which the defined size fits into area: the largest, taken down to a step
    // that is less than two pixels smaller.
    static double FittingZoom(QSize area, QSize defined);

    double Scale() const;
    // Gives the window the remembered size, at the remembered place or the form's, and shows
    // it, in full screen if it was left so.
    void ShowRemembered();

    // Writes the zoom and full screen at once; a window that holds the host calls it before
    // it closes.
    void Remember();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Fit();
    // Sizes the window so that the form shows at zoom.
    void SizeWindowFor(double zoom);
    void StepTo(double zoom);
    // Moves the window to place, or as near as it stays whole on its screen; frame: what the
    // window system adds around it.
    void KeepOnScreen(QPoint place, QSize frame = {});
    // The largest zoom a normal window can have on its screen, with the window's bars grown
    // with it; 1 where even that is too large.
    double LargestZoom();
    // What the window adds to the host at the surroundings' zoom now: its bars.
    QSize Around() const;
    // The surroundings at the zoom the window's size gives them; a change of a few percent
    // is left alone, so that a window sized for a zoom keeps that zoom around the form.
    void FollowSurroundings();
    // The bars at the defined size, measured before the surroundings first grow.
    QSize DefinedAround();
    // The largest zoom up to zoom at which the window, with frame, fits on its screen.
    double ZoomOnScreen(double zoom, QSize frame);
    void KeepWholeOnScreen();
    void SetFullScreen(bool on);
    void FollowWindow();

    Form1& form_;
    QSize defined_;
    QPoint startPlace_;
    double wanted_ = 1.0;     // the zoom the host asks its window for
    double normalZoom_ = 1.0; // the zoom of the window when last neither full screen nor maximised
    bool wasMaximized_ = false;
    std::optional<QSize> definedAround_;
    QPointer<QWidget> followed_;
    QTimer rememberLater_;
    QAction* fullScreen_;
    QAction* zoomIn_;
    QAction* zoomOut_;
    QAction* actualSize_;
};

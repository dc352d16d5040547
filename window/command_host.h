// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the commands around the window reach in it. The window implements this; the commands
// know nothing else of it, so that they can be built and tested on their own terms and the
// window stays free to change its controls.

#include "media/frame_renderer.h"
#include "model/equations.h"
#include "model/motion.h"
#include "pictures/picture.h"
#include "window/playback.h"
#include "window/undo.h"

#include <QList>
#include <QSize>

struct ExampleShowing;
class QPainter;
class QWidget;

class CommandHost {
public:
    // What a picture shows: the spatial view, graph 1 or 2 with its scale, both graphs, the
    // whole window.
    enum class Picture { View, Graph1, Graph2, Graphs, Window };

    // A place where a right-click opens the commands' menu.
    struct MenuPlace {
        QWidget* widget;
        bool graph; // the menu then offers the graph's own picture
    };

    virtual ~CommandHost() = default;

    // The window: parent of the dialogs and menus, holder of the shortcuts.
    virtual QWidget& HostWidget() = 0;
    // Commits the coefficient box that holds the focus, as leaving it would: a command that
    // reads or replaces the equations must not miss, or later get, what the user typed.
    virtual void CommitTyping() = 0;
    virtual const model::Equations& CurrentEquations() const = 0;
    virtual const model::MotionTables& CurrentTables() const = 0;
    // Equations from outside the editor (a file, an example) replace the whole set; the
    // editor shows them and the motion is recomputed as "Přepočítej" does. Undo brings back
    // what was there before.
    virtual void ReplaceEquations(const model::Equations& eq) = 0;
    // Shows equations for a while without making them the window's, as a dialog previews
    // them: the first call keeps what the window shows, EndPreview puts it back bit for bit
    // (and does nothing when no preview runs).
    virtual void PreviewEquations(const model::Equations& eq) = 0;
    virtual void EndPreview() = 0;
    // Whether the user is dragging in the spatial view.
    virtual bool Dragging() const = 0;
    // Besides the window's background.
    virtual QList<MenuPlace> MenuPlaces() = 0;
    // The picture that a control stands for: the view, a graph, else the window.
    virtual Picture PictureShownBy(const QWidget* place) const = 0;

    // The window's buttons, pressed as a click would press them.
    enum class Button { Start, StopOrContinue, End };
    virtual void Press(Button button) = 0;
    // Whether Space would press Start (else "Stop" or "Pokračuj"), and the caption of that
    // second button.
    virtual bool PlaybackIdle() const = 0;
    virtual QString StopOrContinueCaption() const = 0;
    virtual PlaybackSpeed CurrentSpeed() const = 0;
    virtual void SetPlaybackSpeed(PlaybackSpeed speed) = 0;
    // "Výchozí pohled".
    virtual void ResetView() = 0;
    // "Celý pohyb v pohledu": the view's scale and shift that show the whole trajectory.
    virtual void FitView() = 0;
    // After an example's equations: the view and the graphs that show it well.
    virtual void ShowExample(const ExampleShowing& showing) = 0;
    // Steps over the last change of the equations; false when there is none.
    virtual bool Undo() = 0;
    virtual bool Redo() = 0;
    virtual bool CanUndo() const = 0;
    virtual bool CanRedo() const = 0;
    // The changes that Undo and Redo step over, for naming them.
    virtual const UndoHistory& EquationHistory() const = 0;
    // What the view and the graphs show now, to be drawn afresh at any size.
    virtual pictures::Scene PictureScene() = 0;
    // The whole window drawn afresh over (0, 0)–area, centred: its controls as they are, the
    // view and the graphs through the painter as shapes and text.
    virtual void DrawWindowPicture(QPainter& painter, QSize area) = 0;
    // A copy of all that a video's frames are drawn from; with the window's picture at ratio
    // device pixels per pixel when withWindow.
    virtual media::FrameSource VideoSource(bool withWindow, qreal ratio) = 0;
};

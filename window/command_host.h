// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the commands around the window reach in it. The window implements this; the commands
// know nothing else of it, so that they can be built and tested on their own terms and the
// window stays free to change its controls.

#include "model/equations.h"
#include "model/motion.h"

#include <QImage>
#include <QList>

class QWidget;

class CommandHost {
public:
    // What a picture shows: the spatial view, graph 1 or 2 with its scale, the whole window.
    enum class Picture { View, Graph1, Graph2, Window };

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
    // editor shows them and the motion is recomputed as "Přepočítej" does.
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
    // At the screen's pixel density, as it stands.
    virtual QImage PictureOf(Picture what) = 0;
};

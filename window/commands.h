// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the program offers around its window: equation files, examples, data export,
// pictures and help, reached by a context menu and by shortcuts. None of it changes a
// control of the window; equations from a file or an example take the road of "Přepočítej".

#include "files/file_io.h"
#include "window/command_host.h"

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QWidget;

class Commands : public QObject {
    Q_OBJECT
public:
    // The menu opens on a right-click on the window's background, a frame, a label or a
    // graph; the shortcuts work anywhere in the window. A local file dropped on the window
    // is opened as equations.
    explicit Commands(CommandHost& host);

    // Where the file dialogs would ask; tests answer instead of a user. An empty path is a
    // cancelled dialog.
    enum class Ask { OpenEquations, SaveEquations, ExportData, SavePicture };
    using AskPath = std::function<QString(Ask, const QString& folder, const QString& name)>;
    void SetAskPath(AskPath ask) { askPath_ = std::move(ask); }
    // Messages are shown here; tests read them instead.
    using Tell = std::function<void(const QString& message)>;
    void SetTell(Tell tell) { tell_ = std::move(tell); }

    // Each returns whether it was done; a failure has been told.
    bool OpenEquations(const LocalPath& path);
    bool SaveEquations(const LocalPath& path);
    bool ExportData(const LocalPath& path);
    bool SavePicture(const LocalPath& path, QWidget& shown);
    // "Vlastní rovnice…": the window follows the dialog while it is open; OK replaces the
    // equations when they changed, Cancel leaves everything as it was.
    void EditFreeForm();

    // The menu as it opens over a control (null: the window itself).
    QMenu* MenuFor(QWidget* over);

    QAction* openAction() const { return open_; }
    QAction* saveAction() const { return save_; }
    QAction* exportAction() const { return export_; }
    QAction* helpAction() const { return help_; }
    QAction* freeFormAction() const { return freeForm_; }

    CommandHost& host() const { return host_; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // No command while the user is dragging in the view: the drag's mouse up must meet the
    // state it began with.
    bool Allowed() const;
    QString AskFor(Ask ask, const QString& name);
    void Told(const QString& message);
    void RememberFolder(const LocalPath& path);
    void ShowMenu(QWidget* over, const QPoint& at);
    bool SavePictureOf(const LocalPath& path, CommandHost::Picture what);

    CommandHost& host_;
    QWidget& form_;
    QAction* open_;
    QAction* save_;
    QAction* export_;
    QAction* help_;
    QAction* freeForm_;
    AskPath askPath_;
    Tell tell_;
};

// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the program offers around its window: equation files, examples, data export,
// pictures and help, reached by a context menu and by shortcuts. None of it changes a
// control of the window; equations from a file or an example take the road of "Přepočítej".

#include "files/file_io.h"
#include "media/video_export.h"
#include "window/command_host.h"
#include "window/picture_export.h"

#include <QList>
#include <QObject>
#include <QString>

#include <cstddef>
#include <functional>
#include <optional>

class QAction;
class QImage;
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
    enum class Ask { OpenEquations, SaveEquations, ExportData, SavePicture, ExportVideo };
    using AskPath = std::function<QString(Ask, const QString& folder, const QString& name)>;
    void SetAskPath(AskPath ask) { askPath_ = std::move(ask); }
    // Where the picture dialog would ask which picture and how; tests answer instead of a
    // user. None is a cancelled dialog.
    using AskPicture = std::function<std::optional<PictureChoice>(const PictureChoice& proposed)>;
    void SetAskPicture(AskPicture ask) { askPicture_ = std::move(ask); }
    // Messages are shown here; tests read them instead.
    using Tell = std::function<void(const QString& message)>;
    void SetTell(Tell tell) { tell_ = std::move(tell); }

    // Each returns whether it was done; a failure has been told.
    bool OpenEquations(const LocalPath& path);
    bool SaveEquations(const LocalPath& path);
    bool ExportData(const LocalPath& path);
    // A PNG at the screen's density of what the control shows.
    bool SavePicture(const LocalPath& path, QWidget& shown);
    bool SavePicture(const LocalPath& path, const PictureChoice& choice);
    // The PNG that "Kopírovat obrázek" puts on the clipboard, drawn afresh.
    QImage PictureImage(CommandHost::Picture what);
    // The request's size is filled in from what it shows at its ratio, when left empty.
    bool ExportVideo(const LocalPath& path, media::VideoRequest request);
    // "Vlastní rovnice…": the window follows the dialog while it is open; OK replaces the
    // equations when they changed, Cancel leaves everything as it was.
    void EditFreeForm();

    // The menu as it opens over a control (null: the window itself).
    QMenu* MenuFor(QWidget* over);

    QAction* openAction() const { return open_; }
    QAction* saveAction() const { return save_; }
    QAction* saveAsAction() const { return saveAs_; }
    QAction* lastRunAction() const { return lastRun_; }
    QAction* exportAction() const { return export_; }
    QAction* viewPictureAction() const { return viewPicture_; }
    QAction* windowPictureAction() const { return windowPicture_; }
    QAction* copyPictureAction() const { return copyPicture_; }
    QAction* quitAction() const { return quit_; }
    QAction* undoAction() const { return undo_; }
    QAction* redoAction() const { return redo_; }
    QAction* resetViewAction() const { return resetView_; }
    QAction* fitViewAction() const { return fitView_; }
    QAction* startAction() const { return start_; }
    QAction* stopOrContinueAction() const { return stopOrContinue_; }
    // Checkable and exclusive, from the slowest.
    const QList<QAction*>& speedActions() const { return speeds_; }
    QAction* helpAction() const { return help_; }
    QAction* aboutAction() const { return about_; }
    // Shift+F10 and the Menu key: the menu of the place that holds the focus.
    QAction* contextMenuAction() const { return contextMenu_; }

    // The examples, each loading its equations and the view and graphs that show it.
    void AddExamples(QMenu& menu);
    // The files last opened or saved, most recent first; empty when there are none.
    void AddRecentFiles(QMenu& menu);
    // Texts, checks and enabled states as the window now stands; called before a menu shows.
    void Refresh();
    // The actions' texts again, in the language now installed.
    void Retranslate();

    // Where the equations are remembered when the program ends.
    static LocalPath LastRunFile();
    // Writes the equations there; quietly does nothing where it cannot.
    static void RememberLastRun(const model::Equations& eq);
    bool OpenLastRun();
    QAction* pictureAction() const { return picture_; }
    QAction* printAction() const { return print_; }
    QAction* exportVideoAction() const { return video_; }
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
    // The picture dialog with what proposed, then the file dialog, then the save.
    void AskAndSavePicture(CommandHost::Picture what);
    void Print();
    void AskAndExportVideo();

    CommandHost& host_;
    QWidget& form_;
    void RememberRecent(const LocalPath& path);
    void LoadExample(std::size_t index);
    void OpenMenuAtFocus();

    QAction* open_;
    QAction* save_;
    QAction* saveAs_;
    QAction* lastRun_;
    QAction* export_;
    QAction* viewPicture_;
    QAction* windowPicture_;
    QAction* copyPicture_;
    QAction* quit_;
    QAction* undo_;
    QAction* redo_;
    QAction* resetView_;
    QAction* fitView_;
    QAction* start_;
    QAction* stopOrContinue_;
    QList<QAction*> speeds_;
    QAction* help_;
    QAction* about_;
    QAction* contextMenu_;
    LocalPath currentFile_; // where "Uložit rovnice…" writes without asking; empty: asks
    QAction* picture_;
    QAction* print_;
    PictureChoice lastChoice_; // the dialog offers what was chosen last
    QAction* video_;
    QAction* freeForm_;
    AskPath askPath_;
    AskPicture askPicture_;
    Tell tell_;
};

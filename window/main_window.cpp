// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/main_window.h"

#include "window/commands.h"
#include "window/form1.h"
#include "window/language.h"
#include "window/scale_host.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

// form_ is declared before host_, so the form already exists when the host is built around it and
// handed *form_; reordering those two members would give the host a reference to an unbuilt form.
MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , form_(new Form1)
    , host_(new ScaleHost(*form_)) {
    // The title and icon are copied from the form, so the main window shows what the form alone
    // would show.
    setWindowTitle(form_->windowTitle());
    setWindowIcon(form_->windowIcon());
    setCentralWidget(host_);
    BuildMenus();

    // The label is the status bar's only widget, and its stretch of 1 lets it take the bar's full
    // width.
    status_ = new QLabel(statusBar());
    status_->setObjectName(QStringLiteral("StatusLine"));
    statusBar()->addWidget(status_, 1);
    // The signal carries no text: each change pulls the whole line from the form again.
    connect(form_, &Form1::statusChanged, this, [this] { status_->setText(form_->StatusLine()); });
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildMenus() {
    Commands& c = form_->commands();
    // Each top-level menu gets an empty title and then its text through SetTranslatedText, so
    // RetranslateTexts can redo it on a language change. Refresh runs just before the menu opens,
    // so the states of its commands are current when they are seen.
    const auto menu = [this, &c](const char* title) {
        QMenu* m = menuBar()->addMenu(QString());
        SetTranslatedText(*m, "MainWindow", title);
        connect(m, &QMenu::aboutToShow, &c, &Commands::Refresh);
        return m;
    };

    QMenu* file = menu(QT_TR_NOOP("&Soubor"));
    file->addAction(c.openAction());
    // The recent-files submenu is emptied and refilled each time it opens, so it follows the
    // current list and never piles up old entries.
    QMenu* recent = file->addMenu(QString());
    SetTranslatedText(*recent, "MainWindow", QT_TR_NOOP("Nedávné soubory"));
    connect(recent, &QMenu::aboutToShow, this, [recent, &c] {
        recent->clear();
        c.AddRecentFiles(*recent);
    });
    file->addAction(c.lastRunAction());
    file->addSeparator();
    file->addAction(c.saveAction());
    file->addAction(c.saveAsAction());
    file->addAction(c.exportAction());
    file->addAction(c.exportVideoAction());
    file->addSeparator();
    file->addAction(c.pictureAction());
    file->addAction(c.viewPictureAction());
    file->addAction(c.windowPictureAction());
    file->addAction(c.copyPictureAction());
    file->addSeparator();
    file->addAction(c.printAction());
    file->addSeparator();
    file->addAction(c.quitAction());

    QMenu* edit = menu(QT_TR_NOOP("Úpr&avy"));
    edit->addAction(c.undoAction());
    edit->addAction(c.redoAction());
    edit->addSeparator();
    edit->addAction(c.freeFormAction());

    QMenu* view = menu(QT_TR_NOOP("&Zobrazení"));
    view->addAction(c.resetViewAction());
    view->addAction(c.fitViewAction());
    view->addSeparator();
    // Full screen and zoom belong to the host, which scales the form; every other entry comes from
    // the form's commands.
    view->addAction(host_->FullScreenAction());
    view->addAction(host_->ZoomInAction());
    view->addAction(host_->ZoomOutAction());
    view->addAction(host_->ActualSizeAction());
    view->addSeparator();
    QMenu* language = view->addMenu(QString());
    SetTranslatedText(*language, "MainWindow", QT_TR_NOOP("Jazyk"));
    // Only the group's actions are added to the menu; the group itself is parented to the menu.
    language->addActions(LanguageActions(language)->actions());

    QMenu* playback = menu(QT_TR_NOOP("&Přehrávání"));
    playback->addAction(c.startAction());
    playback->addAction(c.stopOrContinueAction());
    playback->addSeparator();
    for (QAction* speed : c.speedActions())
        playback->addAction(speed);

    // The examples menu is filled by the commands themselves, not entry by entry here.
    c.AddExamples(*menu(QT_TR_NOOP("Pří&klady")));

    QMenu* help = menu(QT_TR_NOOP("&Nápověda"));
    help->addAction(c.helpAction());
    help->addAction(c.aboutAction());
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // Menu titles registered through SetTranslatedText are redone here. The window title and
        // status line come from the form instead, so they are fetched again.
        RetranslateTexts(*this);
        setWindowTitle(form_->windowTitle());
        status_->setText(form_->StatusLine());
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The form's Unload ends the program, as its own close does when it stands alone, so
    // the window's size is written first.
    host_->Remember();
    form_->close();
    // The window never closes itself here: what follows is left to the form's close.
    event->ignore();
}

// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's main window around Form1: the menu bar above it with every command, the
// status bar below it, and between them a central widget that shows the form at its
// defined size, centred on a background of the form's colour.

#include <QMainWindow>

class Form1;
class QLabel;
class QMenu;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    Form1& form() { return *form_; }
    // The line the status bar shows.
    const QLabel& statusLine() const { return *status_; }
    // Where the sizes and full screen of the window go, between the view's commands.
    QMenu& viewMenu() const { return *view_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();

    Form1* form_; // in the central widget
    QMenu* view_ = nullptr;
    QLabel* status_ = nullptr;
};

// The widget that holds the form at its defined size in the middle of whatever room the
// main window gives it.
QWidget* MakeFormHolder(Form1& form);

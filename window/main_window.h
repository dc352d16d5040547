// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's main window around Form1: the menu bar above it with every command, the
// status bar below it, and between them the host that shows the form centred on a
// background of the form's colour, at its defined size or grown with the window.

#include <QMainWindow>

class Form1;
class QLabel;
class QMenu;
class ScaleHost;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    Form1& form() { return *form_; }
    ScaleHost& host() { return *host_; }
    // The line the status bar shows.
    const QLabel& statusLine() const { return *status_; }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();

    Form1* form_; // in the host
    ScaleHost* host_;
    QLabel* status_ = nullptr;
};

#pragma once
// The program's one window: its controls, the state it owns, start-up and shutdown.
//
// Every event of a control that the program handles, the picture boxes' mouse events and the
// window's Unload included, passes through one dispatch, which raises controlEvent and then
// runs the handler. Qt is made to keep the order the handlers rely on: a text box's
// LostFocus (any loss of focus to another control of the window, edited or not) comes before
// the event of the control that took the focus; a check box's Click comes for the user's
// toggle and for a changed value set in code; an option button's Click only when it becomes
// selected; Combo1's Click only for the user's pick from the list; HScroll1's Change for
// every change of its value, from code synchronously, and none while its thumb is dragged.

#include "model/equations.h"
#include "model/motion.h"
#include "ui/playback.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class QLabel;

namespace Ui {
class Form1;
}

enum class ControlEvent {
    Click,
    Change,
    LostFocus,
    MouseDown,
    MouseMove,
    MouseUp,
    DblClick,
    Unload
};

class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // Start-up: the window is shown first, then the state is initialised and the motion
    // computed.
    void Load();

    const model::Equations& equations() const { return equations_; }
    const model::MotionTables* tables() const { return tables_.get(); }
    const Playback& playback() const { return playback_; }

    // Runs every pending event, their handlers nested inside the caller, and returns.
    static void DoEvents();

signals:
    // Raised before the handler of the event runs; control is the control's objectName.
    void controlEvent(const QString& control, ControlEvent event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Wire();
    template <typename Handler>
    void Dispatch(const QObject& control, ControlEvent event, Handler handler);

    void Initialise();
    void ComputeMotion();

    // The panel's value labels, in the order the panel is filled.
    std::array<QLabel*, 11> ValueLabels() const;

    // Handlers; index is the number in the control's name. Those still empty belong to the
    // equation editor, the time control, the display options, the graph choice and
    // read-out, and the view's navigation and presets.
    void Text_LostFocus(int16_t index);
    void Check_Click(int16_t index);
    void Option_Click(int16_t index);
    void Combo1_Click();
    void HScroll1_Change();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Picture1_MouseDown(int16_t button, float x, float y);
    void Picture1_MouseMove(int16_t buttons, float x, float y);
    void Picture1_MouseUp(int16_t button, float x, float y);
    void Picture1_DblClick();
    void Picture2_MouseMove(int16_t buttons, float x, float y);
    void Picture3_MouseMove(int16_t buttons, float x, float y);
    void Form_Unload();

    [[noreturn]] static void EndProgram();

    std::unique_ptr<Ui::Form1> ui_;
    model::Equations equations_;
    std::unique_ptr<model::MotionTables> tables_;
    Playback playback_;
};

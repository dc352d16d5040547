// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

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

#include "files/file_io.h"
#include "graphs/graphs.h"
#include "model/equations.h"
#include "model/motion.h"
#include "view/display_flags.h"
#include "view/primitives.h"
#include "view/view_state.h"
#include "window/command_host.h"
#include "window/editor.h"
#include "window/help.h"
#include "window/playback.h"
#include "window/undo.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class Commands;
class RefusalNote;
class QKeySequence;
class FormScaler;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QShortcut;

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

class Form1 : public QWidget, private PlaybackControls, private CommandHost {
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
    const view::ViewState& viewState() const { return view_; }
    const view::DisplayFlags& displayFlags() const { return flags_; }

    const Editor& editor() const { return editor_; }
    Commands& commands() { return *commands_; }
    const graphs::GraphChoices& graphChoices() const { return graphs_; }

    media::FrameSource VideoSource(bool withWindow, qreal ratio) override;

    // Opens an equations file as "Otevřít rovnice…" does: from the command line, say.
    bool OpenEquations(const LocalPath& path);
    // Moves the time cursor to a sample as the scroll bar does.
    void GoToSample(int16_t sample);

    // Lays the whole window out at zoom times its defined size (1: as defined).
    void SetScale(double zoom);
    double Scale() const;

    // Runs every pending event, their handlers nested inside the caller, and returns.
    static void DoEvents();

    // The window's own: whether a typed text is acceptable as a number, and the number it
    // begins with.
    static bool bTestujCislo(const QString& S);
    static void CarTec(const QString& st, double& cis);

    // Playback keeps each step on screen by this clock; the window's own waits for real
    // time. Not owned; null restores the window's own.
    void SetPlaybackClock(PlaybackClock* clock);

    // Takes effect at the next step, also during a run, and is remembered for the next
    // start of the program. Ctrl+1 to Ctrl+5 pick the speeds from the slowest.
    void SetPlaybackSpeed(PlaybackSpeed speed) override;

    // "Výchozí pohled": the spatial view's start-up angles, scale and offsets, and the
    // narrow view; Ctrl+R.
    void ResetView() override;
    // "Celý pohyb v pohledu", Ctrl+F: the turn stays, and a plane's mark with it.
    void FitView() override;

    const UndoHistory& undoHistory() const { return undo_; }
    // What the status bar under the window shows.
    QString StatusLine() const;
    // The note that tells why a typed number was dropped; hidden when none is shown.
    const RefusalNote& refusalNote() const { return *note_; }

signals:
    // Raised before the handler of the event runs; control is the control's objectName.
    void controlEvent(const QString& control, ControlEvent event);
    // The status line has changed: another sample, speed or motion.
    void statusChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A new language shows every caption, tooltip and name again in it, the values as they were.
    void changeEvent(QEvent* event) override;

private:
    void Wire();
    template <typename Action> QShortcut* AddKey(const QKeySequence& keys, Action action);
    // Space: what the button that fits the playback state would do on a click.
    void PlayStopOrContinue();
    // The time cursor moved as by the scroll bar, kept within the samples.
    void MoveCursorTo(int sample);
    template <typename Handler>
    void Dispatch(const QObject& control, ControlEvent event, Handler handler);

    void Initialise();
    void ComputeMotion() override;
    void DrawScene();
    // The panel leaves the box the user is in alone: its text changes only by the user,
    // and by leaving it.
    void RefreshPanel();
    // The coefficient box that is the window's current control, also while a menu or another
    // window has the keyboard for a while; null if there is none.
    QLineEdit* FocusedBox() const;
    // The time of CurSample beside "t: =", from start-up on in the format of every step.
    void ShowTime();
    void BuildGraphData();
    void DrawGraphs();
    void ShowGraphSelection();
    void ShowReadOut(float x, float y);
    void ClearReadOut();
    // The span the help speaks of.
    HelpSpan Span() const;
    // No preset marked: the view has left the one applied.
    void ClearPresetMarks();

    // Playback's reach into the window.
    QString StopCaption() const override;
    void SetStopCaption(const QString& caption) override;
    void ShowStopCaption();
    void SetScrollValue(int16_t value) override;
    void ShowStep() override;

    // The commands' reach into the window.
    QWidget& HostWidget() override { return *this; }
    void CommitTyping() override;
    const model::Equations& CurrentEquations() const override { return equations_; }
    const model::MotionTables& CurrentTables() const override { return *tables_; }
    void ReplaceEquations(const model::Equations& eq) override;
    void PreviewEquations(const model::Equations& eq) override;
    void EndPreview() override;
    // The whole set replaced, shown and recomputed, as "Přepočítej" does.
    void ShowEquations(const model::Equations& eq);
    bool Dragging() const override;
    QList<MenuPlace> MenuPlaces() override;
    Picture PictureShownBy(const QWidget* place) const override;
    void Press(Button button) override;
    bool PlaybackIdle() const override;
    QString StopOrContinueCaption() const override;
    PlaybackSpeed CurrentSpeed() const override { return playback_.Speed; }
    void ShowExample(const ExampleShowing& showing) override;
    bool Undo() override;
    bool Redo() override;
    bool CanUndo() const override { return !undo_.done.empty(); }
    bool CanRedo() const override { return !undo_.undone.empty(); }
    const UndoHistory& EquationHistory() const override { return undo_; }
    EditorShown Shown() const { return {equations_, editor_.CurCoord}; }
    // Records a change of the equations made from before, then updates the commands.
    void Changed(const EditorShown& before, bool recomputed);
    // The equations and editor of an undo or redo step, recomputed where the change was.
    void ShowAgain(const EditorShown& shown, bool recompute);
    pictures::Scene PictureScene() override;
    void DrawWindowPicture(QPainter& painter, QSize area) override;
    // The window drawn at ratio with the texts that follow the sample left out.
    media::WindowBackdrop Backdrop(qreal ratio);

    // Handlers; index is the number in the control's name.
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
    // The keys that stand for the mouse on the focused view; whether the key was taken.
    bool Picture1_Key(const QKeyEvent& key);
    void Picture2_MouseMove(int16_t buttons, float x, float y);
    void Picture3_MouseMove(int16_t buttons, float x, float y);
    void Form_Unload();

    [[noreturn]] static void EndProgram();

    std::unique_ptr<Ui::Form1> ui_;
    model::Equations equations_;
    std::unique_ptr<model::MotionTables> tables_;
    Playback playback_;
    Editor editor_;
    std::unique_ptr<PlaybackClock> ownClock_;
    PlaybackClock* clock_ = nullptr;
    FramePacer pacer_;
    graphs::GraphChoices graphs_;
    Commands* commands_ = nullptr; // a child of the window
    std::unique_ptr<FormScaler> scaler_;
    view::ViewState view_;
    view::DisplayFlags flags_;
    view::SceneMarks marks_;
    UndoHistory undo_;
    std::unique_ptr<RefusalNote> note_;
    QString stopCaption_ = CaptionStop; // as playback knows it; shown translated
    QLabel* expression_ = nullptr;      // a coordinate's expression, over the editor's rows
    // What the window showed before a preview, to be put back.
    struct BeforePreview {
        model::Equations equations;
        std::unique_ptr<model::MotionTables> tables;
        Playback playback;
        QString stopCaption;
    };
    std::unique_ptr<BeforePreview> beforePreview_;
};

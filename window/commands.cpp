// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/commands.h"

#include "files/csv_export.h"
#include "files/equation_file.h"
#include "files/file_io.h"
#include "files/settings_file.h"
#include "model/examples.h"
#include "window/example_showings.h"
#include "window/free_form_dialog.h"
#include "window/help.h"
#include "window/language.h"
#include "window/picture_dialog.h"
#include "window/print_preview.h"
#include "window/undo.h"
#include "window/video_export_dialog.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace {

// Settings key holding the folder of the last file opened, saved or exported; AskFor starts its
// dialogs there and RememberFolder updates it.
const QString FolderKey = QStringLiteral("lastFolder");

// None when a foreign file stands in the settings' place and cannot be set aside.
std::unique_ptr<QSettings> Settings() {
    // Each call opens its own settings object, released when the caller's scope ends; callers test
    // it for null and then skip the read or write, so a missing settings file only loses what
    // would have been remembered.
    return OpenProgramSettings();
}

// The one local file a drag brings, byte for byte as its URL names it.
std::optional<LocalPath> DroppedFile(const QMimeData* mime) {
    // Without any URLs there is nothing to open; the caller then ignores the drag.
    if (mime == nullptr || !mime->hasUrls()) return std::nullopt;
    const QList<QUrl> urls = mime->urls();
    // Exactly one URL, local and without a host; dropping two files, or a file on a network host,
    // gives none.
    if (urls.size() != 1 || !urls[0].isLocalFile() || !urls[0].host().isEmpty())
        return std::nullopt;
    // The fully encoded path is ASCII, so toLatin1 loses nothing, and percent-decoding it gives
    // the raw bytes of the name, e.g. "/a%20b.pohyb" becomes the bytes "/a b.pohyb", with no text
    // codec in between.
    return LocalPath::FromNative(
        QByteArray::fromPercentEncoding(urls[0].path(QUrl::FullyEncoded).toLatin1()));
}

// The action is parented to and added to the window, so it lives as long as the window and its
// WindowShortcut keys work from any of the window's controls, menu or no menu; the context lets
// the text be translated again later.
QAction* MakeAction(QWidget& form, const char* text, const QKeySequence& keys,
                    const char* context = "Commands") {
    auto* action = new QAction(&form);
    SetTranslatedText(*action, context, text);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    form.addAction(action);
    return action;
}

// Only a single graph counts: Graphs, both together, does not, so the menu offers a graph's own
// picture and copy only over one graph.
bool IsGraph(CommandHost::Picture what) {
    return what == CommandHost::Picture::Graph1 || what == CommandHost::Picture::Graph2;
}

// Keeps the user's input from the window while one of its dialogs is open: from the whole
// top-level window that holds it, menu bar included.
class InputBlocker : public QObject {
public:
    // Installed on the whole application, so events for every child widget, the menu bar included,
    // pass here before reaching their target.
    explicit InputBlocker(QWidget& window)
        : window_(window) {
        qApp->installEventFilter(this);
    }
    // Input flows again as soon as the blocker goes out of scope, on any way out of RunDialog or
    // the video export.
    ~InputBlocker() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: {
            auto* widget = qobject_cast<QWidget*>(watched);
            // True swallows the event, but only for widgets whose top-level window is the blocked
            // one; the dialog is a top-level window of its own and so keeps its input.
            return widget && widget->window() == window_.window();
        }
        case QEvent::ShortcutOverride: {
            // Taken as a key of the widget's own, so that no shortcut of the window fires;
            // the key itself is then held back as above.
            auto* widget = qobject_cast<QWidget*>(watched);
            // Widgets of other windows, such as the open dialog, keep their shortcuts.
            if (!widget || widget->window() != window_.window()) return false;
            event->accept();
            return true;
        }
        default:
            return false;
        }
    }

private:
    // The blocker compares against this widget's window(), so the widget must outlive the blocker.
    QWidget& window_;
};

// Like QDialog::exec, but the window stays unblocked for Qt: Qt drops the close of a window
// that a modal dialog blocks, and closing the window must end the program at once, dialog
// or not. The user's input to the window is held back instead.
int RunDialog(QWidget& window, QDialog& dialog) {
    // Installed before the dialog is shown and removed only after the loop ends.
    const InputBlocker blocker(window);
    // A non-modal dialog leaves the window unblocked in Qt's eyes, so its close is still
    // delivered.
    dialog.setWindowModality(Qt::NonModal);
    QEventLoop loop;
    // finished comes on accept, reject or done alike, so every way of closing the dialog ends the
    // loop.
    QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    dialog.show();
    // The nested loop keeps painting, timers and the window's close running; the code after it
    // waits until the dialog finishes.
    loop.exec();
    // The value the dialog was finished with, compared by callers against QDialog::Accepted.
    return dialog.result();
}

} // namespace

// The window is the QObject parent, so the commands are destroyed with it; the actions given an
// empty key sequence have no key of their own.
Commands::Commands(CommandHost& host)
    : QObject(&host.HostWidget())
    , host_(host)
    , form_(host.HostWidget())
    , open_(MakeAction(form_, QT_TR_NOOP("Otevřít rovnice…"), QKeySequence::Open))
    , save_(MakeAction(form_, QT_TR_NOOP("Uložit rovnice…"), QKeySequence::Save))
    , saveAs_(MakeAction(form_, QT_TR_NOOP("Uložit rovnice jako…"),
                         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)))
    , lastRun_(MakeAction(form_, QT_TR_NOOP("Rovnice z minulého spuštění"), QKeySequence()))
    , export_(MakeAction(form_, QT_TR_NOOP("Exportovat data (CSV)…"),
                         QKeySequence(Qt::CTRL | Qt::Key_E)))
    , viewPicture_(MakeAction(form_, QT_TR_NOOP("Uložit obrázek pohledu…"), QKeySequence()))
    , windowPicture_(MakeAction(form_, QT_TR_NOOP("Uložit obrázek okna…"), QKeySequence()))
    , copyPicture_(MakeAction(form_, QT_TR_NOOP("Kopírovat obrázek okna"), QKeySequence()))
    , quit_(MakeAction(form_, QT_TR_NOOP("Konec"), QKeySequence(Qt::CTRL | Qt::Key_Q)))
    , undo_(MakeAction(form_, QT_TR_NOOP("Zpět"), QKeySequence::Undo))
    , redo_(MakeAction(form_, QT_TR_NOOP("Znovu"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)))
    , resetView_(
          MakeAction(form_, QT_TR_NOOP("Výchozí pohled"), QKeySequence(Qt::CTRL | Qt::Key_R)))
    , fitView_(
          MakeAction(form_, QT_TR_NOOP("Celý pohyb v pohledu"), QKeySequence(Qt::CTRL | Qt::Key_F)))
    , start_(MakeAction(form_, QT_TR_NOOP("Start"), QKeySequence()))
    , stopOrContinue_(MakeAction(form_, QT_TR_NOOP("Stop"), QKeySequence()))
    , help_(MakeAction(form_, QT_TR_NOOP("Nápověda"), QKeySequence(Qt::Key_F1)))
    , about_(MakeAction(form_, QT_TR_NOOP("O programu"), QKeySequence()))
    , contextMenu_(
          MakeAction(form_, QT_TR_NOOP("Místní nabídka"), QKeySequence(Qt::SHIFT | Qt::Key_F10)))
    , picture_(MakeAction(form_, QT_TR_NOOP("Uložit obrázek…"), QKeySequence()))
    , print_(MakeAction(form_, QT_TR_NOOP("Tisk…"), QKeySequence::Print))
    , video_(MakeAction(form_, QT_TR_NOOP("Exportovat animaci…"), QKeySequence()))
    , freeForm_(MakeAction(form_, QT_TR_NOOP("Vlastní rovnice…"),
                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E))) {
    // setShortcuts replaces the single key that MakeAction set; the first of the list is the one
    // menus show.
    redo_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // Both Shift+F10 and the Menu key open the menu for the focused control.
    contextMenu_->setShortcuts({QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)});
    // An action group is exclusive by default, so checking one speed unchecks the one before.
    auto* speedGroup = new QActionGroup(this);
    for (const SpeedChoice& choice : PlaybackSpeeds()) {
        // Qt's digit keys are consecutive, so digit 3 gives Key_0 + 3, the key 3, and the shortcut
        // Ctrl+3.
        QAction* speed =
            MakeAction(form_, choice.caption,
                       QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + choice.digit)), "Playback");
        speed->setCheckable(true);
        speedGroup->addAction(speed);
        connect(speed, &QAction::triggered, this,
                [this, chosen = choice.speed] { host_.SetPlaybackSpeed(chosen); });
        // Kept in the order of PlaybackSpeeds; Refresh pairs the two lists by index.
        speeds_.append(speed);
    }

    // An empty path means the user cancelled the file dialog.
    connect(open_, &QAction::triggered, this, [this] {
        if (!Allowed()) return;
        const QString path = AskFor(Ask::OpenEquations, QString());
        if (!path.isEmpty()) OpenEquations(path);
    });
    // Proposes the name of the file the equations came from, else a default name.
    const auto saveAsking = [this] {
        if (!Allowed()) return;
        const QString name =
            currentFile_.isEmpty() ? tr("rovnice.pohyb") : currentFile_.shownFileName();
        const QString path = AskFor(Ask::SaveEquations, name);
        if (!path.isEmpty()) SaveEquations(path);
    };
    // Once the equations belong to a file, saving writes it again without asking.
    connect(save_, &QAction::triggered, this, [this, saveAsking] {
        if (currentFile_.isEmpty())
            saveAsking();
        else if (Allowed())
            SaveEquations(currentFile_);
    });
    // Save as always asks, even when a file is current.
    connect(saveAs_, &QAction::triggered, this, saveAsking);
    connect(lastRun_, &QAction::triggered, this, [this] {
        if (Allowed()) OpenLastRun();
    });
    connect(viewPicture_, &QAction::triggered, this,
            [this] { AskAndSavePicture(CommandHost::Picture::View); });
    connect(windowPicture_, &QAction::triggered, this,
            [this] { AskAndSavePicture(CommandHost::Picture::Window); });
    // Copies the whole window's picture, at the window's pixel ratio.
    connect(copyPicture_, &QAction::triggered, this, [this] {
        if (Allowed())
            QApplication::clipboard()->setImage(PictureImage(CommandHost::Picture::Window));
    });
    // Presses End as a click would; unlike most commands it does not check Allowed, so quitting
    // works during a drag.
    connect(quit_, &QAction::triggered, this, [this] { host_.Press(CommandHost::Button::End); });
    // What the user typed and has not left yet is a change of its own, stepped over first.
    connect(undo_, &QAction::triggered, this, [this] {
        if (!Allowed()) return;
        host_.CommitTyping();
        host_.Undo();
    });
    connect(redo_, &QAction::triggered, this, [this] {
        if (!Allowed()) return;
        host_.CommitTyping();
        host_.Redo();
    });
    connect(resetView_, &QAction::triggered, this, [this] {
        if (Allowed()) host_.ResetView();
    });
    connect(fitView_, &QAction::triggered, this, [this] {
        if (Allowed()) host_.FitView();
    });
    // Start and Stop or Continue go straight to the buttons, with no Allowed check.
    connect(start_, &QAction::triggered, this, [this] { host_.Press(CommandHost::Button::Start); });
    connect(stopOrContinue_, &QAction::triggered, this,
            [this] { host_.Press(CommandHost::Button::StopOrContinue); });
    connect(about_, &QAction::triggered, this, [this] {
        if (!Allowed()) return;
        // The title is the action's own text with its '&' mnemonic markers removed; %1 takes the
        // application's version.
        QMessageBox box(QMessageBox::NoIcon, about_->text().remove(QLatin1Char('&')),
                        tr("<h3>Pohybovnik %1</h3><p>Kinematika bodu v prostoru: poloha, "
                           "rychlost a zrychlení, jeho tečná a normálová složka.</p>"
                           "<p>Licence: GPL-3.0-or-later (GNU General Public License verze 3 "
                           "nebo pozdější).</p>")
                            .arg(QCoreApplication::applicationVersion()),
                        QMessageBox::Ok, &form_);
        // Rich text, so the heading and paragraph tags are rendered rather than shown.
        box.setTextFormat(Qt::RichText);
        RunDialog(form_, box);
    });
    connect(contextMenu_, &QAction::triggered, this, [this] { OpenMenuAtFocus(); });

    connect(export_, &QAction::triggered, this, [this] {
        if (!Allowed()) return;
        const QString path = AskFor(Ask::ExportData, tr("pohyb.csv"));
        if (!path.isEmpty()) ExportData(path);
    });
    connect(video_, &QAction::triggered, this, [this] {
        if (Allowed()) AskAndExportVideo();
    });
    connect(freeForm_, &QAction::triggered, this, [this] {
        if (Allowed()) EditFreeForm();
    });
    connect(help_, &QAction::triggered, this, [this] {
        if (!Allowed()) return;
        const model::Equations& eq = host_.CurrentEquations();
        RunDialog(form_, *ShowHelp(&form_, {eq.TimeStart, eq.TimeEnd}));
    });
    // Saves the same kind of picture as the last one chosen.
    connect(picture_, &QAction::triggered, this, [this] { AskAndSavePicture(lastChoice_.what); });
    connect(print_, &QAction::triggered, this, &Commands::Print);

    // With a custom policy the window only emits customContextMenuRequested, in its own
    // coordinates, which are mapped to the screen for the popup.
    form_.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&form_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ShowMenu(nullptr, form_.mapToGlobal(at)); });
    // Each place hands itself to ShowMenu, so the menu knows which picture lies under the pointer.
    for (const CommandHost::MenuPlace& place : host.MenuPlaces()) {
        QWidget* widget = place.widget;
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(widget, &QWidget::customContextMenuRequested, this,
                [this, widget](const QPoint& at) { ShowMenu(widget, widget->mapToGlobal(at)); });
    }

    // The window's drag events then pass through eventFilter below.
    form_.setAcceptDrops(true);
    form_.installEventFilter(this);
}

bool Commands::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Events of other objects, and every event that is not part of a drag, go on unchanged.
    if (watched != &form_ ||
        (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop))
        return QObject::eventFilter(watched, event);
    auto* drop = static_cast<QDropEvent*>(event);
    const std::optional<LocalPath> file = DroppedFile(drop->mimeData());
    // Anything but a single local file, or any drag while the view is being dragged, is refused;
    // the event is still taken so the window does nothing further with it.
    if (!file || !Allowed()) {
        drop->ignore();
        return true;
    }
    // Accepting on enter and move shows the drop as allowed; the file is opened only on the drop
    // itself.
    drop->acceptProposedAction();
    if (type == QEvent::Drop) OpenEquations(*file);
    return true;
}

// Every command that checks this does nothing while a drag in the spatial view is under way.
bool Commands::Allowed() const {
    return !host_.Dragging();
}

// The folder is the user's documents unless one was remembered; when askPath_ is set it answers in
// place of the dialog and gets the same folder and name.
QString Commands::AskFor(Ask ask, const QString& name) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (const std::unique_ptr<QSettings> settings = Settings())
        folder = settings->value(FolderKey, folder).toString();
    if (askPath_) return askPath_(ask, folder, name);

    struct Kind {
        QString title;
        QString filter;
        QString suffix;
        bool saving;
    };
    // Rows are picked by the numeric value of the Ask, so they must stay in the order of its
    // enumerators; the video row takes its suffix from the proposed name, e.g. "pohyb.gif" gives
    // "gif".
    const Kind kinds[] = {
        {tr("Otevřít rovnice"), tr("Rovnice (*.pohyb)"), QStringLiteral("pohyb"), false},
        {tr("Uložit rovnice"), tr("Rovnice (*.pohyb)"), QStringLiteral("pohyb"), true},
        {tr("Exportovat data"), tr("Data CSV (*.csv)"), QStringLiteral("csv"), true},
        {tr("Uložit obrázek"), tr("Obrázek PNG (*.png)"), QStringLiteral("png"), true},
        {tr("Exportovat animaci"), tr("Video (*.mp4 *.gif)"), QFileInfo(name).suffix(), true},
    };
    // A copy, so the picture case can change its suffix and filter.
    Kind kind = kinds[static_cast<int>(ask)];
    if (ask == Ask::SavePicture) {
        // The format chosen in the picture dialog gives the name its suffix.
        kind.suffix = QFileInfo(name).suffix();
        // SVG and PDF get their own filter; any other suffix keeps the PNG filter.
        if (kind.suffix == QLatin1String("svg"))
            kind.filter = tr("Obrázek SVG (*.svg)");
        else if (kind.suffix == QLatin1String("pdf"))
            kind.filter = tr("Dokument PDF (*.pdf)");
    }
    QFileDialog dialog(&form_, kind.title, folder, kind.filter);
    // Saving accepts a new name, opening only a file that exists.
    dialog.setAcceptMode(kind.saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(kind.saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Added when the user types a name without a suffix, e.g. "graf" becomes "graf.png".
    dialog.setDefaultSuffix(kind.suffix);
    if (!name.isEmpty()) dialog.selectFile(name);
    // A cancelled dialog or an empty selection gives an empty string, which every caller takes as
    // no file.
    if (RunDialog(form_, dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// When tell_ is set the message goes to it and no warning box appears.
void Commands::Told(const QString& message) {
    if (tell_) {
        tell_(message);
        return;
    }
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Pohybovnik"), message, QMessageBox::Ok,
                    &form_);
    RunDialog(form_, box);
}

// Stores the absolute folder holding the file, not the file.
void Commands::RememberFolder(const LocalPath& path) {
    if (const std::unique_ptr<QSettings> settings = Settings())
        settings->setValue(FolderKey, QFileInfo(path.text()).absolutePath());
}

// The folder is remembered even when reading fails; on failure the equations and the current file
// stay as they were.
bool Commands::OpenEquations(const LocalPath& path) {
    host_.CommitTyping();
    RememberFolder(path);
    const EquationFileResult read = ReadEquationFile(path);
    if (!read.equations) {
        Told(read.error);
        return false;
    }
    // Only a file that read cleanly becomes current, so Save then writes back to it.
    host_.ReplaceEquations(*read.equations);
    currentFile_ = path;
    RememberRecent(path);
    return true;
}

// Typing is committed first, so the file holds what the coefficient boxes show.
bool Commands::SaveEquations(const LocalPath& path) {
    host_.CommitTyping();
    RememberFolder(path);
    QString error;
    if (WriteEquationFile(path, host_.CurrentEquations(), &error)) {
        currentFile_ = path;
        RememberRecent(path);
        return true;
    }
    Told(error);
    return false;
}

bool Commands::ExportData(const LocalPath& path) {
    RememberFolder(path);
    QString error;
    // Numbers are written for the default locale, as QLocale() gives it.
    if (WriteMotionCsv(path, host_.CurrentTables(), QLocale(), &error)) return true;
    Told(error);
    return false;
}

void Commands::EditFreeForm() {
    host_.CommitTyping();
    // The dialog starts from the window's equations, committed typing included.
    FreeFormDialog dialog(host_.CurrentEquations(), &form_);
    dialog.PlaceBeside(form_);
    connect(&dialog, &FreeFormDialog::Preview, this,
            [this](const model::Equations& eq) { host_.PreviewEquations(eq); });
    const bool accepted = RunDialog(form_, dialog) == QDialog::Accepted;
    // Ends any preview whether or not the dialog was accepted, so the window is back to its own
    // equations before a replacement is made.
    host_.EndPreview();
    const std::optional<model::Equations> typed = dialog.Equations();
    // Replaced only when accepted, readable and different; an OK without change calls no
    // ReplaceEquations.
    if (accepted && typed && !SameEquations(*typed, host_.CurrentEquations()))
        host_.ReplaceEquations(*typed);
}

bool Commands::SavePicture(const LocalPath& path, QWidget& shown) {
    PictureChoice choice;
    // Only the kind of picture comes from the widget; the rest of the choice keeps its defaults.
    choice.what = host_.PictureShownBy(&shown);
    return SavePicture(path, choice);
}

bool Commands::SavePicture(const LocalPath& path, const PictureChoice& choice) {
    RememberFolder(path);
    QString error;
    if (WritePicture(host_, path, choice, form_.devicePixelRatioF(), &error)) return true;
    Told(error);
    return false;
}

QImage Commands::PictureImage(CommandHost::Picture what) {
    PictureChoice choice;
    choice.what = what;
    // Drawn at the window's device pixel ratio, with a default choice apart from what is shown.
    return pictures::Render(PictureDrawing(host_, choice, form_.devicePixelRatioF()));
}

void Commands::AskAndSavePicture(CommandHost::Picture what) {
    if (!Allowed()) return;
    // Starts from the last choice, so size and format carry over between pictures.
    PictureChoice proposed = lastChoice_;
    proposed.what = what;
    std::optional<PictureChoice> chosen;
    if (askPicture_) {
        chosen = askPicture_(proposed);
    } else {
        const qreal ratio = form_.devicePixelRatioF();
        // The dialog's preview is drawn by the same PictureDrawing the saved file uses, at the
        // ratio read when the dialog opened.
        PictureDialog dialog(&form_, proposed, [this, ratio](const PictureChoice& choice) {
            return PictureDrawing(host_, choice, ratio).pixels;
        });
        if (RunDialog(form_, dialog) == QDialog::Accepted) chosen = dialog.Choice();
    }
    if (!chosen) return;
    // Remembered before the file is asked for, so cancelling the file dialog still keeps the
    // choice.
    lastChoice_ = *chosen;
    // The proposed file name carries the chosen format's suffix, from which AskFor picks its
    // filter.
    const QString path = AskFor(Ask::SavePicture, PictureFileName(*chosen));
    if (!path.isEmpty()) SavePicture(path, *chosen);
}

void Commands::Print() {
    if (!Allowed()) return;
    QPrinter printer(QPrinter::HighResolution);
    PreparePrinter(printer);
    // The preview dialog is deleted when this scope ends, after its loop has finished.
    const std::unique_ptr<QPrintPreviewDialog> dialog(MakePrintPreview(printer, host_, &form_));
    RunDialog(form_, *dialog);
}

void Commands::AskAndExportVideo() {
    VideoExportDialog options(&form_, host_.CurrentTables());
    if (RunDialog(form_, options) != QDialog::Accepted) return;
    const media::VideoRequest request = options.Request();
    const QString name =
        request.format == media::VideoFormat::Gif ? tr("pohyb.gif") : tr("pohyb.mp4");
    const QString path = AskFor(Ask::ExportVideo, name);
    if (!path.isEmpty()) ExportVideo(path, request);
}

bool Commands::ExportVideo(const LocalPath& path, media::VideoRequest request) {
    RememberFolder(path);
    // The window's picture is included only when the frames show the window.
    media::FrameSource source =
        host_.VideoSource(request.content == media::FrameContent::Window, request.ratio);
    if (request.size.isEmpty())
        request.size = media::NaturalSize(source, request.content) * request.ratio;
    QString error;
    bool written = false;
    {
        // The window's input stays held back for as long as RunVideoExport runs.
        const InputBlocker blocker(form_);
        written = RunVideoExport(form_, std::move(source), request, path.text(), &error);
    }
    // A failure that comes without a message is not told.
    if (!written && !error.isEmpty()) Told(error);
    return written;
}

QMenu* Commands::MenuFor(QWidget* over) {
    // A fresh menu for each request, deleted once it closes; the shared actions bring their
    // shortcuts and enabled states along.
    auto* menu = new QMenu(&form_);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(open_);
    menu->addAction(save_);
    menu->addAction(freeForm_);
    AddExamples(*menu->addMenu(tr("Příklady")));
    menu->addSeparator();
    menu->addAction(export_);
    menu->addAction(video_);
    menu->addSeparator();

    using Picture = CommandHost::Picture;
    menu->addAction(viewPicture_);
    // Without a widget the menu is for the window's background.
    const Picture under = over ? host_.PictureShownBy(over) : Picture::Window;
    if (IsGraph(under)) {
        menu->addAction(tr("Uložit obrázek grafu…"), this,
                        [this, under] { AskAndSavePicture(under); });
    }
    menu->addAction(windowPicture_);
    // Over a graph the copy is that graph, anywhere else the whole window.
    const Picture copied = IsGraph(under) ? under : Picture::Window;
    menu->addAction(tr("Kopírovat obrázek"), this, [this, copied] {
        if (Allowed()) QApplication::clipboard()->setImage(PictureImage(copied));
    });
    menu->addAction(print_);
    menu->addSeparator();
    menu->addAction(help_);
    return menu;
}

void Commands::ShowMenu(QWidget* over, const QPoint& at) {
    if (!Allowed()) return;
    // popup returns at once; the chosen action runs later through its own handler.
    MenuFor(over)->popup(at);
}

void Commands::AddExamples(QMenu& menu) {
    const std::span<const model::Example> examples = model::Examples();
    for (std::size_t i = 0; i < examples.size(); ++i) {
        // Each entry keeps its index, so the example loaded is the one the entry names.
        QAction* example = menu.addAction(QString(), this, [this, i] { LoadExample(i); });
        // Copied into a std::string so c_str gives a terminated text for the "Examples"
        // translation context.
        SetTranslatedText(*example, "Examples", std::string(examples[i].name).c_str());
    }
}

void Commands::LoadExample(std::size_t index) {
    if (!Allowed()) return;
    host_.CommitTyping();
    host_.ReplaceEquations(model::Examples()[index].equations);
    // An example belongs to no file, so the next Save asks for a name.
    currentFile_ = {};
    // Examples past the end of the showings list load without changing the view or the graphs.
    if (index < ExampleShowings().size()) host_.ShowExample(ExampleShowings()[index]);
}

void Commands::OpenMenuAtFocus() {
    if (!Allowed()) return;
    QWidget* focus = QApplication::focusWidget();
    // Focus outside this window falls back to the window itself.
    if (focus == nullptr || !form_.isAncestorOf(focus)) focus = &form_;
    const QPoint centre = focus->rect().center();
    // A text box has its own menu of editing commands.
    if (qobject_cast<QLineEdit*>(focus)) {
        // A keyboard-caused menu event at the box's centre, as the Menu key would send it.
        QContextMenuEvent event(QContextMenuEvent::Keyboard, centre, focus->mapToGlobal(centre));
        QCoreApplication::sendEvent(focus, &event);
        return;
    }
    // The window itself passes no widget, so the menu shows no graph entries.
    ShowMenu(focus == &form_ ? nullptr : focus, focus->mapToGlobal(centre));
}

namespace {

const QString RecentKey = QStringLiteral("recentFiles");
// The most files the recent list keeps.
constexpr qsizetype RecentCount = 8;

// Stored as raw bytes of the native path; empty entries are skipped and a missing settings file
// gives an empty list.
QList<LocalPath> RecentFiles() {
    QList<LocalPath> files;
    if (const std::unique_ptr<QSettings> settings = Settings())
        for (const QVariant& file : settings->value(RecentKey).toList())
            if (const QByteArray bytes = file.toByteArray(); !bytes.isEmpty())
                files.append(LocalPath::FromNative(bytes));
    return files;
}

} // namespace

void Commands::RememberRecent(const LocalPath& path) {
    // A relative path is joined to the current folder, so the same file is stored the same way
    // however it was reached.
    const QByteArray absolute = path.native().startsWith('/')
                                    ? path.native()
                                    : QFile::encodeName(QDir::currentPath()) + '/' + path.native();
    QVariantList files{absolute};
    for (const LocalPath& file : RecentFiles())
        if (file.native() != absolute && files.size() < RecentCount) files.append(file.native());
    if (const std::unique_ptr<QSettings> settings = Settings())
        settings->setValue(RecentKey, files);
}

void Commands::AddRecentFiles(QMenu& menu) {
    const QList<LocalPath> files = RecentFiles();
    for (qsizetype i = 0; i < files.size(); ++i) {
        const LocalPath& file = files[i];
        QAction* action = menu.addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(file.shownFileName()), this, [this, file] {
                if (Allowed()) OpenEquations(file);
            });
        action->setToolTip(file.shown());
    }
    // An empty list still shows one disabled entry.
    if (files.isEmpty()) menu.addAction(tr("(žádné)"))->setEnabled(false);
}

void Commands::Retranslate() {
    RetranslateTexts(form_);
    // Runs after the retranslation, so the texts Refresh composes are built in the new language.
    Refresh();
}

void Commands::Refresh() {
    // Each names the change it steps over.
    const UndoHistory& history = host_.EquationHistory();
    undo_->setEnabled(host_.CanUndo());
    undo_->setText(history.done.empty() ? tr("Zpět")
                                        : tr("Zpět: %1").arg(ChangeName(history.done.back())));
    redo_->setEnabled(host_.CanRedo());
    redo_->setText(history.undone.empty() ? tr("Znovu")
                                          : tr("Znovu: %1").arg(ChangeName(history.undone.back())));
    // The button's caption, as the menu names it, with a mnemonic where the language has one.
    static const char* const continueOnForm = "Pokračuj";
    // The form's caption is compared with the form's own translation, so the test holds in
    // whichever language is installed; any other caption counts as Stop.
    const QString shown = QCoreApplication::translate("Form1", continueOnForm);
    const QString caption =
        host_.StopOrContinueCaption() == shown ? Commands::tr("Pokračuj") : Commands::tr("Stop");
    // Space presses the one of the two buttons that fits; the menu shows it there.
    const QString space = QStringLiteral("\t") + tr("Mezerník");
    const bool idle = host_.PlaybackIdle();
    start_->setText(tr("Start") + (idle ? space : QString()));
    stopOrContinue_->setText(caption + (idle ? QString() : space));
    const std::span<const SpeedChoice> choices = PlaybackSpeeds();
    // Bounded by both lists and paired by index with the speed actions made in the constructor.
    for (std::size_t i = 0; i < choices.size() && i < static_cast<std::size_t>(speeds_.size()); ++i)
        speeds_[static_cast<qsizetype>(i)]->setChecked(choices[i].speed == host_.CurrentSpeed());
}

LocalPath Commands::LastRunFile() {
    // Beside the settings file the window reads at start-up.
    const QString settings =
        QSettings(QStringLiteral("Pohybovnik"), QStringLiteral("Pohybovnik")).fileName();
    // The folder of the default settings file, whichever path the platform gives it.
    return QFileInfo(settings).absolutePath() + QStringLiteral("/minule.pohyb");
}

void Commands::RememberLastRun(const model::Equations& eq) {
    const LocalPath file = LastRunFile();
    // The folder may not exist yet; a failed write is only printed to standard error, with no
    // dialog.
    QDir().mkpath(QFileInfo(file.text()).absolutePath());
    QString error;
    if (!WriteEquationFile(file, eq, &error))
        std::fprintf(stderr, "pohybovnik: %s\n", error.toUtf8().constData());
}

bool Commands::OpenLastRun() {
    host_.CommitTyping();
    const EquationFileResult read = ReadEquationFile(LastRunFile());
    if (!read.equations) {
        // Any failure to read gives this one message.
        Told(tr("Rovnice z minulého spuštění nejsou k dispozici."));
        return false;
    }
    host_.ReplaceEquations(*read.equations);
    // The last-run file does not become current, so Save asks for a name instead of writing over
    // it.
    currentFile_ = {};
    return true;
}

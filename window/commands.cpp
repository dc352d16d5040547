// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/commands.h"

#include "files/csv_export.h"
#include "files/equation_file.h"
#include "files/file_io.h"
#include "files/settings_file.h"
#include "model/examples.h"
#include "window/free_form_dialog.h"
#include "window/help.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDropEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QImageWriter>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

const QString FolderKey = QStringLiteral("lastFolder");

// None when a foreign file stands in the settings' place and cannot be set aside.
std::unique_ptr<QSettings> Settings() {
    const QString file =
        SettingsFilePath(QStringLiteral("Pohybovnik"), QStringLiteral("Pohybovnik"));
    const SettingsCheck check = SetAsideForeignSettings(file);
    if (!check.warning.isEmpty())
        std::fprintf(stderr, "pohybovnik: %s\n", check.warning.toUtf8().constData());
    if (!check.usable) return nullptr;
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

// The one local file a drag brings, byte for byte as its URL names it.
std::optional<LocalPath> DroppedFile(const QMimeData* mime) {
    if (mime == nullptr || !mime->hasUrls()) return std::nullopt;
    const QList<QUrl> urls = mime->urls();
    if (urls.size() != 1 || !urls[0].isLocalFile() || !urls[0].host().isEmpty())
        return std::nullopt;
    return LocalPath::FromNative(
        QByteArray::fromPercentEncoding(urls[0].path(QUrl::FullyEncoded).toLatin1()));
}

QAction* MakeAction(QWidget& form, const QString& text, const QKeySequence& keys) {
    auto* action = new QAction(text, &form);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    form.addAction(action);
    return action;
}

bool IsGraph(CommandHost::Picture what) {
    return what == CommandHost::Picture::Graph1 || what == CommandHost::Picture::Graph2;
}

// Keeps the user's input from the window while one of its dialogs is open.
class InputBlocker : public QObject {
public:
    explicit InputBlocker(QWidget& window)
        : window_(window) {
        qApp->installEventFilter(this);
    }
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
            return widget && widget->window() == &window_;
        }
        case QEvent::ShortcutOverride: {
            // Taken as a key of the widget's own, so that no shortcut of the window fires;
            // the key itself is then held back as above.
            auto* widget = qobject_cast<QWidget*>(watched);
            if (!widget || widget->window() != &window_) return false;
            event->accept();
            return true;
        }
        default:
            return false;
        }
    }

private:
    QWidget& window_;
};

// Like QDialog::exec, but the window stays unblocked for Qt: Qt drops the close of a window
// that a modal dialog blocks, and closing the window must end the program at once, dialog
// or not. The user's input to the window is held back instead.
int RunDialog(QWidget& window, QDialog& dialog) {
    const InputBlocker blocker(window);
    dialog.setWindowModality(Qt::NonModal);
    QEventLoop loop;
    QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    dialog.show();
    loop.exec();
    return dialog.result();
}

} // namespace

Commands::Commands(CommandHost& host)
    : QObject(&host.HostWidget())
    , host_(host)
    , form_(host.HostWidget())
    , open_(MakeAction(form_, QStringLiteral("Otevřít rovnice…"), QKeySequence::Open))
    , save_(MakeAction(form_, QStringLiteral("Uložit rovnice…"), QKeySequence::Save))
    , export_(MakeAction(form_, QStringLiteral("Exportovat data (CSV)…"),
                         QKeySequence(Qt::CTRL | Qt::Key_E)))
    , help_(MakeAction(form_, QStringLiteral("Nápověda"), QKeySequence(Qt::Key_F1)))
    , freeForm_(MakeAction(form_, tr("Vlastní rovnice…"),
                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E))) {
    connect(open_, &QAction::triggered, this, [this] {
        if (!Allowed()) return;
        const QString path = AskFor(Ask::OpenEquations, QString());
        if (!path.isEmpty()) OpenEquations(path);
    });
    connect(save_, &QAction::triggered, this, [this] {
        if (!Allowed()) return;
        const QString path = AskFor(Ask::SaveEquations, QStringLiteral("rovnice.pohyb"));
        if (!path.isEmpty()) SaveEquations(path);
    });
    connect(export_, &QAction::triggered, this, [this] {
        if (!Allowed()) return;
        const QString path = AskFor(Ask::ExportData, QStringLiteral("pohyb.csv"));
        if (!path.isEmpty()) ExportData(path);
    });
    connect(freeForm_, &QAction::triggered, this, [this] {
        if (Allowed()) EditFreeForm();
    });
    connect(help_, &QAction::triggered, this, [this] {
        if (Allowed()) RunDialog(form_, *ShowHelp(&form_));
    });

    form_.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&form_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ShowMenu(nullptr, form_.mapToGlobal(at)); });
    for (const CommandHost::MenuPlace& place : host.MenuPlaces()) {
        QWidget* widget = place.widget;
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(widget, &QWidget::customContextMenuRequested, this,
                [this, widget](const QPoint& at) { ShowMenu(widget, widget->mapToGlobal(at)); });
    }

    form_.setAcceptDrops(true);
    form_.installEventFilter(this);
}

bool Commands::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched != &form_ ||
        (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop))
        return QObject::eventFilter(watched, event);
    auto* drop = static_cast<QDropEvent*>(event);
    const std::optional<LocalPath> file = DroppedFile(drop->mimeData());
    if (!file || !Allowed()) {
        drop->ignore();
        return true;
    }
    drop->acceptProposedAction();
    if (type == QEvent::Drop) OpenEquations(*file);
    return true;
}

bool Commands::Allowed() const {
    return !host_.Dragging();
}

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
    const Kind kinds[] = {
        {QStringLiteral("Otevřít rovnice"), QStringLiteral("Rovnice (*.pohyb)"),
         QStringLiteral("pohyb"), false},
        {QStringLiteral("Uložit rovnice"), QStringLiteral("Rovnice (*.pohyb)"),
         QStringLiteral("pohyb"), true},
        {QStringLiteral("Exportovat data"), QStringLiteral("Data CSV (*.csv)"),
         QStringLiteral("csv"), true},
        {QStringLiteral("Uložit obrázek"), QStringLiteral("Obrázek PNG (*.png)"),
         QStringLiteral("png"), true},
    };
    const Kind& kind = kinds[static_cast<int>(ask)];
    QFileDialog dialog(&form_, kind.title, folder, kind.filter);
    dialog.setAcceptMode(kind.saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(kind.saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(kind.suffix);
    if (!name.isEmpty()) dialog.selectFile(name);
    if (RunDialog(form_, dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void Commands::Told(const QString& message) {
    if (tell_) {
        tell_(message);
        return;
    }
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Pohybovnik"), message, QMessageBox::Ok,
                    &form_);
    RunDialog(form_, box);
}

void Commands::RememberFolder(const LocalPath& path) {
    if (const std::unique_ptr<QSettings> settings = Settings())
        settings->setValue(FolderKey, QFileInfo(path.text()).absolutePath());
}

bool Commands::OpenEquations(const LocalPath& path) {
    host_.CommitTyping();
    RememberFolder(path);
    const EquationFileResult read = ReadEquationFile(path);
    if (!read.equations) {
        Told(read.error);
        return false;
    }
    host_.ReplaceEquations(*read.equations);
    return true;
}

bool Commands::SaveEquations(const LocalPath& path) {
    host_.CommitTyping();
    RememberFolder(path);
    QString error;
    if (WriteEquationFile(path, host_.CurrentEquations(), &error)) return true;
    Told(error);
    return false;
}

bool Commands::ExportData(const LocalPath& path) {
    RememberFolder(path);
    QString error;
    if (WriteMotionCsv(path, host_.CurrentTables(), QLocale(), &error)) return true;
    Told(error);
    return false;
}

void Commands::EditFreeForm() {
    host_.CommitTyping();
    FreeFormDialog dialog(host_.CurrentEquations(), &form_);
    dialog.PlaceBeside(form_);
    connect(&dialog, &FreeFormDialog::Preview, this,
            [this](const model::Equations& eq) { host_.PreviewEquations(eq); });
    const bool accepted = RunDialog(form_, dialog) == QDialog::Accepted;
    host_.EndPreview();
    const std::optional<model::Equations> typed = dialog.Equations();
    if (accepted && typed && !SameEquations(*typed, host_.CurrentEquations()))
        host_.ReplaceEquations(*typed);
}

bool Commands::SavePicture(const LocalPath& path, QWidget& shown) {
    return SavePictureOf(path, host_.PictureShownBy(&shown));
}

bool Commands::SavePictureOf(const LocalPath& path, CommandHost::Picture what) {
    RememberFolder(path);
    // Encoded in memory, so that writing the file is checked as every other file is.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QString reason;
    if (!QImageWriter(&buffer, "png").write(host_.PictureOf(what)))
        reason = QStringLiteral("obrázek nejde převést do formátu PNG");
    else if (WriteWholeFile(path, png, &reason))
        return true;
    Told(QStringLiteral("Obrázek „%1“ nelze uložit: %2.").arg(path.shownFileName(), reason));
    return false;
}

QMenu* Commands::MenuFor(QWidget* over) {
    auto* menu = new QMenu(&form_);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(open_);
    menu->addAction(save_);
    menu->addAction(freeForm_);
    QMenu* examples = menu->addMenu(QStringLiteral("Příklady"));
    for (const model::Example& example : model::Examples()) {
        const QString name =
            QString::fromUtf8(example.name.data(), static_cast<qsizetype>(example.name.size()));
        examples->addAction(name, this, [this, &example] {
            if (!Allowed()) return;
            host_.CommitTyping();
            host_.ReplaceEquations(example.equations);
        });
    }
    menu->addSeparator();
    menu->addAction(export_);
    menu->addSeparator();

    using Picture = CommandHost::Picture;
    const auto savePicture = [this](Picture what, const QString& name) {
        if (!Allowed()) return;
        const QString path = AskFor(Ask::SavePicture, name);
        if (!path.isEmpty()) SavePictureOf(path, what);
    };
    menu->addAction(QStringLiteral("Uložit obrázek pohledu…"), this,
                    [savePicture] { savePicture(Picture::View, QStringLiteral("pohled.png")); });
    const Picture under = over ? host_.PictureShownBy(over) : Picture::Window;
    if (IsGraph(under)) {
        menu->addAction(QStringLiteral("Uložit obrázek grafu…"), this,
                        [savePicture, under] { savePicture(under, QStringLiteral("graf.png")); });
    }
    menu->addAction(QStringLiteral("Uložit obrázek okna…"), this,
                    [savePicture] { savePicture(Picture::Window, QStringLiteral("okno.png")); });
    const Picture copied = IsGraph(under) ? under : Picture::Window;
    menu->addAction(QStringLiteral("Kopírovat obrázek"), this, [this, copied] {
        if (Allowed()) QApplication::clipboard()->setImage(host_.PictureOf(copied));
    });
    menu->addSeparator();
    menu->addAction(help_);
    return menu;
}

void Commands::ShowMenu(QWidget* over, const QPoint& at) {
    if (!Allowed()) return;
    MenuFor(over)->popup(at);
}

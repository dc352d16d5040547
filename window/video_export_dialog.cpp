// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/video_export_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QEventLoop>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>
#include <memory>
#include <utility>

namespace {

// How often the progress dialog reads the worker's count: often enough to look smooth.
constexpr int ProgressMilliseconds = 50;

// A time box limited to the motion's time span, in steps of 0.05 s, shown to two decimals.
QDoubleSpinBox* TimeBox(QWidget* parent, double from, double to, double value) {
    auto* box = new QDoubleSpinBox(parent);
    box->setRange(from, to);
    box->setDecimals(2);
    box->setSingleStep(0.05);
    box->setSuffix(QStringLiteral(" s"));
    box->setValue(value);
    return box;
}

// Each button's id is the value of the enum it stands for, which Request casts back. The choice
// with id 0 starts checked. The button is created without a parent and gets one when the layout
// adds it.
QRadioButton* AddChoice(QButtonGroup* group, QLayout* layout, const QString& text, int id) {
    auto* button = new QRadioButton(text);
    group->addButton(button, id);
    layout->addWidget(button);
    if (id == 0) button->setChecked(true);
    return button;
}

} // namespace

VideoExportDialog::VideoExportDialog(QWidget* parent, const model::MotionTables& tables)
    : QDialog(parent)
    , tables_(tables)
    , content_(new QButtonGroup(this))
    , format_(new QButtonGroup(this)) {
    setWindowTitle(tr("Exportovat animaci"));
    auto* form = new QFormLayout;

    // A group box names its options for a screen reader, which a row's caption does not.
    auto* contentGroup = new QGroupBox(tr("Co video ukazuje"), this);
    auto* contents = new QVBoxLayout(contentGroup);
    AddChoice(content_, contents, tr("pohled"), static_cast<int>(media::FrameContent::View));
    AddChoice(content_, contents, tr("pohled a oba grafy"),
              static_cast<int>(media::FrameContent::ViewAndGraphs));
    AddChoice(content_, contents, tr("celé okno"), static_cast<int>(media::FrameContent::Window));
    form->addRow(contentGroup);

    // The first and last sample times bound both boxes. From starts at the first and to at the
    // last, so the whole motion is chosen unless the user changes it.
    const double first = tables.TimeTab[0];
    const double last = tables.TimeTab[model::SampleMax];
    part_ = new QCheckBox(tr("jen část pohybu"), this);
    from_ = TimeBox(this, first, last, first);
    to_ = TimeBox(this, first, last, last);
    from_->setAccessibleName(tr("Začátek části pohybu"));
    to_->setAccessibleName(tr("Konec části pohybu"));
    auto* range = new QHBoxLayout;
    range->addWidget(part_);
    auto* fromCaption = new QLabel(tr("od"), this);
    fromCaption->setBuddy(from_);
    range->addWidget(fromCaption);
    range->addWidget(from_);
    auto* toCaption = new QLabel(tr("do"), this);
    toCaption->setBuddy(to_);
    range->addWidget(toCaption);
    range->addWidget(to_);
    form->addRow(tr("Čas:"), range);
    // The boxes stay disabled until the part check box is ticked, and they follow it each time it
    // is toggled.
    for (QDoubleSpinBox* box : {from_, to_}) {
        box->setEnabled(false);
        connect(part_, &QCheckBox::toggled, box, &QWidget::setEnabled);
    }

    auto* formatGroup = new QGroupBox(tr("Formát"), this);
    auto* formats = new QHBoxLayout(formatGroup);
    AddChoice(format_, formats, tr("MP4 (H.264)"), static_cast<int>(media::VideoFormat::Mp4));
    AddChoice(format_, formats, tr("animovaný GIF"), static_cast<int>(media::VideoFormat::Gif));
    form->addRow(formatGroup);

    speed_ = new QDoubleSpinBox(this);
    speed_->setRange(0.05, 10.0);
    speed_->setDecimals(2);
    speed_->setSingleStep(0.25);
    speed_->setValue(1.0);
    speed_->setSuffix(QStringLiteral(" ×"));
    speed_->setToolTip(tr("1 ×: video trvá stejně dlouho jako pohyb"));
    form->addRow(tr("Rychlost:"), speed_);

    factor_ = new QComboBox(this);
    // The item data is the size factor that SizeFactor reads back.
    factor_->addItem(tr("1× (jako na obrazovce)"), 1);
    factor_->addItem(tr("2×"), 2);
    form->addRow(tr("Velikost:"), factor_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Exportovat…"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

media::VideoRequest VideoExportDialog::Request() const {
    media::VideoRequest r;
    // checkedId returns a button's id, which AddChoice set to the enum's value.
    r.content = static_cast<media::FrameContent>(content_->checkedId());
    r.format = static_cast<media::VideoFormat>(format_->checkedId());
    r.speed = speed_->value();
    r.ratio = SizeFactor();
    // first and last are set only for a part of the motion; otherwise they keep VideoRequest's
    // defaults.
    if (part_->isChecked()) {
        const int16_t a = media::SampleNearest(tables_, from_->value());
        const int16_t b = media::SampleNearest(tables_, to_->value());
        // The boxes may be set in either order. For example, from 3.0 s and to 1.0 s still give
        // first ≤ last after min and max.
        r.first = std::min(a, b);
        r.last = std::max(a, b);
    }
    return r;
}

int VideoExportDialog::SizeFactor() const {
    return factor_->currentData().toInt();
}

namespace {

// The export under way, for StopRunningExport; only the GUI thread touches it.
struct RunningExport {
    std::atomic<bool>* cancel;
    QThread* worker;
};
// Points at a local in RunVideoExport while an export runs, and is null at all other times.
RunningExport* running = nullptr;

} // namespace

// Asks the worker to cancel, then blocks until its thread has ended. Does nothing when no export
// is running.
void StopRunningExport() {
    if (running == nullptr) return;
    running->cancel->store(true);
    running->worker->wait();
}

bool RunVideoExport(QWidget& parent, media::FrameSource source, const media::VideoRequest& request,
                    const QString& path, QString* error) {
    auto job = std::make_shared<media::VideoExport>(std::move(source), request);
    // An invalid job fails before any thread starts, and the job's message is passed on.
    if (!job->Valid()) {
        if (error) *error = job->ErrorMessage();
        return false;
    }
    // The cancel flag is shared by the worker lambda and the dialog's cancel handler, so it lives
    // as long as either one.
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    bool written = false;
    // written is captured by reference. It is read only after worker->wait(), so the worker's
    // write is complete by then.
    QThread* worker =
        QThread::create([job, cancel, path, &written] { written = job->Run(path, cancel.get()); });

    QProgressDialog progress(QCoreApplication::translate("VideoExport", "Ukládá se video…"),
                             QCoreApplication::translate("VideoExport", "Zrušit"), 0,
                             job->FrameCount(), &parent);
    progress.setWindowTitle(QCoreApplication::translate("VideoExport", "Exportovat animaci"));
    // Shows the dialog at once. With auto-close and auto-reset off, reaching the last frame
    // neither hides nor resets it while the file is still being finished.
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    // Cancel only sets the flag. The worker stops when it notices, and the loop keeps waiting for
    // the thread to finish.
    QObject::connect(&progress, &QProgressDialog::canceled, &progress,
                     [cancel] { cancel->store(true); });
    QTimer poll;
    // Every 50 ms the timer reads the job's frame count and updates both the bar and the text.
    QObject::connect(&poll, &QTimer::timeout, &progress, [&progress, job] {
        const int done = job->FramesDone();
        progress.setValue(done);
        progress.setLabelText(
            QCoreApplication::translate("VideoExport", "Ukládá se video: snímek %1 z %2")
                .arg(done)
                .arg(job->FrameCount()));
    });
    QEventLoop loop;
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    poll.start(ProgressMilliseconds);
    progress.show();
    // running is set before the thread starts, so StopRunningExport, called from events handled
    // during loop.exec, finds this export.
    RunningExport here{cancel.get(), worker};
    running = &here;
    worker->start();
    // Runs the GUI's events, which include the progress updates and Cancel, until the thread's
    // finished signal quits the loop.
    loop.exec();
    // Waits until the thread has fully ended before it is deleted and here goes out of scope.
    worker->wait();
    running = nullptr;
    delete worker;
    poll.stop();
    progress.hide();
    // A cancelled export leaves the error empty. A failed one reports the job's message.
    if (!written && error) *error = job->Cancelled() ? QString() : job->ErrorMessage();
    return written;
}

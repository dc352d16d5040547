// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Exportovat animaci…": the choices of what the video shows and how, and the export itself,
// drawn and encoded on a worker thread while a progress dialog counts the frames and offers
// to cancel. The worker reads only its own copy of the window's state.

#include "media/video_export.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QWidget;

class VideoExportDialog : public QDialog {
    Q_OBJECT
public:
    // times: those of the first and last sample, the range offered.
    VideoExportDialog(QWidget* parent, const model::MotionTables& tables);

    // The size is left at zero: the caller knows the natural size of each content.
    media::VideoRequest Request() const;
    int SizeFactor() const; // 1 or 2

private:
    const model::MotionTables& tables_;
    QButtonGroup* content_;
    QButtonGroup* format_;
    QCheckBox* part_;
    QDoubleSpinBox* from_;
    QDoubleSpinBox* to_;
    QDoubleSpinBox* speed_;
    QComboBox* factor_;
};

// Draws and writes the video to path on a worker thread; the window stays responsive while
// the progress dialog, a child of parent, is shown. Returns whether the video was written;
// on failure error holds the reason, and is empty when the user cancelled.
// Cancels the export that RunVideoExport is running, if any, and waits until it has ended and
// taken its temporary file away: the program may end at once after this.
void StopRunningExport();

bool RunVideoExport(QWidget& parent, media::FrameSource source, const media::VideoRequest& request,
                    const QString& path, QString* error);

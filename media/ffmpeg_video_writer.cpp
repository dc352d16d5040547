// SPDX-FileCopyrightText: 2026 Pohybovnik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "media/video_writer_backend.h"

#include "media/drawing_palette.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <new>

namespace media {

namespace {

// Open refuses a frame with either side below 1 or above this many pixels.
constexpr int MaxSide = 8192;
// Size in bytes of the buffer the custom AVIOContext fills before it calls Write.
constexpr int IoBufferSize = 1 << 16;

// Deleters for std::unique_ptr: each hands the pointer to the library's own free call.
struct FormatFree {
    void operator()(AVFormatContext* p) const { avformat_free_context(p); }
};
struct CodecFree {
    void operator()(AVCodecContext* p) const { avcodec_free_context(&p); }
};
struct FrameFree {
    void operator()(AVFrame* p) const { av_frame_free(&p); }
};
struct PacketFree {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct ScalerFree {
    void operator()(SwsContext* p) const { sws_freeContext(p); }
};
// Frees the context's current buffer, not the one allocated in Start, because the library may
// replace the buffer it was given and avio_context_free leaves it alone.
struct IoFree {
    void operator()(AVIOContext* p) const {
        av_freep(&p->buffer);
        avio_context_free(&p);
    }
};

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// A failed system call in words the user can act on.
QString SystemReason(int code) {
    // Maps errno values to short phrases; any code without a phrase of its own falls back on Qt's
    // system text for it.
    switch (code) {
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("VideoExport", "na disku není dost místa");
    case EFBIG:
        return QCoreApplication::translate("VideoExport",
                                           "soubor by byl větší, než systém dovoluje");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("VideoExport", "chybí oprávnění k zápisu");
    case EROFS:
        return QCoreApplication::translate("VideoExport", "disk je jen pro čtení");
    default:
        return QCoreApplication::translate("VideoExport", "zápis na disk se nezdařil (%1)")
            .arg(qt_error_string(code));
    }
}

// Why the video file cannot even be created.
QString OpenFailureReason(const QString& path, int code) {
    // The file system is asked first, because a missing or wrong folder explains the failure
    // better than errno; the errno is read only once the folder exists and is a folder.
    const QFileInfo target(path);
    if (target.isDir())
        return QCoreApplication::translate("VideoExport", "na jeho místě je složka");
    const QFileInfo folder(target.absolutePath());
    const QString folderName = Shown(folder.filePath());
    if (!folder.exists())
        return QCoreApplication::translate("VideoExport", "složka „%1“ neexistuje").arg(folderName);
    if (!folder.isDir())
        return QCoreApplication::translate("VideoExport", "„%1“ není složka").arg(folderName);
    if (code == EACCES || code == EPERM)
        return QCoreApplication::translate("VideoExport", "do složky „%1“ nelze zapisovat")
            .arg(folderName);
    if (code == EROFS)
        return QCoreApplication::translate("VideoExport", "složka „%1“ je jen pro čtení")
            .arg(folderName);
    return SystemReason(code);
}

// The part of the work that failed, as "%1 selhal" names it.
constexpr const char* EncoderPart = QT_TRANSLATE_NOOP("VideoExport", "kodér");

// what arrives marked by QT_TRANSLATE_NOOP and is translated only here; av_strerror fills the
// zeroed buffer with the library's text for the negative code.
QString LibraryReason(const char* what, int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QCoreApplication::translate("VideoExport", "%1 selhal (%2)")
        .arg(QCoreApplication::translate("VideoExport", what), QString::fromUtf8(text));
}

void QuietLibraries() {
    // The log level is global to the libraries, so one setting per process covers every writer on
    // any thread.
    static std::once_flag once;
    // Statistics and notices would go to the program's standard error.
    std::call_once(once, [] { av_log_set_level(AV_LOG_ERROR); });
}

// Opaque RGB32 in the frame's own pixels: transparency is shown over white.
QImage Rgb32(const QImage& frame) {
    // An RGB32 image is returned as it is and one without alpha is only converted; only an image
    // with alpha is painted over a white canvas.
    if (frame.format() == QImage::Format_RGB32) return frame;
    if (!frame.hasAlphaChannel()) return frame.convertToFormat(QImage::Format_RGB32);
    QImage source = frame;
    // At ratio 1 the copy is drawn pixel for pixel; a ratio above 1 would make QPainter shrink it
    // to its logical size.
    source.setDevicePixelRatio(1.0);
    QImage out(frame.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter painter(&out);
    painter.drawImage(0, 0, source);
    return out;
}

// The picture grown to the encoded size by repeating its last column and row. The colour
// conversion averages pixels in pairs, so it must not meet an odd side: it would take a
// pixel from beyond the row.
void Pad(const QImage& picture, QImage& padded) {
    // Needs a non-empty picture no larger than padded; rows below it repeat its last row through
    // min(y, h - 1), and only one extra column, at index w, is filled.
    const int w = picture.width();
    const int h = picture.height();
    const auto rowBytes = static_cast<std::size_t>(w) * sizeof(QRgb);
    for (int y = 0; y < padded.height(); ++y) {
        auto* to = reinterpret_cast<QRgb*>(padded.scanLine(y));
        std::memcpy(to, picture.constScanLine(std::min(y, h - 1)), rowBytes);
        if (padded.width() > w) to[w] = to[w - 1];
    }
}

} // namespace

// The writer itself, behind the interface the program reaches through the module.
class FfmpegVideoWriter final : public VideoWriterBackend {
public:
    FfmpegVideoWriter() = default;
    ~FfmpegVideoWriter() override = default;
    FfmpegVideoWriter(const FfmpegVideoWriter&) = delete;
    FfmpegVideoWriter& operator=(const FfmpegVideoWriter&) = delete;

    // Resets every result of an earlier video, checks the settings, and leaves the file open with
    // the header written; on false ErrorMessage holds the reason.
    bool Open(const QString& path, const VideoSettings& settings,
              const std::atomic<bool>* cancel) override;
    bool WriteFrame(const QImage& frame) override;
    bool Finish() override;
    void Discard() override;
    int FramesDone() const override { return framesDone_.load(std::memory_order_relaxed); }
    bool Cancelled() const override;
    QString ErrorMessage() const override;

private:
    // Everything one open video owns; it exists from Open until Finish, Discard or a failure.
    struct Encoder;
    // Always false; keeps the message and drops the video.
    bool Fail(const QString& reason);

    std::unique_ptr<Encoder> encoder_;
    std::atomic<int> framesDone_{0};
    QString path_;
    QString error_;
    bool cancelled_ = false;
};

// Members are destroyed in reverse order, so the codec and format go before io, and io before the
// QSaveFile its callbacks write into.
struct FfmpegVideoWriter::Encoder {
    QString path;
    VideoSettings settings;
    const std::atomic<bool>* cancel = nullptr;
    QSaveFile file;
    int writeError = 0; // errno of the first failed write
    std::unique_ptr<AVIOContext, IoFree> io;
    std::unique_ptr<AVFormatContext, FormatFree> format;
    std::unique_ptr<AVCodecContext, CodecFree> codec;
    std::unique_ptr<AVFrame, FrameFree> frame;
    std::unique_ptr<AVPacket, PacketFree> packet;
    std::unique_ptr<SwsContext, ScalerFree> scaler;
    // Only the GIF path sets palette and only the MP4 path sets scaler; PutFrame picks its path by
    // whether scaler is set.
    std::unique_ptr<DrawingPalette> palette;
    // Stays null while the encoded size equals the requested frame size, so such frames skip the
    // copy.
    QImage padded; // where the sides are odd
    AVStream* stream = nullptr;
    std::int64_t nextPts = 0;
    std::int64_t lastDuration = 0; // in the stream's time base
    bool headerWritten = false;
    bool trailerWritten = false;
    bool discarding = false;

    explicit Encoder(const QString& target)
        : path(target)
        , file(target) {}
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
    ~Encoder() {
        // The GIF muxer frees the frame it holds back only at the trailer; nothing of it
        // reaches the file.
        if (headerWritten && !trailerWritten) {
            discarding = true;
            av_write_trailer(format.get());
        }
    }

    bool CancelRequested() const { return cancel && cancel->load(std::memory_order_relaxed); }

    // Called by the library for each filled buffer; AVERROR_EXIT makes the muxing call fail at
    // once. errno is cleared first so an older value is not taken as this write's cause, and EIO
    // is recorded when QSaveFile leaves errno at zero.
    static int Write(void* opaque, std::uint8_t* data, int size) {
        auto* self = static_cast<Encoder*>(opaque);
        if (self->discarding || self->CancelRequested()) return AVERROR_EXIT;
        errno = 0;
        if (self->file.write(reinterpret_cast<const char*>(data), size) != size) {
            if (self->writeError == 0) self->writeError = errno != 0 ? errno : EIO;
            return AVERROR(EIO);
        }
        return size;
    }

    // AVSEEK_FORCE is only a hint bit and is masked off; AVSEEK_SIZE asks for the size without
    // moving. On success the new absolute position is returned.
    static std::int64_t Seek(void* opaque, std::int64_t offset, int whence) {
        QSaveFile& f = static_cast<Encoder*>(opaque)->file;
        switch (whence & ~AVSEEK_FORCE) {
        case AVSEEK_SIZE:
            return f.size();
        case SEEK_CUR:
            offset += f.pos();
            break;
        case SEEK_END:
            offset += f.size();
            break;
        case SEEK_SET:
            break;
        default:
            return AVERROR(EINVAL);
        }
        return f.seek(offset) ? offset : AVERROR(EIO);
    }

    // Empty on success, else the reason.
    QString Start();
    QString SetUpCodec();
    QString PutFrame(const QImage& image);
    QString Drain();
    QString Complete();
    // The reason for a failed library call: the disk's error where a write failed.
    QString Reason(const char* what, int code) const {
        return writeError != 0 ? SystemReason(writeError) : LibraryReason(what, code);
    }
};

// Needs format already allocated, since it reads the muxer's flags; Start calls it after creating
// the stream. On success codec is open and frame has buffers of the encoded size and pixel format.
QString FfmpegVideoWriter::Encoder::SetUpCodec() {
    const bool mp4 = settings.format == VideoFormat::Mp4;
    const AVCodec* found =
        mp4 ? avcodec_find_encoder_by_name("libx264") : avcodec_find_encoder(AV_CODEC_ID_GIF);
    if (!found) {
        return mp4 ? QCoreApplication::translate("VideoExport",
                                                 "kodér H.264 (libx264) není k dispozici")
                   : QCoreApplication::translate("VideoExport", "kodér GIF není k dispozici");
    }
    codec.reset(avcodec_alloc_context3(found));
    frame.reset(av_frame_alloc());
    packet.reset(av_packet_alloc());
    if (!codec || !frame || !packet)
        return QCoreApplication::translate("VideoExport", "nedostatek paměti");

    const QSize encoded = EncodedSize(settings);
    AVCodecContext& c = *codec;
    c.width = encoded.width();
    c.height = encoded.height();
    // With a time base of one frame, each pts is a frame number.
    c.time_base = AVRational{1, settings.framesPerSecond};
    c.framerate = AVRational{settings.framesPerSecond, 1};
    c.sample_aspect_ratio = AVRational{1, 1};
    if (mp4) {
        c.pix_fmt = AV_PIX_FMT_YUV420P;
        c.gop_size = 2 * settings.framesPerSecond; // a key frame every two seconds, to seek
        // These tags declare limited-range BT.709, the same conversion the scaler is set to below,
        // so players decode the colours as encoded.
        c.color_range = AVCOL_RANGE_MPEG;
        c.colorspace = AVCOL_SPC_BT709;
        c.color_primaries = AVCOL_PRI_BT709;
        c.color_trc = AVCOL_TRC_BT709;
        av_opt_set(c.priv_data, "preset", "superfast", 0);
        av_opt_set(c.priv_data, "tune", "animation", 0);
        av_opt_set(c.priv_data, "crf", "18", 0);
    } else {
        // The GIF encoder takes paletted frames: one index byte per pixel in data[0] and the
        // colour table in data[1].
        c.pix_fmt = AV_PIX_FMT_PAL8;
    }
    // Such containers want the codec headers in the stream parameters rather than in the first
    // packet.
    if (format->oformat->flags & AVFMT_GLOBALHEADER) c.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (const int r = avcodec_open2(&c, found, nullptr); r < 0)
        return LibraryReason(EncoderPart, r);

    frame->format = c.pix_fmt;
    frame->width = c.width;
    frame->height = c.height;
    if (av_frame_get_buffer(frame.get(), 0) < 0)
        return QCoreApplication::translate("VideoExport", "nedostatek paměti");

    if (mp4) {
        if (encoded != settings.frameSize) padded = QImage(encoded, QImage::Format_RGB32);
        // Same size in and out: the scaler only converts RGB32 to YUV 4:2:0.
        scaler.reset(sws_getContext(c.width, c.height, AV_PIX_FMT_RGB32, c.width, c.height,
                                    AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!scaler)
            return QCoreApplication::translate("VideoExport", "převod barev nelze připravit");
        // Full-range RGB in with the default coefficients, limited-range BT.709 out; brightness 0
        // and contrast and saturation of 1 << 16, which is 1.0 in the library's 16.16 fixed point.
        const int* rgb = sws_getCoefficients(SWS_CS_DEFAULT);
        sws_setColorspaceDetails(scaler.get(), rgb, 1, sws_getCoefficients(SWS_CS_ITU709), 0, 0,
                                 1 << 16, 1 << 16);
    } else {
        palette = std::make_unique<DrawingPalette>();
    }
    return {};
}

// Order matters: the format context and its IO first, then the stream, then the codec, whose
// parameters are copied into the stream before the header is written.
QString FfmpegVideoWriter::Encoder::Start() {
    const bool mp4 = settings.format == VideoFormat::Mp4;
    AVFormatContext* f = nullptr;
    // Its result is not read; a failure leaves f null, which the check below catches.
    avformat_alloc_output_context2(&f, nullptr, mp4 ? "mp4" : "gif", nullptr);
    format.reset(f);
    auto* buffer = static_cast<unsigned char*>(av_malloc(IoBufferSize));
    if (buffer) {
        io.reset(avio_alloc_context(buffer, IoBufferSize, 1, this, nullptr, &Write, &Seek));
        // On failure the buffer belongs to no context yet, so it is freed here.
        if (!io) av_free(buffer);
    }
    if (!format || !io) return QCoreApplication::translate("VideoExport", "nedostatek paměti");
    format->pb = io.get();
    // Tells the library that pb is not its own to open or close; IoFree frees it.
    format->flags |= AVFMT_FLAG_CUSTOM_IO;

    stream = avformat_new_stream(format.get(), nullptr);
    if (!stream) return QCoreApplication::translate("VideoExport", "nedostatek paměti");
    if (QString reason = SetUpCodec(); !reason.isEmpty()) return reason;
    if (const int r = avcodec_parameters_from_context(stream->codecpar, codec.get()); r < 0)
        return LibraryReason(EncoderPart, r);
    // Only a starting value: the muxer may replace it while writing the header, and Drain rescales
    // into whatever it holds then.
    stream->time_base = codec->time_base;
    stream->avg_frame_rate = codec->framerate;
    stream->r_frame_rate = codec->framerate;
    if (const int r = avformat_write_header(format.get(), nullptr); r < 0)
        return Reason(QT_TRANSLATE_NOOP("VideoExport", "zápis hlavičky"), r);
    headerWritten = true;
    return {};
}

QString FfmpegVideoWriter::Encoder::PutFrame(const QImage& image) {
    // The encoder may still hold a reference to the previous frame's buffers; in that case this
    // gives fresh ones instead of drawing over data not yet encoded.
    if (const int r = av_frame_make_writable(frame.get()); r < 0)
        return LibraryReason(EncoderPart, r);
    const QImage rgb = Rgb32(image);
    if (scaler) {
        if (!padded.isNull()) Pad(rgb, padded);
        const QImage& source = padded.isNull() ? rgb : padded;
        const std::uint8_t* planes[] = {source.constBits()};
        const int strides[] = {static_cast<int>(source.bytesPerLine())};
        sws_scale(scaler.get(), planes, strides, 0, source.height(), frame->data, frame->linesize);
    } else {
        // The whole table is copied into every frame, since the encoder reads the palette from
        // each frame it gets.
        std::memcpy(frame->data[1], palette->Colours().data(), AVPALETTE_SIZE);
        // Rows are addressed through linesize, which may exceed the width because of alignment.
        for (int y = 0; y < rgb.height(); ++y) {
            palette->MapRow(reinterpret_cast<const QRgb*>(rgb.constScanLine(y)), rgb.width(),
                            frame->data[0] + static_cast<std::ptrdiff_t>(y) * frame->linesize[0]);
        }
    }
    frame->pts = nextPts++;
    if (const int r = avcodec_send_frame(codec.get(), frame.get()); r < 0)
        return LibraryReason(EncoderPart, r);
    // Draining after each frame writes packets as soon as the encoder lets them go.
    return Drain();
}

// Writes every packet the encoder has ready.
QString FfmpegVideoWriter::Encoder::Drain() {
    // EAGAIN means the encoder needs more input, EOF that it has been flushed and is empty; both
    // end the loop without error.
    for (;;) {
        const int r = avcodec_receive_packet(codec.get(), packet.get());
        if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return {};
        if (r < 0) return LibraryReason(EncoderPart, r);
        // Every frame lasts until the next one's start in the file's time base (a GIF's
        // hundredths), the last one too.
        const std::int64_t next =
            av_rescale_q(packet->pts + 1, codec->time_base, stream->time_base);
        av_packet_rescale_ts(packet.get(), codec->time_base, stream->time_base);
        // At 30 frames per second into hundredths: packet pts 1 gives next 7 and pts 3, so
        // duration 4; pts 0 gives next 3, so duration 3. Durations alternate 3 and 4 and add up to
        // the true time without drift.
        packet->duration = next - packet->pts;
        // Kept for Complete, which gives the GIF's last frame this same delay.
        lastDuration = packet->duration;
        packet->stream_index = stream->index;
        // A failure inside Write shows here; Reason then reports the disk's errno rather than the
        // library's code.
        if (const int w = av_interleaved_write_frame(format.get(), packet.get()); w < 0)
            return Reason(QT_TRANSLATE_NOOP("VideoExport", "zápis snímku"), w);
    }
}

QString FfmpegVideoWriter::Encoder::Complete() {
    // A null frame starts the flush; the following Drain writes every packet the encoder still
    // held.
    if (const int r = avcodec_send_frame(codec.get(), nullptr); r < 0)
        return LibraryReason(EncoderPart, r);
    if (QString reason = Drain(); !reason.isEmpty()) return reason;
    // The GIF muxer would give the last frame the delay of the one before.
    if (settings.format == VideoFormat::Gif)
        av_opt_set_int(format->priv_data, "final_delay", lastDuration, 0);
    // Set before the call, so the destructor never writes the trailer a second time, even when
    // this call fails.
    trailerWritten = true;
    if (const int r = av_write_trailer(format.get()); r < 0)
        return Reason(QT_TRANSLATE_NOOP("VideoExport", "zápis konce"), r);
    // A negative error kept by the IO context fails the video even when the trailer call itself
    // succeeded.
    if (io->error < 0) return Reason(QT_TRANSLATE_NOOP("VideoExport", "zápis"), io->error);
    return {};
}

bool FfmpegVideoWriter::Fail(const QString& reason) {
    // Read before Discard destroys the encoder and its cancel pointer. A cancel replaces any
    // reason, so Fail({}) is used only once the flag is set.
    cancelled_ = encoder_ && encoder_->CancelRequested();
    const QString shown =
        cancelled_ ? QCoreApplication::translate("VideoExport", "ukládání bylo zrušeno") : reason;
    error_ = CannotSaveVideo(path_, shown);
    Discard();
    return false;
}

// Discard first drops any video still open, with its temporary file, before the fields are reset
// for the new one.
bool FfmpegVideoWriter::Open(const QString& path, const VideoSettings& settings,
                             const std::atomic<bool>* cancel) {
    Discard();
    path_ = path;
    error_.clear();
    cancelled_ = false;
    framesDone_.store(0, std::memory_order_relaxed);
    const QSize size = settings.frameSize;
    if (size.width() < 1 || size.height() < 1 || size.width() > MaxSide ||
        size.height() > MaxSide) {
        return Fail(QCoreApplication::translate("VideoExport",
                                                "rozměr snímku %1 × %2 není mezi 1 a %3 pixely")
                        .arg(size.width())
                        .arg(size.height())
                        .arg(MaxSide));
    }
    const int maxRate = MaxFramesPerSecond(settings.format);
    if (settings.framesPerSecond < 1 || settings.framesPerSecond > maxRate) {
        return Fail(QCoreApplication::translate("VideoExport",
                                                "počet snímků za sekundu %1 není mezi 1 a %2")
                        .arg(settings.framesPerSecond)
                        .arg(maxRate));
    }
    QuietLibraries();
    // The encoder exists before the cancel check so that Fail can read its flag.
    encoder_ = std::make_unique<Encoder>(path);
    encoder_->settings = settings;
    encoder_->cancel = cancel;
    if (encoder_->CancelRequested()) return Fail({});
    // Cleared so that OpenFailureReason sees only the errno left by this open.
    errno = 0;
    // Unbuffered, each write reaches the system in its own call, so a full disk fails inside
    // Write.
    if (!encoder_->file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Fail(OpenFailureReason(path, errno));
    if (QString reason = encoder_->Start(); !reason.isEmpty()) return Fail(reason);
    return true;
}

bool FfmpegVideoWriter::WriteFrame(const QImage& frame) {
    if (!encoder_) return false;
    if (encoder_->CancelRequested()) return Fail({});
    const QSize expected = encoder_->settings.frameSize;
    if (frame.size() != expected) {
        return Fail(
            QCoreApplication::translate("VideoExport", "snímek %1 má rozměr %2 × %3 místo %4 × %5")
                .arg(FramesDone() + 1)
                .arg(frame.width())
                .arg(frame.height())
                .arg(expected.width())
                .arg(expected.height()));
    }
    if (QString reason = encoder_->PutFrame(frame); !reason.isEmpty()) return Fail(reason);
    framesDone_.fetch_add(1, std::memory_order_relaxed);
    return true;
}

bool FfmpegVideoWriter::Finish() {
    if (!encoder_) return false;
    if (FramesDone() == 0)
        return Fail(QCoreApplication::translate("VideoExport", "video nemá žádný snímek"));
    // The flag is checked after Complete too: a cancel during the flush makes Fail show the
    // cancellation whatever Complete returned.
    if (QString reason = encoder_->Complete(); !reason.isEmpty() || encoder_->CancelRequested())
        return Fail(reason);
    errno = 0;
    // commit moves the finished temporary file onto the path; errno is cleared so a failure shows
    // its own code, with EIO when none is left.
    if (!encoder_->file.commit()) {
        const int code = errno != 0 ? errno : EIO;
        return Fail(
            QCoreApplication::translate("VideoExport", "hotový soubor nelze dát na jeho místo: %1")
                .arg(SystemReason(code)));
    }
    // trailerWritten is set, so the destructor writes nothing more and the committed file stays.
    encoder_.reset();
    return true;
}

void FfmpegVideoWriter::Discard() {
    // An uncommitted QSaveFile takes its temporary file with it.
    encoder_.reset();
}

bool FfmpegVideoWriter::Cancelled() const {
    return cancelled_;
}

QString FfmpegVideoWriter::ErrorMessage() const {
    return error_;
}

} // namespace media

// C linkage keeps the name unmangled so the backend can be found by it; a failed allocation yields
// null instead of throwing.
extern "C" POHYBOVNIK_VIDEO_EXPORT media::VideoWriterBackend* pohybovnik_make_video_writer() {
    return new (std::nothrow) media::FfmpegVideoWriter;
}

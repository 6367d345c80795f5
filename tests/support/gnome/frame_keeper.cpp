// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame_keeper.h"

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <pipewire/pipewire.h>
#include <spa/param/buffers.h>
#include <spa/param/video/format-utils.h>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

// Receives a PipeWire video stream and writes its frames as RGB into a memory-mapped PPM file.
// start() connects and sleeps on the thread loop until onParamChanged() has created the file or
// set an error. After that, onProcess() picks the newest buffer and keep() converts it into the
// mapping. The callbacks run on the loop's thread with its lock held, so that lock guards the
// state they share with the caller, such as the file pointer and the error text.
const pw_stream_events FrameKeeper::kStreamEvents = [] {
    // Events left null here are skipped by PipeWire.
    pw_stream_events events{};
    events.version = PW_VERSION_STREAM_EVENTS;
    events.param_changed = &FrameKeeper::onParamChanged;
    events.process = &FrameKeeper::onProcess;
    return events;
}();

FrameKeeper::FrameKeeper(std::string path)
    : path(std::move(path))
    , listener(std::make_unique<spa_hook>())
{
    pw_init(nullptr, nullptr);
}

FrameKeeper::~FrameKeeper()
{
    // The thread stops first, so no callback can run while the objects it uses are torn down. Then
    // each object goes before the one it was made from. The null checks cover a start() that
    // returned early or was never called.
    if (loop) {
        pw_thread_loop_stop(loop);
    }
    if (stream) {
        pw_stream_destroy(stream);
    }
    if (core) {
        pw_core_disconnect(core);
    }
    if (context) {
        pw_context_destroy(context);
    }
    if (loop) {
        pw_thread_loop_destroy(loop);
    }
    if (file) {
        munmap(file, fileSize);
    }
    pw_deinit();
}

std::string FrameKeeper::start(std::uint32_t node)
{
    loop = pw_thread_loop_new("frames", nullptr);
    context = pw_context_new(pw_thread_loop_get_loop(loop), nullptr, 0);
    if (!loop || !context || pw_thread_loop_start(loop) < 0) {
        return "no PipeWire loop";
    }
    // The loop's thread is already running, so from here its objects are touched only under the
    // lock.
    pw_thread_loop_lock(loop);
    core = pw_context_connect(context, nullptr, 0);
    if (!core) {
        pw_thread_loop_unlock(loop);
        return "cannot connect to PipeWire";
    }
    stream = pw_stream_new(core, "frames",
                           pw_properties_new(PW_KEY_MEDIA_TYPE, "Video", PW_KEY_MEDIA_CATEGORY,
                                             "Capture", PW_KEY_MEDIA_ROLE, "Screen", nullptr));
    pw_stream_add_listener(stream, listener.get(), &kStreamEvents, this);

    // Raw frames in 32-bit pixels, in memory (no modifiers offered, so no GPU buffers).
    std::uint8_t buffer[1024];
    spa_pod_builder builder{};
    spa_pod_builder_init(&builder, buffer, sizeof buffer);
    const spa_rectangle size{1280, 1000};
    const spa_rectangle smallest{1, 1};
    const spa_rectangle largest{16384, 16384};
    const spa_fraction rate{30, 1};
    // A rate of 0/1 stands for a variable frame rate, so the range has to reach down to it.
    const spa_fraction slowest{0, 1};
    const spa_fraction fastest{1000, 1};
    // The first of the five values is the preferred one and is repeated among the choices, which
    // leaves four distinct formats.
    const spa_pod* format = static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &builder, SPA_TYPE_OBJECT_Format, SPA_PARAM_EnumFormat, SPA_FORMAT_mediaType,
        SPA_POD_Id(SPA_MEDIA_TYPE_video), SPA_FORMAT_mediaSubtype,
        SPA_POD_Id(SPA_MEDIA_SUBTYPE_raw), SPA_FORMAT_VIDEO_format,
        SPA_POD_CHOICE_ENUM_Id(5, SPA_VIDEO_FORMAT_BGRx, SPA_VIDEO_FORMAT_BGRx,
                               SPA_VIDEO_FORMAT_BGRA, SPA_VIDEO_FORMAT_RGBx, SPA_VIDEO_FORMAT_RGBA),
        SPA_FORMAT_VIDEO_size, SPA_POD_CHOICE_RANGE_Rectangle(&size, &smallest, &largest),
        SPA_FORMAT_VIDEO_framerate, SPA_POD_CHOICE_RANGE_Fraction(&rate, &slowest, &fastest)));
    // MAP_BUFFERS has PipeWire map the memory, which gives onProcess() a data pointer to read.
    // Without the RT_PROCESS flag, onProcess() runs on the loop's thread and not on a realtime
    // one.
    const int connected = pw_stream_connect(
        stream, PW_DIRECTION_INPUT, node,
        static_cast<pw_stream_flags>(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS),
        &format, 1);
    if (connected < 0) {
        pw_thread_loop_unlock(loop);
        return "cannot connect to the stream: " + std::string(std::strerror(-connected));
    }
    // Signalled once the file is made and on a failure. Frames come as the screen changes (some
    // compositors send none before that).
    timespec deadline{};
    // The deadline is an absolute time, so waking early and waiting again does not extend the 10
    // seconds.
    pw_thread_loop_get_time(loop, &deadline, 10 * SPA_NSEC_PER_SEC);
    while (!file && error.empty()) {
        // Waiting releases the lock, which lets the callbacks run, and takes it again before
        // returning.
        if (pw_thread_loop_timed_wait_full(loop, &deadline) != 0) {
            error = "no video format agreed within 10 s";
        }
    }
    pw_thread_loop_unlock(loop);
    return file ? std::string() : error;
}

std::string FrameKeeper::fault()
{
    // The text is copied under the lock because onParamChanged() may be writing it. The loop must
    // exist, so start() comes first.
    pw_thread_loop_lock(loop);
    std::string fault = error;
    pw_thread_loop_unlock(loop);
    return fault;
}

void FrameKeeper::onParamChanged(void* data, std::uint32_t id, const spa_pod* param)
{
    auto* self = static_cast<FrameKeeper*>(data);
    // A null param means the format was cleared, which leaves the file as it is.
    if (id != SPA_PARAM_Format || !param) {
        return;
    }
    spa_video_info_raw info{};
    if (spa_format_video_raw_parse(param, &info) < 0) {
        return;
    }
    if (self->file) {
        if (int(info.size.width) != self->width || int(info.size.height) != self->height) {
            // The file keeps its first size, since a reader may have it mapped. The error stays
            // set, and onProcess() then skips every later frame.
            self->error = "the screen changed its size";
        }
        return;
    }
    self->width = int(info.size.width);
    self->height = int(info.size.height);
    self->bgr = info.format == SPA_VIDEO_FORMAT_BGRx || info.format == SPA_VIDEO_FORMAT_BGRA;
    char header[64];
    self->header = std::size_t(
        std::snprintf(header, sizeof header, "P6\n%d %d\n255\n", self->width, self->height));
    // At 1280x1000 the header takes 17 bytes and the file 17 + 1280 * 1000 * 3 = 3840017.
    self->fileSize = self->header + std::size_t(self->width) * std::size_t(self->height) * 3;
    const int fd = open(self->path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    void* mapped = MAP_FAILED;
    // Growing the emptied file fills it with zeros, hence the black picture, and gives the mapping
    // real pages to write to.
    if (fd >= 0 && ftruncate(fd, off_t(self->fileSize)) == 0) {
        mapped = mmap(nullptr, self->fileSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    }
    if (fd >= 0) {
        // The mapping stays valid without the descriptor.
        close(fd);
    }
    if (mapped == MAP_FAILED) {
        self->error = "cannot write " + self->path;
        pw_thread_loop_signal(self->loop, false);
        return;
    }
    self->file = static_cast<std::uint8_t*>(mapped);
    std::memcpy(self->file, header, self->header);
    pw_thread_loop_signal(self->loop, false);

    // Frames in memory the process can map, not GPU buffers.
    std::uint8_t buffer[256];
    spa_pod_builder builder{};
    spa_pod_builder_init(&builder, buffer, sizeof buffer);
    const spa_pod* buffers = static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &builder, SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers, SPA_PARAM_BUFFERS_dataType,
        SPA_POD_CHOICE_FLAGS_Int((1 << SPA_DATA_MemFd) | (1 << SPA_DATA_MemPtr))));
    pw_stream_update_params(self->stream, &buffers, 1);
}

void FrameKeeper::onProcess(void* data)
{
    auto* self = static_cast<FrameKeeper*>(data);
    // Only the newest frame counts; every buffer goes back at once, since the compositor records
    // a frame only into a buffer it has back.
    pw_buffer* newest = nullptr;
    // With three buffers waiting, the first two go straight back and the third is kept.
    while (pw_buffer* buffer = pw_stream_dequeue_buffer(self->stream)) {
        if (newest) {
            pw_stream_queue_buffer(self->stream, newest);
        }
        newest = buffer;
    }
    if (!newest) {
        return;
    }
    const spa_data& plane = newest->buffer->datas[0];
    // A stride of 0 is taken as rows without padding, 4 bytes a pixel.
    const std::int32_t stride = plane.chunk->stride ? plane.chunk->stride : self->width * 4;
    // The last row need not run to the stride.
    const std::size_t picture =
        std::size_t(stride) * std::size_t(self->height - 1) + std::size_t(self->width) * 4;
    // A frame that only moves the pointer, a damaged one, or one that does not hold a whole
    // picture of the file's size carries nothing to keep.
    if (self->file && self->error.empty() && plane.data && stride >= self->width * 4 &&
        plane.chunk->size >= picture && plane.chunk->offset + picture <= plane.maxsize &&
        !(plane.chunk->flags & SPA_CHUNK_FLAG_CORRUPTED)) {
        self->keep(static_cast<const std::uint8_t*>(plane.data) + plane.chunk->offset, stride);
    }
    // The buffer goes back only after keep() has copied it, as the compositor may then overwrite
    // it.
    pw_stream_queue_buffer(self->stream, newest);
}

void FrameKeeper::keep(const std::uint8_t* pixels, std::int32_t stride)
{
    std::uint8_t* out = file + header;
    // PPM wants R, G, B. With bgr set, the input bytes 10, 20, 30, x come out as 30, 20, 10, and
    // the fourth byte is dropped.
    const int red = bgr ? 2 : 0;
    const int blue = bgr ? 0 : 2;
    for (int y = 0; y < height; ++y) {
        // Each row starts from the stride, which skips any padding, while the output runs on
        // without gaps.
        const std::uint8_t* in = pixels + std::ptrdiff_t(y) * stride;
        for (int x = 0; x < width; ++x, in += 4, out += 3) {
            out[0] = in[red];
            out[1] = in[1];
            out[2] = in[blue];
        }
    }
}

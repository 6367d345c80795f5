// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

struct pw_context;
struct pw_core;
struct pw_stream;
struct pw_stream_events;
struct pw_thread_loop;
struct spa_hook;

/// Keeps the latest frame of a PipeWire video stream in a file: a binary PPM of the stream's
/// size, made (black) once the format is agreed and rewritten in place at each frame, so that a
/// reader can map it once and read single pixels while frames go on arriving.
class FrameKeeper {
public:
    explicit FrameKeeper(std::string path);
    ~FrameKeeper();
    FrameKeeper(const FrameKeeper&) = delete;
    FrameKeeper& operator=(const FrameKeeper&) = delete;

    /// Connects to the node and returns once the file is made: "" then, or what went wrong.
    std::string start(std::uint32_t node);

    /// Why frames stopped being kept after start(), or "" while they are: once the screen has
    /// changed its size, its frames no longer fit the file.
    std::string fault();

private:
    static const pw_stream_events kStreamEvents;
    static void onParamChanged(void* data, std::uint32_t id, const struct spa_pod* param);
    static void onProcess(void* data);
    void keep(const std::uint8_t* pixels, std::int32_t stride);

    std::string path;
    pw_thread_loop* loop = nullptr;
    pw_context* context = nullptr;
    pw_core* core = nullptr;
    pw_stream* stream = nullptr;
    std::unique_ptr<spa_hook> listener;
    int width = 0;
    int height = 0;
    bool bgr = true;              // the frames' byte order: B, G, R, x (else R, G, B, x)
    std::uint8_t* file = nullptr; // the mapped file, header and pixels
    std::size_t fileSize = 0;
    std::size_t header = 0;
    std::string error;
};

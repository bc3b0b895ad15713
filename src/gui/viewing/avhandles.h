#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <memory>

namespace tessaro {

// Owners of what FFmpeg's codec library allocates, freed through its own functions, which also
// clear the pointer.
template <auto Free> struct AvFreed {
    template <typename T> void operator()(T* object) const { Free(&object); }
};
using CodecContext = std::unique_ptr<AVCodecContext, AvFreed<avcodec_free_context>>;
using Frame = std::unique_ptr<AVFrame, AvFreed<av_frame_free>>;
using Packet = std::unique_ptr<AVPacket, AvFreed<av_packet_free>>;

} // namespace tessaro

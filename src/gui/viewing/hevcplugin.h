#pragma once

namespace tessaro {

// HEVC pictures inside HEIF files decoded by FFmpeg's decoder instead of libheif's own: it is
// faster on one core and decodes the rows of a picture on several cores at once. libheif still
// reads the file, joins grid tiles, converts colours and turns the picture.

// Registers the decoder with libheif, ahead of its own; once per process, later calls do nothing.
void UseFfmpegForHevc();

// The id of libheif's own HEVC decoder, to decode a picture again with it when FFmpeg's fails;
// null when there is none.
const char* OtherHevcDecoder();

} // namespace tessaro

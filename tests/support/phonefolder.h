#pragma once

#include <QString>

// A folder as a phone and a camera fill it, made of real files by the programs phones and
// cameras stand for here: heif-enc makes the HEIC files, exiftool writes their dates (and the
// first one's orientation), ffmpeg makes the WebP and the videos; the RAW files are TIFFs laid
// out as DNG with a JPEG preview. Every picture is blue with a red top-left quarter.
//
//   IMG_0001.HEIC  taken 2024-03-15 08:00:01, Exif orientation 6 (a HEIF's own rotation rules)
//   IMG_0002.HEIF  no date taken; file date 08:00:02
//   IMG_0003.WEBP  taken 08:00:03
//   DSC_0004.NEF   a RAW alone, taken 08:00:04
//   DSC_0005.JPG   taken 08:00:05, with DSC_0005.NEF beside it
//   clip.mp4       recorded 08:00:06 local time (stored in UTC)
//   MVI_0007.MOV   a video alone, recorded 08:00:07 by its own clock (+01:00)
//   IMG_0008.HEIC  taken 08:00:08, with IMG_0008.MOV beside it (a Live Photo)
namespace tessaro::test {

// Makes the files in folder (which exists); scratch is a folder for the source picture.
void makePhoneFolder(const QString& folder, const QString& scratch);

} // namespace tessaro::test

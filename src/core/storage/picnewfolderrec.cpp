/*
 * Turns a record into its bytes and back through one shared layout table, so both directions use
 * the same offsets.
 */
#include "core/storage/picnewfolderrec.h"

#include "core/io/recordlayout.h"

namespace tessaro {
namespace {

using Layout = RecordLayout<PicNewFolderRec>;
using R = PicNewFolderRec;
constexpr int kText = PicNewFolderRec::kTextCapacity;

const Layout& layout() {
    // The key starts at byte 0 and the description at 256, halving the 512 bytes.
    static const Layout table(PicNewFolderRec::kSize,
                              {
                                  {0, Layout::Text{&R::NFKey, kText}},
                                  {256, Layout::Text{&R::NFDescription, kText}},
                              });
    return table;
}

} // namespace

QByteArray PicNewFolderRec::encode() const {
    return layout().encode(*this);
}

PicNewFolderRec PicNewFolderRec::decode(QByteArrayView bytes) {
    return layout().decode(bytes);
}

} // namespace tessaro

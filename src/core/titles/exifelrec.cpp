#include "core/titles/exifelrec.h"

#include "core/io/recordlayout.h"

namespace tessaro {
namespace {

using Layout = RecordLayout<ExifElRec>;
using R = ExifElRec;
constexpr int kText = ExifElRec::kTextCapacity;

// The value at 408 is written empty and never read; the three bytes at 609 are reserved.
const Layout& layout() {
    static const Layout table(ExifElRec::kSize, {
                                                    {0, &R::ElTagnbr},
                                                    {4, Layout::Text{&R::ElSelected, 1}},
                                                    {6, Layout::Text{&R::ElTag, kText}},
                                                    {207, Layout::Text{&R::ElUserTag, kText}},
                                                });
    return table;
}

} // namespace

QByteArray ExifElRec::encode() const {
    return layout().encode(*this);
}

ExifElRec ExifElRec::decode(QByteArrayView bytes) {
    return layout().decode(bytes);
}

} // namespace tessaro

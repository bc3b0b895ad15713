/*
 * Builds prefix and suffix records and converts them to and from their bytes, with one shared
 * layout table serving both directions so that they cannot drift apart.
 */
#include "core/subjects/picprefixrec.h"

#include "core/io/fieldtext.h"
#include "core/io/recordlayout.h"
#include "core/text/textcase.h"

namespace tessaro {
namespace {

using Layout = RecordLayout<PicPrefixRec>;
using R = PicPrefixRec;
constexpr int kText = PicPrefixRec::kTextCapacity;

const Layout& layout() {
    // Each text field spans 51 bytes, one more than its capacity, so the second ends before offset
    // 102; the time follows at 104, a multiple of 8. Changing an offset makes existing files
    // unreadable.
    static const Layout table(PicPrefixRec::kSize, {
                                                       {0, Layout::Text{&R::PPPrefix, kText}},
                                                       {51, Layout::Text{&R::PPPrefixLow, kText}},
                                                       {104, &R::PPLastUsed},
                                                   });
    return table;
}

} // namespace

PicPrefixRec PicPrefixRec::used(const QString& text, double lastUsed) {
    PicPrefixRec rec;
    rec.PPPrefix = fieldtext::fitted(text, kTextCapacity);
    // The lower-case form comes from the text already cut, so both fields cover the same
    // characters. It is fitted again because lower-casing can change a text's length.
    rec.PPPrefixLow = fieldtext::fitted(lowerCase(rec.PPPrefix), kTextCapacity);
    rec.PPLastUsed = lastUsed;
    return rec;
}

QByteArray PicPrefixRec::encode() const {
    return layout().encode(*this);
}

PicPrefixRec PicPrefixRec::decode(QByteArrayView bytes) {
    return layout().decode(bytes);
}

} // namespace tessaro

/*
 * Converts guide topics to and from their 112-byte records. One table of string offsets and
 * capacities feeds both the layout and wellFormed(), so the two agree.
 */
#include "core/shell/guidetopicrec.h"

#include "core/io/recordlayout.h"

#include <array>

namespace tessaro {
namespace {

using Layout = RecordLayout<GuideTopicRec>;
using R = GuideTopicRec;

struct StringField {
    int offset;
    int capacity;
};
// Each string takes a length byte plus its capacity: the title fills bytes 0 to 51, jumpTopic 52
// to 55, placement 56 to 57 and caption 58 to 111.
constexpr std::array kStrings{StringField{0, R::kTitleCapacity},
                              StringField{56, R::kPlacementCapacity},
                              StringField{58, R::kCaptionCapacity}};

const Layout& layout() {
    static const Layout table(
        R::kSize, {
                      {kStrings[0].offset, Layout::Text{&R::title, kStrings[0].capacity}},
                      {52, &R::jumpTopic},
                      {kStrings[1].offset, Layout::Text{&R::placement, kStrings[1].capacity}},
                      {kStrings[2].offset, Layout::Text{&R::caption, kStrings[2].capacity}},
                  });
    return table;
}

} // namespace

QByteArray GuideTopicRec::encode() const {
    return layout().encode(*this);
}

GuideTopicRec GuideTopicRec::decode(QByteArrayView bytes) {
    return layout().decode(bytes);
}

bool GuideTopicRec::wellFormed(QByteArrayView bytes) {
    if (bytes.size() != kSize)
        return false;
    for (const StringField& field : kStrings) {
        // The cast matters where char is signed: a length byte of 200 would read as -56 and pass.
        if (static_cast<unsigned char>(bytes[field.offset]) > field.capacity)
            return false;
    }
    return true;
}

} // namespace tessaro

#include "core/dictionary/dicrecords.h"

#include "core/dictionary/dictext.h"
#include "core/io/fields.h"
#include "core/io/fieldtext.h"
#include "core/io/recordlayout.h"

namespace tessaro {
namespace {

using TitleLayout = RecordLayout<DicTitleFileRec>;
using T = DicTitleFileRec;

// Each text takes one byte more than its capacity: the title at 2 needs 256 bytes, so the version
// starts at 258, and the version's 11 bytes put the source at 269.
const TitleLayout& titleLayout() {
    static const TitleLayout table(
        T::kSize, {
                      {0, TitleLayout::Text{&T::marker, 1}},
                      {T::kTitleOffset, TitleLayout::Text{&T::title, T::kTitleCapacity}},
                      {T::kVersionOffset, TitleLayout::Text{&T::version, T::kVersionCapacity}},
                      {T::kSourceOffset, TitleLayout::Text{&T::source, 1}},
                  });
    return table;
}

using OldLayout = RecordLayout<PicTitleRecOld>;

const OldLayout& oldLayout() {
    static const OldLayout table(PicTitleRecOld::kSize,
                                 {{0, OldLayout::Text{&PicTitleRecOld::PicTitle, 255}}});
    return table;
}

using ContextLayout = RecordLayout<ContextDicRec>;
using C = ContextDicRec;

const ContextLayout& contextLayout() {
    static const ContextLayout table(
        C::kSize, {
                      {0, ContextLayout::Text{&C::CTTitle, C::kTitleCapacity}},
                      {256, ContextLayout::Text{&C::CTTitleLow, C::kTitleCapacity}},
                  });
    return table;
}

using MergeLayout = RecordLayout<ActiveMergeRec>;
using M = ActiveMergeRec;

const MergeLayout& mergeLayout() {
    static const MergeLayout table(
        M::kSize, {
                      {0, &M::wordRecords},
                      {4, &M::contextRecords},
                      {8, MergeLayout::Text{&M::wordFingerprint, M::kFingerprintCapacity}},
                      {73, MergeLayout::Text{&M::contextFingerprint, M::kFingerprintCapacity}},
                  });
    return table;
}

} // namespace

QByteArray DicTitleFileRec::encode() const {
    return titleLayout().encode(*this);
}

DicTitleFileRec DicTitleFileRec::decode(QByteArrayView bytes) {
    return titleLayout().decode(bytes);
}

DicTitleFileRec DicTitleFileRec::decodeLearned(QByteArrayView bytes) {
    const RecordReader reader(bytes);
    DicTitleFileRec rec;
    rec.title = reader.string(kTitleOffset, kTitleCapacity);
    rec.source = reader.string(kSourceOffset, 1);
    return rec;
}

// The marker keeps its default ":", by which ConvertDic later recognises the file as current and
// leaves it alone.
DicTitleFileRec PicTitleRecOld::converted(const QString& version) const {
    DicTitleFileRec rec;
    rec.title = PicTitle;
    rec.version = fieldtext::fitted(version, DicTitleFileRec::kVersionCapacity);
    rec.source = DicSource::Converted;
    return rec;
}

QByteArray PicTitleRecOld::encode() const {
    return oldLayout().encode(*this);
}

PicTitleRecOld PicTitleRecOld::decode(QByteArrayView bytes) {
    return oldLayout().decode(bytes);
}

// The whole title is folded before fitting, so the folded form does not come from an already
// shortened title.
ContextDicRec ContextDicRec::of(const QString& title) {
    return {fieldtext::fitted(title, kTitleCapacity),
            fieldtext::fitted(DicLow(title), kTitleCapacity)};
}

QByteArray ContextDicRec::encode() const {
    return contextLayout().encode(*this);
}

ContextDicRec ContextDicRec::decode(QByteArrayView bytes) {
    return contextLayout().decode(bytes);
}

QByteArray ActiveMergeRec::encode() const {
    return mergeLayout().encode(*this);
}

ActiveMergeRec ActiveMergeRec::decode(QByteArrayView bytes) {
    return mergeLayout().decode(bytes);
}

} // namespace tessaro

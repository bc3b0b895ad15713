/*
 * Turns title rows into fixed-size records and back through two offset tables, one for the current
 * 900-byte record and one for the older 520-byte record. Encoding and decoding of a record share
 * one table, so a moved offset changes both directions and makes stored files unreadable. An older
 * row is decoded with its own table, passed through converted() and then encoded as a current
 * record.
 */
#include "core/startup/sgtitlerec.h"

#include "core/io/recordlayout.h"

namespace tessaro {
namespace {

using Layout = RecordLayout<SGTitleRec>;
using R = SGTitleRec;

const Layout& layout() {
    // A text field takes one byte more than its capacity: the name at 4 with capacity 255 ends
    // where 260 begins, and the version at 526 with capacity 10 ends at 537. The suffix ends at
    // 639, so the bytes up to 848 belong to no field.
    static const Layout table(SGTitleRec::kSize,
                              {
                                  {0, Layout::Text{&R::STSelect, R::kMarkCapacity}},
                                  {4, Layout::Text{&R::STOld, R::kNameCapacity}},
                                  {260, Layout::Text{&R::STNew, R::kNameCapacity}},
                                  {516, Layout::Text{&R::STError, R::kMarkCapacity}},
                                  {520, &R::STSubjIndex},
                                  {524, &R::STStage2},
                                  {525, &R::STEditAll},
                                  {526, Layout::Text{&R::STVersion, R::kVersionCapacity}},
                                  {537, Layout::Text{&R::STPrefix, R::kAffixCapacity}},
                                  {588, Layout::Text{&R::STSuffix, R::kAffixCapacity}},
                                  {848, &R::STMarkDelete},
                              });
    return table;
}

using OldLayout = RecordLayout<OldSGTitleRec>;
using O = OldSGTitleRec;

const OldLayout& oldLayout() {
    static const OldLayout table(OldSGTitleRec::kSize, {
                                                           {0, OldLayout::Text{&O::STSelect, 3}},
                                                           {4, OldLayout::Text{&O::STOld, 255}},
                                                           {260, OldLayout::Text{&O::STNew, 255}},
                                                           {516, OldLayout::Text{&O::STError, 1}},
                                                           {518, &O::STStage2},
                                                           {519, &O::STEditAll},
                                                       });
    return table;
}

} // namespace

QByteArray SGTitleRec::encode() const {
    return layout().encode(*this);
}

SGTitleRec SGTitleRec::decode(QByteArrayView bytes) {
    return layout().decode(bytes);
}

// The subject, affixes and deletion mark have no counterpart in the older record, so they get -1,
// empty texts and false. The version is cut to the 10 characters its field can hold.
SGTitleRec OldSGTitleRec::converted(const QString& version) const {
    SGTitleRec rec;
    rec.STSelect = STSelect;
    rec.STOld = STOld;
    rec.STNew = STNew;
    rec.STError = STError;
    rec.STSubjIndex = -1;
    rec.STStage2 = STStage2;
    rec.STEditAll = STEditAll;
    rec.STVersion = version.left(SGTitleRec::kVersionCapacity);
    return rec;
}

QByteArray OldSGTitleRec::encode() const {
    return oldLayout().encode(*this);
}

OldSGTitleRec OldSGTitleRec::decode(QByteArrayView bytes) {
    OldSGTitleRec rec;
    oldLayout().decode(bytes, rec);
    return rec;
}

} // namespace tessaro

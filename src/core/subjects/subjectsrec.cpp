/*
 * Builds subject records and converts them to and from their bytes through a single layout table,
 * which is created on first use and shared by both directions.
 */
#include "core/subjects/subjectsrec.h"

#include "core/io/fieldtext.h"
#include "core/io/recordlayout.h"
#include "core/text/textcase.h"

namespace tessaro {
namespace {

using Layout = RecordLayout<SubjectsRec>;
using R = SubjectsRec;
constexpr int kText = SubjectsRec::kTextCapacity;

const Layout& layout() {
    // Each text takes 256 bytes, one more than its capacity, so the fields start at 0 and 256 and
    // the deleted flag at 512 is the last of the 513 bytes.
    static const Layout table(SubjectsRec::kSize, {
                                                      {0, Layout::Text{&R::SJSubject, kText}},
                                                      {256, Layout::Text{&R::SJSubjectLow, kText}},
                                                      {512, &R::SJDel},
                                                  });
    return table;
}

} // namespace

SubjectsRec SubjectsRec::active(const QString& text) {
    SubjectsRec rec;
    rec.SJSubject = fieldtext::fitted(text, kTextCapacity);
    // Lower-casing the text after the cut keeps the key in step with what is stored; SJDel stays
    // false by default.
    rec.SJSubjectLow = fieldtext::fitted(lowerCase(rec.SJSubject), kTextCapacity);
    return rec;
}

QByteArray SubjectsRec::encode() const {
    return layout().encode(*this);
}

SubjectsRec SubjectsRec::decode(QByteArrayView bytes) {
    return layout().decode(bytes);
}

} // namespace tessaro

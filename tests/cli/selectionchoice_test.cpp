/*
 * Checks that a list of selection choices, applied in turn, leaves the right pictures marked.
 * Every case builds a fresh session of four pictures, applies its choices and reads the marks as
 * one character a picture, S for selected and a dash for not.
 */
#include "cli/selectionchoice.h"
#include "support/picturesession.h"
#include "support/qstringprinter.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using test::PictureSession;
using Kind = SelectionChoice::Kind;

SelectionChoice bulk(BulkSelection kind) {
    return {.kind = Kind::Bulk, .bulk = kind, .strings = {}};
}

// Pictures in name order beach, DSC_3 (with free text), IMG_1 and img_2; the first two start
// selected.
TEST(SelectionChoices, StartFromNothingSelectedAndApplyInOrder) {
    // In the inverted case "IMG" first gives --SS, matching img_2 as well, and the inversion turns
    // that into SS--. With several texts one match is enough: "_3" finds DSC_3 and "EAC" finds
    // beach.
    const struct {
        const char* name;
        QList<SelectionChoice> choices;
        QString marks;
    } cases[] = {
        {"no choice leaves none", {}, "----"},
        {"all", {bulk(BulkSelection::All)}, "SSSS"},
        {"starting with, ignoring case",
         {{.kind = Kind::StartingWith, .bulk = BulkSelection::All, .strings = {"img"}}},
         "--SS"},
        {"containing one of the texts",
         {{.kind = Kind::Containing, .bulk = BulkSelection::All, .strings = {"_3", "EAC"}}},
         "SS--"},
        {"having free text", {bulk(BulkSelection::WithFreeText)}, "-S--"},
        {"inverted after a choice",
         {{.kind = Kind::StartingWith, .bulk = BulkSelection::All, .strings = {"IMG"}},
          bulk(BulkSelection::Invert)},
         "SS--"},
        {"none after all", {bulk(BulkSelection::All), bulk(BulkSelection::None)}, "----"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PictureSession session({"beach.jpg", "DSC_3.jpg", "IMG_1.jpg", "img_2.jpg"});
        // Marks set beforehand show that they are dropped first: if they stayed, the "img" case
        // would end as SSSS instead of --SS.
        session.setMarks("SS--");
        session.setFreeText(1, "Harbour");
        applySelectionChoices(session.selection, c.choices, false);
        EXPECT_EQ(session.marks(), c.marks);
        // The session also has stored marks, and these must agree with the ones shown after the
        // choices are applied.
        EXPECT_EQ(session.storedMarks(), session.marks());
    }
}

} // namespace
} // namespace tessaro

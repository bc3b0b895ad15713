/*
 * Builds the record layout for a settings record from one list of shared fields, so that two
 * record types with different offsets keep the same fields, types and capacities. The caller
 * supplies the record size, the offsets of the shared fields and the fields that only its own
 * record has.
 */
#pragma once

#include "core/io/recordlayout.h"
#include "core/startup/sharedusersettings.h"

namespace tessaro {

// Where the shared user settings lie in a record; the two records differ only in offsets.
struct SharedSettingsOffsets {
    // All offsets are plain ints, so two swapped values in a positional initializer still compile
    // and silently move fields in the file. Keep the order here and in the initializers the same.
    int selectionStrings, selectionChecked, selectionStartsWith, showThumbnail, showMessage,
        lastDicFolder, lastSessionFolder, findIgnoresCase, guideForNewSessions, staticDicMaximum,
        maximumHits, language, activeDicAction, version;
};

// The fields of the shared part, for a record type derived from SharedUserSettings.
template <typename Rec>
RecordLayout<Rec> sharedSettingsLayout(int size, const SharedSettingsOffsets& o,
                                       const std::vector<typename RecordLayout<Rec>::Field>& more) {
    using L = RecordLayout<Rec>;
    using S = SharedUserSettings;
    // The members are inherited from SharedUserSettings, and their member pointers convert to
    // pointers into Rec. A new shared field needs an entry here and an offset in
    // SharedSettingsOffsets.
    std::vector<typename L::Field> fields{
        {o.selectionStrings, typename L::Texts{&Rec::selectionStrings, S::kSelectionStrings,
                                               S::kSelectionStringCapacity}},
        {o.selectionChecked, typename L::Flags{&Rec::selectionChecked, S::kSelectionStrings}},
        {o.selectionStartsWith, &Rec::selectionStartsWith},
        {o.showThumbnail, &Rec::showThumbnail},
        {o.showMessage, typename L::Flags{&Rec::showMessage, S::kMessages}},
        {o.lastDicFolder, typename L::Text{&Rec::lastDicFolder, S::kFolderCapacity}},
        {o.lastSessionFolder, typename L::Text{&Rec::lastSessionFolder, S::kFolderCapacity}},
        {o.findIgnoresCase, &Rec::findIgnoresCase},
        {o.guideForNewSessions, &Rec::guideForNewSessions},
        {o.staticDicMaximum, &Rec::staticDicMaximum},
        {o.maximumHits, &Rec::maximumHits},
        {o.language, &Rec::language},
        {o.activeDicAction, &Rec::activeDicAction},
        {o.version, typename L::Text{&Rec::version, S::kVersionCapacity}},
    };
    fields.insert(fields.end(), more.begin(), more.end());
    return L(size, fields);
}

} // namespace tessaro

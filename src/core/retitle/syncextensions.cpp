#include "core/retitle/syncextensions.h"

#include "core/shell/language.h"

#include "core/io/fieldtext.h"
#include "core/io/recordlayout.h"
#include "core/startup/picturetypes.h"
#include "core/text/textcase.h"
#include "core/text/texttrim.h"

#include <algorithm>

namespace tessaro {
namespace {

using Layout = RecordLayout<SyncExtRec>;

const Layout& layout() {
    // The text takes bytes 0 to 10, one more than its capacity of ten, and the flag takes byte 11,
    // the last of the 12. Changing an offset would make existing files read wrongly.
    static const Layout table(
        SyncExtRec::kSize,
        {
            {0, Layout::Text{&SyncExtRec::SEExtension, SyncExtRec::kExtensionCapacity}},
            {11, &SyncExtRec::SEActive},
        });
    return table;
}

// Files of these types are pictures, videos or voice files in their own right. A raw file
// travels with its JPEG or HEIC picture of its own accord.
bool isReservedExtension(const QString& extension) {
    const QString dotted = QLatin1Char('.') + extension;
    return pictureExtensions().contains(dotted) || dotted == QLatin1String(".wav");
}

// The file is not trusted: an entry naming no extension, or one that could reach into another
// folder, is never used; nor one of a picture type (a list written before that type was
// listed as pictures), whose files are rows or companions of their own.
bool isUsableExtension(const QString& extension) {
    return !extension.isEmpty() &&
           std::none_of(extension.cbegin(), extension.cend(), IsIllegalNameChar) &&
           !isReservedExtension(extension);
}

} // namespace

QByteArray SyncExtRec::encode() const {
    return layout().encode(*this);
}

SyncExtRec SyncExtRec::decode(QByteArrayView bytes) {
    return layout().decode(bytes);
}

QString ExtensionRefusalText(ExtensionRefusal refusal) {
    switch (refusal) {
    case ExtensionRefusal::NotAllowed:
        return text(984, "Extensions supported by Tessaro are not allowed including the voice file "
                         "extensions .wav and .mov.\r\nNo empty extension is permitted. The "
                         "extension can not exceed the length of 10 characters.");
    case ExtensionRefusal::AlreadyDefined:
        return text(985, "Extension already defined in list!");
    case ExtensionRefusal::None:
        break;
    }
    return {};
}

IllegalCharGuardResult GuardExtensionField(QStringView text, int caret) {
    IllegalCharGuardResult result = IllegalCharGuard(text, caret);
    // Lowered after the guard has run, so the caret and the removed flag are the guard's own.
    result.text = lowerCase(result.text);
    return result;
}

QStringList RunSyncExtensions(bool voiceFilesInSync, const QStringList& listed) {
    QStringList extensions;
    if (voiceFilesInSync)
        extensions = {QStringLiteral("wav"), QStringLiteral("mov")};
    return extensions + listed;
}

QString NormalizeExtension(QStringView typed) {
    // For example ".XMP  " becomes ".XMP", then "XMP", then "xmp"; a text of only dots and blanks
    // becomes empty, which Add refuses.
    return lowerCase(StripLeadingDots(TrimTrailingSpaces(typed)));
}

void SyncExtensions::setActive(int index, bool active) {
    // The index must be that of an existing entry; it is not checked here.
    editableEntries()[index].SEActive = active;
}

bool SyncExtensions::holds(const QString& extension) const {
    return std::any_of(entries().cbegin(), entries().cend(), [&](const SyncExtRec& entry) {
        // Only the stored side is lowered, so the caller must pass lower case.
        return lowerCase(entry.SEExtension) == extension;
    });
}

ExtensionRefusal SyncExtensions::Add(QStringView typed) {
    const QString extension = NormalizeExtension(typed);
    // The length is taken after normalizing, so ".abcdefghij" fits: its dot is gone and ten bytes
    // remain.
    if (extension.isEmpty() || !fieldtext::fits(extension, SyncExtRec::kExtensionCapacity) ||
        isReservedExtension(extension))
        return ExtensionRefusal::NotAllowed;
    // Entries switched off count too, so an inactive extension is refused here and has to be
    // switched on with setActive.
    if (holds(extension))
        return ExtensionRefusal::AlreadyDefined;
    editableEntries().append({extension, true});
    return ExtensionRefusal::None;
}

QStringList SyncExtensions::suggestions() const {
    static const QStringList common{QStringLiteral("xmp"), QStringLiteral("thm"),
                                    QStringLiteral("aae"), QStringLiteral("pp3"),
                                    QStringLiteral("dop")};
    QStringList open;
    for (const QString& extension : common) {
        if (!holds(extension))
            open.append(extension);
    }
    return open;
}

bool SyncExtensions::AddToSyncExt(QStringList& extensions) {
    // After a failed read the caller's list is unchanged.
    if (!read())
        return false;
    for (const SyncExtRec& entry : entries()) {
        // The file may hold capitals or unusable names, so each entry is checked and lowered here
        // rather than taken as Add would have left it.
        if (entry.SEActive && isUsableExtension(entry.SEExtension))
            extensions.append(lowerCase(entry.SEExtension));
    }
    return true;
}

} // namespace tessaro

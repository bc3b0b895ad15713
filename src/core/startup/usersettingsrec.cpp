#include "core/startup/usersettingsrec.h"

#include "core/startup/overallsettingsrec.h"
#include "core/startup/sharedusersettingslayout.h"

namespace tessaro {
namespace {

using R = UserSettingsRec;

const RecordLayout<R>& layout() {
    static const auto table =
        sharedSettingsLayout<R>(R::kSize,
                                {.selectionStrings = 0,
                                 .selectionChecked = 620,
                                 .selectionStartsWith = 640,
                                 .showThumbnail = 641,
                                 .showMessage = 642,
                                 .lastDicFolder = 652,
                                 .lastSessionFolder = 908,
                                 .findIgnoresCase = 1164,
                                 .guideForNewSessions = 1165,
                                 .staticDicMaximum = 1168,
                                 .maximumHits = 1172,
                                 .language = 1180,
                                 .activeDicAction = 1184,
                                 .version = 1188},
                                {
                                    {1176, &R::totalRetitled},
                                    {1199, &R::promptNewFolderDescription},
                                    {1200, &R::dayNameInDateFolders},
                                    {1201, &R::abbreviateDayNameInDateFolders},
                                    {1202, &R::subjectOptional},
                                    {1203, &R::subjectWarning},
                                    {1204, &R::descriptionsFilterDigits},
                                    {1208, &R::storageDateLevels},
                                    {1212, &R::midnightShift},
                                    {1216, &R::subjectPosition},
                                    {1220, &R::descriptionMinimumCharacters},
                                    {1224, &R::systemLanguageAtCreation},
                                    {1228, &R::clipboardLineLength},
                                    {1232, &R::colourTheme},
                                    {1236, &R::maxDropDownEntries},
                                    {1264, &R::removeSourceFolder},
                                    {1265, &R::maximiseOnWideScreens},
                                    {1266, &R::showEditingHelp},
                                    {1267, &R::listThumbnails},
                                });
    return table;
}

} // namespace

UserSettingsRec UserSettingsRec::fromOverall(const OverallSettingsRec& overall, int localLanguage,
                                             int screenWidth) {
    UserSettingsRec rec;
    // The cast limits the assignment to the shared base part. The added fields keep their
    // defaults, such as storageDateLevels 0, so storage management starts as not set up.
    static_cast<SharedUserSettings&>(rec) = overall;
    rec.systemLanguageAtCreation = localLanguage == kLanguageDutch ? 1 : 0;
    // The limit is a width above 1.7 times 1024, about 1741: a screen 1920 wide gives 1.875 and
    // counts as wide, one 1680 wide gives 1.64 and does not.
    rec.maximiseOnWideScreens = wideScreen(screenWidth);
    return rec;
}

QByteArray UserSettingsRec::encode() const {
    return layout().encode(*this);
}

UserSettingsRec UserSettingsRec::decode(QByteArrayView bytes) {
    return layout().decode(bytes);
}

} // namespace tessaro

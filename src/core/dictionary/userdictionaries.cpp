#include "core/dictionary/userdictionaries.h"

#include "core/startup/datafiles.h"
#include "core/version.h"

namespace tessaro {

std::unique_ptr<Dictionaries>
LoadSessionDictionaries(const DataFiles& user, const WorkFiles& session, UserPrompts& prompts) {
    auto dictionaries = std::make_unique<Dictionaries>(user.loadedDic, user.contextDic,
                                                       QString::fromLatin1(kVersionText), prompts);
    dictionaries->LoadStaticDictionaries();
    dictionaries->OpenSession(session.activeDic, session.activeContextDic, session.dicMerged);
    return dictionaries;
}

} // namespace tessaro

/*
 * Finds the entries that complete a typed word. Vulmemo folds the word to a key and passes one
 * list and one last folded text through listMatches for both dictionaries, so the maximum and the
 * check for repeats carry over from the active to the static one.
 */
#include "core/dictionary/completionlookup.h"

#include "core/dictionary/worddictionary.h"
#include "core/text/textcase.h"
#include "core/text/textfold.h"

namespace tessaro {
namespace {

// Lists the matches of one dictionary after those already listed; lastLow is the folded text of
// the line listed last.
void listMatches(const WordDictionary& dictionary, const QString& key, int maximum,
                 CompletionList& list, QStringView& lastLow) {
    LetterCursor cursor;
    for (int entry = dictionary.GetPicEl(PicElStep::First, key, cursor);
         entry >= 0 && list.lines.size() < maximum;
         entry = dictionary.GetPicEl(PicElStep::Next, key, cursor)) {
        const DicTitleRec& rec = dictionary.entries()[entry];
        // Ending at the first entry without the key relies on the cursor giving all matches in one
        // stretch.
        if (rec.DicTitleLow.left(key.size()) != key)
            return;
        if (rec.DicTitleLow == lastLow)
            continue;
        list.lines.append({rec.DicTitle.toString(), dictionary.number()});
        lastLow = rec.DicTitleLow;
    }
}

} // namespace

QString CompletionKey(QStringView word) {
    return FoldEdgeChar(DicLow(word), TextEdge::First);
}

CompletionList Vulmemo(QStringView word, const WordDictionary& active,
                       const WordDictionary& staticDic, int maximum) {
    CompletionList list;
    if (word.isEmpty())
        return list;
    const QString key = CompletionKey(word);
    QStringView lastLow;
    listMatches(active, key, maximum, list, lastLow);
    listMatches(staticDic, key, maximum, list, lastLow);
    // Only the first line counts: for the key "tree", a first line "Tree" makes the list complete
    // even if longer words follow.
    list.complete = list.lines.isEmpty() || lowerCase(list.lines.front().text) == key;
    return list;
}

} // namespace tessaro

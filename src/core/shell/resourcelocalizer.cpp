/*
 * Serves translated texts from one hash, keyed by block offset plus position. The first lookup
 * reads the tables listed in kBlocks into it; later ones only search. Position 0 of a block is its
 * language's name, and GetLanguages() relies on this to tell which blocks exist.
 */
#include "core/shell/resourcelocalizer.h"

#include "core/shell/texttable.h"

#include <QDebug>
#include <QFile>
#include <QHash>

namespace tessaro {

namespace {

constexpr int kFirstBlock = texttable::kBlockSize;
constexpr qsizetype kMaxTextLength = 255;

struct Block {
    int offset;
    const char* resource;
};

// Every translation block and the table it is read from, in identifier order.
constexpr Block kBlocks[] = {
    {1000, ":/i18n/nl.tsv"},
};

// Identifier (block offset + position) -> text of all blocks.
QHash<int, QString> loadBlocks() {
    QHash<int, QString> texts;
    for (const Block& block : kBlocks) {
        QFile file(QString::fromLatin1(block.resource));
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning() << "text table" << file.fileName() << "is missing";
            continue;
        }
        const QHash<int, QString> table = texttable::parse(QString::fromUtf8(file.readAll()));
        for (auto it = table.cbegin(); it != table.cend(); ++it)
            texts.insert(block.offset + it.key(), it.value());
    }
    return texts;
}

const QHash<int, QString>& texts() {
    // Initialized once, even with several threads; a table that failed to open is not tried again
    // in this run.
    static const QHash<int, QString> loaded = loadBlocks();
    return loaded;
}

} // namespace

void TResourceLocalizer::GetLanguages(QList<LanguageEntry>& list) {
    list.clear();
    for (int offset = kFirstBlock;; offset += texttable::kBlockSize) {
        const QString name = GetString(offset, 0);
        // The first block without a name ends the search, so a gap in the offsets would hide the
        // blocks after it.
        if (name.isEmpty())
            return;
        list.append({name, offset});
    }
}

QString TResourceLocalizer::GetString(int offset, int position) {
    // Keeps a lookup within its block: a position of kBlockSize would reach the next block's
    // language name.
    if (position < 0 || position >= texttable::kBlockSize)
        return {};
    return texts().value(offset + position).left(kMaxTextLength);
}

void TResourceLocalizer::GetStrings(QStringList& list, int offset, const QList<int>& positions) {
    list.clear();
    for (const int position : positions) {
        const QString text = GetString(offset, position);
        // Absent texts are dropped, so indexes in the list need not match those in positions.
        if (!text.isEmpty())
            list.append(text);
    }
}

} // namespace tessaro

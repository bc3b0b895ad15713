#include "support/manualpage.h"

#include <QFile>
#include <QRegularExpression>

namespace tessaro::test {
namespace {

// The characters troff's escapes stand for; font changes disappear.
QString resolved(QString text) {
    static const QRegularExpression font(QStringLiteral(R"(\\f[BIRP])"));
    text.remove(font);
    const std::pair<const char*, const char*> escapes[] = {
        {R"(\-)", "-"},        {R"(\(aq)", "'"}, {R"(\(lq)", "\u201c"},
        {R"(\(rq)", "\u201d"}, {R"(\&)", ""},    {R"(\e)", "\\"}};
    for (const auto& [escape, character] : escapes)
        text.replace(QString::fromUtf8(escape), QString::fromUtf8(character));
    return text;
}

// The words of a request line after its name, double quotes grouping words.
QStringList requestWords(const QString& line) {
    static const QRegularExpression word(QStringLiteral(R"re("([^"]*)"|(\S+))re"));
    QStringList words;
    auto matches = word.globalMatch(line.section(u' ', 1));
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        words << resolved(match.hasCaptured(1) ? match.captured(1) : match.captured(2));
    }
    return words;
}

bool isRequest(const QString& line, const char* name) {
    const QString request = u'.' + QString::fromLatin1(name);
    return line == request || line.startsWith(request + u' ');
}

// A line of running text: plain, or a font request whose words run together.
QString textOf(const QString& line) {
    if (!line.startsWith(u'.'))
        return resolved(line);
    return requestWords(line).join(isRequest(line, "B") || isRequest(line, "I") ? u" " : u"");
}

} // namespace

QMap<QString, QList<ManualEntry>> manualSubsections(const QString& path, const QString& section) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    QMap<QString, QList<ManualEntry>> subsections;
    bool inSection = false;
    QString subsection;
    bool inEntry = false;
    for (qsizetype at = 0; at < lines.size(); ++at) {
        const QString& line = lines.at(at);
        if (isRequest(line, "SH")) {
            inSection = requestWords(line).join(u' ') == section;
            inEntry = false;
        } else if (!inSection) {
            continue;
        } else if (isRequest(line, "SS")) {
            subsection = requestWords(line).join(u' ');
            inEntry = false;
        } else if (isRequest(line, "TP") && at + 1 < lines.size()) {
            const QStringList tag = requestWords(lines.at(++at));
            subsections[subsection].append(
                {.tag = tag.value(0), .detail = tag.mid(1).join(u' ').trimmed(), .text = {}});
            inEntry = true;
        } else if (isRequest(line, "PP")) {
            inEntry = false;
        } else if (inEntry) {
            QString& text = subsections[subsection].last().text;
            text = (text + u' ' + textOf(line)).trimmed();
        }
    }
    return subsections;
}

} // namespace tessaro::test

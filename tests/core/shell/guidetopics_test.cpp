/*
 * Tests the fixed-size topic records, the loading of the built guide and the parser of the text
 * source. The source supplies the expected topics, which are compared one by one with what
 * GuideTopics loads from the built folder, so a guide that is out of step with its source fails.
 * The damage cases work on a temporary copy and show that loading is all or nothing: one bad byte
 * or missing page leaves no topics at all.
 */
#include "core/shell/guidetopics.h"
#include "guidetopicsource.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace tessaro;

namespace {

const QString kBuiltGuide = QStringLiteral(TESSARO_GUIDE_FOLDER);

GuideTopicSource topicSource() {
    QString error;
    const auto source =
        GuideTopicSource::parse(QString::fromUtf8(test::readBytes(TESSARO_GUIDE_SOURCE)), error);
    // ASSERT_TRUE cannot be used in a function that returns a value. A failed parse is therefore
    // recorded here and an empty source returned, which the caller's check on the number of topics
    // then catches.
    EXPECT_TRUE(source) << error.toStdString();
    return source.value_or(GuideTopicSource{});
}

// A copy of the built guide folder that a test may damage.
struct GuideCopy {
    QTemporaryDir dir;

    GuideCopy() {
        for (const QString& name : QDir(kBuiltGuide).entryList(QDir::Files))
            QFile::copy(QDir(kBuiltGuide).filePath(name), path(name));
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    QString topicFile() const { return path(QStringLiteral("NLTopics.dat")); }
};

} // namespace

// A record has 112 bytes: the title at 0 with a length byte and room for 51, the jump topic at 52
// as four bytes with the lowest first, the placement at 56 with a length byte and one character,
// and the caption at 58 with a length byte and room for 53. So 52 + 4 + 2 + 54 = 112.
TEST(GuideTopicRec, KeepsItsFieldsAtTheirOffsets) {
    const GuideTopicRec rec{.title = QStringLiteral("Numbering"),
                            .jumpTopic = 14,
                            .placement = QStringLiteral("4"),
                            .caption = QStringLiteral("11. Numbering")};
    const QByteArray bytes = rec.encode();
    ASSERT_EQ(bytes.size(), 112);
    EXPECT_EQ(bytes.mid(0, 10), QByteArray("\x09Numbering"));
    EXPECT_EQ(bytes.mid(52, 4), QByteArray("\x0e\0\0\0", 4));
    EXPECT_EQ(bytes.mid(56, 2), QByteArray("\x01\x34"));
    // The literal is split because a hex escape takes in every hex digit after it; joined up, the
    // digits of 11 would become part of the length byte. The length 0x0d is 13, the size of the
    // caption.
    EXPECT_EQ(bytes.mid(58, 14), QByteArray("\x0d"
                                            "11. Numbering"));
    EXPECT_TRUE(GuideTopicRec::wellFormed(bytes));

    // A record written by hand, its texts in Windows-1252, reads back.
    QByteArray made(112, '\0');
    made.replace(0, 5,
                 QByteArray("\x04"
                            "D\xe9j\xe0"));
    // Four bytes of 0xff read back as -1, so the jump topic is a signed 32-bit number.
    made.replace(52, 4, QByteArray("\xff\xff\xff\xff"));
    made.replace(56, 2,
                 QByteArray("\x01"
                            "F"));
    made.replace(58, 3,
                 QByteArray("\x02"
                            "ab"));
    const GuideTopicRec read = GuideTopicRec::decode(made);
    EXPECT_EQ(read.title, QStringLiteral("Déjà"));
    EXPECT_EQ(read.jumpTopic, -1);
    EXPECT_EQ(read.placement, QStringLiteral("F"));
    EXPECT_EQ(read.caption, QStringLiteral("ab"));
}

// Each field is tried at its largest length and one above it: 51 and 52, 1 and 2, 53 and 54. The
// rest of the record stays zero, so only the length under test can make it malformed.
TEST(GuideTopicRec, FindsLengthBytesBeyondTheirFields) {
    const struct {
        int offset;
        char length;
        bool wellFormed;
    } cases[] = {
        {0, 51, true},  {0, 52, false}, {56, 1, true},
        {56, 2, false}, {58, 53, true}, {58, 54, false},
    };
    for (const auto& c : cases) {
        QByteArray bytes(112, '\0');
        bytes[c.offset] = c.length;
        EXPECT_EQ(GuideTopicRec::wellFormed(bytes), c.wellFormed)
            << c.offset << " " << int(c.length);
    }
    // A record one byte short is refused, although its length bytes are all zero and fit.
    EXPECT_FALSE(GuideTopicRec::wellFormed(QByteArray(111, '\0')));
}

TEST(GuideTopics, ReadsBackEveryTopicOfBothLanguagesAsMade) {
    const GuideTopicSource source = topicSource();
    const struct {
        const char* code;
        // The expected lists are references into source, so source has to outlive this table.
        const QList<GuideTopicRec>& expected;
    } languages[] = {{"EN", source.english}, {"NL", source.dutch}};
    const QString knownPlaces = QStringLiteral("123456F");
    for (const auto& language : languages) {
        GuideTopics topics;
        ASSERT_TRUE(topics.load(kBuiltGuide, QLatin1String(language.code))) << language.code;
        ASSERT_EQ(topics.count(), GuideTopics::kTopicCount);
        ASSERT_EQ(language.expected.size(), GuideTopics::kTopicCount);
        // Topics and pages are numbered from 1 and the expected list from 0, hence n - 1 below.
        for (int n = 1; n <= topics.count(); ++n) {
            const GuideTopicRec& topic = topics.topic(n);
            EXPECT_EQ(topic, language.expected[n - 1]) << language.code << n;
            EXPECT_FALSE(topic.title.isEmpty()) << language.code << n;
            EXPECT_TRUE(topic.caption.startsWith(QString::number(n) + QLatin1Char('.')))
                << topic.caption.toStdString();
            EXPECT_TRUE(knownPlaces.contains(topic.placement)) << language.code << n;
            EXPECT_LE(topic.jumpTopic, GuideTopics::kTopicCount);
            const QString page = topics.page(n);
            EXPECT_TRUE(page.contains(QStringLiteral("<body>")) &&
                        page.contains(QStringLiteral("</html>")))
                << topics.pagePath(n).toStdString();
        }
    }
    // The two languages share the jump topics and the places.
    for (int i = 0; i < GuideTopics::kTopicCount; ++i) {
        EXPECT_EQ(source.english[i].jumpTopic, source.dutch[i].jumpTopic) << i + 1;
        EXPECT_EQ(source.english[i].placement, source.dutch[i].placement) << i + 1;
    }
}

TEST(GuideTopics, DamagedOrMissingDataMakesTheGuideIncomplete) {
    const qint64 size = qint64(GuideTopics::kTopicCount) * GuideTopicRec::kSize;
    // Returns a function that overwrites one byte of the topic file. The position and value are
    // captured by copy, because the function runs long after patchByte has returned.
    const auto patchByte = [](int at, char value) {
        return [at, value](GuideCopy& guide) {
            QByteArray bytes = test::readBytes(guide.topicFile());
            bytes[at] = value;
            test::writeBytes(guide.topicFile(), bytes);
        };
    };
    const auto resize = [](qint64 to) {
        return [to](GuideCopy& guide) {
            QFile::resize(guide.topicFile(), to);
        };
    };
    // Patched positions are the record index times 112 plus the offset of the field. For example,
    // 7 * 112 + 56 = 840 is the placement length of the eighth topic, and 15 * 112 + 58 = 1738 the
    // caption length of the sixteenth. The values 52, 2 and 200 are each above what their field
    // can hold.
    const struct {
        const char* damage;
        std::function<void(GuideCopy&)> apply;
    } cases[] = {
        {"truncated inside the last record", resize(size - 1)},
        {"a partial record after the last", resize(size + 40)},
        {"one topic short", resize(size - GuideTopicRec::kSize)},
        {"empty", resize(0)},
        {"title length byte too large", patchByte(4 * GuideTopicRec::kSize, 52)},
        {"placement length byte too large", patchByte(7 * GuideTopicRec::kSize + 56, 2)},
        {"caption length byte too large", patchByte(15 * GuideTopicRec::kSize + 58, char(200))},
        {"jump to a topic that does not exist", patchByte(2 * GuideTopicRec::kSize + 52, 17)},
        {"topic file missing",
         [](GuideCopy& g) {
             QFile::remove(g.topicFile());
         }},
        {"topic file is a folder",
         [](GuideCopy& g) {
             QFile::remove(g.topicFile());
             // A folder under the same name still exists as a path but cannot be read as a file,
             // so testing for existence alone would not be enough.
             QDir().mkdir(g.topicFile());
         }},
        {"a page missing",
         [](GuideCopy& g) {
             QFile::remove(g.path(QStringLiteral("NLGuide7.html")));
         }},
        {"the last page is a folder",
         [](GuideCopy& g) {
             QFile::remove(g.path(QStringLiteral("NLGuide16.html")));
             QDir().mkdir(g.path(QStringLiteral("NLGuide16.html")));
         }},
    };
    for (const auto& c : cases) {
        GuideCopy guide;
        GuideTopics topics;
        // The copy has to load before the damage, otherwise a later failure would prove nothing.
        // The same object is then loaded again, so a failed load must also drop the topics it held
        // before.
        ASSERT_TRUE(topics.load(guide.dir.path(), QStringLiteral("NL"))) << "before: " << c.damage;
        c.apply(guide);
        EXPECT_FALSE(topics.load(guide.dir.path(), QStringLiteral("NL"))) << c.damage;
        EXPECT_FALSE(topics.complete()) << c.damage;
        EXPECT_EQ(topics.count(), 0) << c.damage;
        // The other language is untouched by the damage.
        EXPECT_TRUE(GuideTopics().load(guide.dir.path(), QStringLiteral("EN"))) << c.damage;
    }
    // An empty folder name must fail and not be taken as the current directory, which is what an
    // empty path means to QDir.
    EXPECT_FALSE(GuideTopics().load(QString(), QStringLiteral("EN")));
}

TEST(GuideTopicSource, RefusesLinesItCannotMakeATopicOf) {
    // Seven fields separated by tabs: the topic number comes first and the placement third,
    // followed by the English title and caption and then the Dutch title and caption.
    const QString good = QStringLiteral("1\t0\t1\tWelcome\t1. Welcome\tWelkom\t1. Welkom");
    const QString tooLong(52, u'x');
    // Each bad line is the good one with a single change. The search text for the placement
    // includes the W of Welcome, and the one for the title includes the tab after Welkom, so
    // neither can hit another field. The long title has 52 characters, one more than fits.
    const struct {
        const char* what;
        QString text;
        bool parses;
    } cases[] = {
        {"a topic with comments and blank lines", "# comment\n\n" + good + "\n", true},
        {"a field missing", QStringLiteral("1\t0\t1\tWelcome\t1. Welcome\tWelkom"), false},
        {"a number that is no number", QString(good).replace(0, 1, u'x'), false},
        {"topics out of order", good + "\n" + QString(good).replace(0, 1, u'3'), false},
        {"a placement code of two letters",
         QString(good).replace(QStringLiteral("\t1\tW"), QStringLiteral("\t12\tW")), false},
        {"a title longer than its field",
         QString(good).replace(QStringLiteral("Welkom\t"), tooLong + QLatin1Char(0x09)), false},
    };
    for (const auto& c : cases) {
        QString error;
        const auto source = GuideTopicSource::parse(c.text, error);
        EXPECT_EQ(source.has_value(), c.parses) << c.what;
        // The error text is filled exactly when parsing fails.
        EXPECT_EQ(error.isEmpty(), c.parses) << c.what;
    }
    QString error;
    const auto one = GuideTopicSource::parse(good, error);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->dutch.value(0).caption, QStringLiteral("1. Welkom"));
    EXPECT_EQ(one->english.value(0).placement, QStringLiteral("1"));
}

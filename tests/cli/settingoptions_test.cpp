#include "cli/settingoptions.h"
#include "core/titles/elementsettings.h"
#include "support/qstringprinter.h"

#include <QJsonArray>
#include <gtest/gtest.h>

#include <functional>

namespace tessaro {
namespace {

RunSettings defaults() {
    RunSettings settings;
    settings.session = SessionSettingsRec::defaults(false, false);
    return settings;
}

ExifElRec chosenTag(int number, const QString& name, const QString& description) {
    ExifElRec tag;
    tag.ElTagnbr = number;
    tag.ElSelected = ExifElRec::kSelected;
    tag.ElTag = name;
    tag.ElUserTag = description;
    return tag;
}

TEST(SettingOptions, EachValueSetsWhatTheStage3ControlsSet) {
    using Change = std::function<void(RunSettings&)>;
    const struct {
        QList<SettingChoice> choices;
        Change expected;
    } cases[] = {
        {{{"prefix", "Trip"}, {"suffix", "x y"}},
         [](RunSettings& s) {
             s.session.usePrefix = s.session.useSuffix = true;
             s.session.prefix = "Trip";
             s.session.suffix = "x y";
         }},
        {{{"counter", "007:4"}},
         [](RunSettings& s) {
             s.session.useCounter = true;
             s.counterStart = "7";
             s.session.digitsIndex = 3;
         }},
        {{{"number-from-title", "right"}},
         [](RunSettings& s) {
             s.session.extractNumber = true;
             s.session.inspectDirection = int(InspectDirection::RightToLeft);
         }},
        {{{"date", "dd-mm-yy"}, {"date-from", "2024-03-15"}},
         [](RunSettings& s) {
             s.session.useDate = true;
             s.session.dateFormat = 10;
             s.session.dateSource = int(DateTimeSource::Picked);
             s.session.pickedDate = PickedDateValue(QDate(2024, 3, 15));
         }},
        {{{"time", "hh.mm am"}, {"time-from", "file"}},
         [](RunSettings& s) {
             s.session.useTime = true;
             s.session.timeFormat = 7;
             s.session.timeSource = int(DateTimeSource::File);
         }},
        {{{"time-from", "14:30:05"}},
         [](RunSettings& s) {
             s.session.timeSource = int(DateTimeSource::Picked);
             s.session.pickedTime = PickedTimeValue(QTime(14, 30, 5));
         }},
        {{{"day-name", ""}},
         [](RunSettings& s) {
             s.session.addDayName = true;
         }},
        {{{"day-name", "left,short"}},
         [](RunSettings& s) {
             s.session.addDayName = s.session.abbreviateDayName = true;
             s.session.dayNamePlacement = int(DayNamePlacement::LeftOfDate);
         }},
        {{{"date-separator", "none"}, {"separator", "hyphen"}},
         [](RunSettings& s) {
             s.session.dateTimeSeparator = 3;
             s.session.elementsSeparator = 1;
         }},
        {{{"exif", "Model,Exposure time=Shutter"}},
         [](RunSettings& s) {
             s.session.useExifTags = true;
             s.exifTagsGiven = true;
             s.exifTags = {chosenTag(0x0110, "Model", "Model"),
                           chosenTag(0x829a, "Exposure time", "Shutter")};
         }},
        {{{"order", "ednfsp"}},
         [](RunSettings& s) {
             s.session.elementOrder = "EDNFSP";
         }},
        {{{"order", "free-text,date-time,number,prefix,exif,suffix"}},
         [](RunSettings& s) {
             s.session.elementOrder = "FDNPES";
         }},
        {{{"force-unique", ""}, {"no-voice-sync", ""}, {"storage", ""}},
         [](RunSettings& s) {
             s.session.forceUnique = true;
             s.session.voiceFilesInSync = false;
             s.session.usePSM = true;
         }},
        {{{"sync", ".XMP,thm"}},
         [](RunSettings& s) {
             s.syncExtensions = {"xmp", "thm"};
         }},
        // Switching off comes last, whatever the order given.
        {{{"no-element", "date"}, {"date", "yymmdd"}, {"time", "hhmm"}},
         [](RunSettings& s) {
             s.session.useTime = true;
             s.session.dateFormat = 6;
             s.session.timeFormat = 2;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choices.constFirst().name.toStdString());
        RunSettings applied = defaults();
        EXPECT_EQ(ApplySettingChoices(applied, c.choices), "");
        RunSettings expected = defaults();
        c.expected(expected);
        EXPECT_EQ(applied, expected);
    }
}

TEST(SettingOptions, NoElementSwitchesEachElementOff) {
    RunSettings on = defaults();
    on.session.usePrefix = on.session.useSuffix = on.session.useCounter = on.session.useDate =
        on.session.useTime = on.session.addDayName = on.session.useExifTags = true;
    RunSettings off = on;
    ASSERT_EQ(ApplySettingChoices(off, {{"no-element", "prefix"},
                                        {"no-element", "suffix"},
                                        {"no-element", "number"},
                                        {"no-element", "date-time"},
                                        {"no-element", "day-name"},
                                        {"no-element", "exif"}}),
              "");
    EXPECT_EQ(off.session, defaults().session);
}

TEST(SettingOptions, AWrongValueNamesTheValuesAllowed) {
    const struct {
        SettingChoice choice;
        QString error;
    } cases[] = {
        {{"date", "YYYYMMDD"},
         "Wrong value 'YYYYMMDD' for --date: use one of yyyymmdd, ddmmyyyy, mmddyyyy, "
         "yyyy-mm-dd, dd-mm-yyyy, mm-dd-yyyy, yymmdd, ddmmyy, mmddyy, yy-mm-dd, dd-mm-yy, "
         "mm-dd-yy."},
        {{"time", "hh:mm"},
         "Wrong value 'hh:mm' for --time: use one of hhmmss, hhmmss am, hhmm, hhmm am, "
         "hh.mm.ss, hh.mm.ss am, hh.mm, hh.mm am."},
        {{"separator", "dash"},
         "Wrong value 'dash' for --separator: use one of space, hyphen, underscore, none."},
        {{"date-separator", ""},
         "Wrong value '' for --date-separator: use one of space, hyphen, underscore, none."},
        {{"date-from", "2024-02-30"},
         "Wrong value '2024-02-30' for --date-from: use exif, file or YYYY-MM-DD."},
        {{"time-from", "25:00:00"},
         "Wrong value '25:00:00' for --time-from: use exif, file or HH:MM:SS."},
        {{"counter", "1:10"},
         "Wrong value '1:10' for --counter: use START[:DIGITS], START a whole number up to "
         "2147483647, DIGITS 1 to 9."},
        {{"counter", "-1"},
         "Wrong value '-1' for --counter: use START[:DIGITS], START a whole number up to "
         "2147483647, DIGITS 1 to 9."},
        {{"counter", "2147483648"},
         "Wrong value '2147483648' for --counter: use START[:DIGITS], START a whole number up to "
         "2147483647, DIGITS 1 to 9."},
        {{"number-from-title", "up:3"},
         "Wrong value 'up:3' for --number-from-title: use left|right[:DIGITS], DIGITS 1 to 9."},
        {{"number-from-title", "left:0"},
         "Wrong value 'left:0' for --number-from-title: use left|right[:DIGITS], DIGITS 1 to 9."},
        {{"day-name", "short,long"},
         "Wrong value 'short,long' for --day-name: use [short|long][,left|right], or nothing "
         "for long,right."},
        {{"prefix", "a/b"},
         "Wrong value 'a/b' for --prefix: use a text without / \\ : * ? \" < > |."},
        {{"suffix", QString(31, u'x')},
         "Wrong value '" + QString(31, u'x') + "' for --suffix: use a text of at most 30 bytes."},
        {{"order", "PDNFS"},
         "Wrong value 'PDNFS' for --order: use the six letters PDNFES in any order, or the six "
         "names prefix,date-time,number,free-text,exif,suffix joined by commas."},
        {{"order", "PPNFES"},
         "Wrong value 'PPNFES' for --order: use the six letters PDNFES in any order, or the six "
         "names prefix,date-time,number,free-text,exif,suffix joined by commas."},
        {{"exif", "Model=a:b"},
         "Wrong value 'Model=a:b' for --exif: use a DESCRIPTION of at most 200 bytes without / "
         "\\ : * ? \" < > |."},
        {{"exif", "Model,Model=M"}, "Wrong value 'Model=M' for --exif: use each tag once."},
        {{"sync", "jpg"},
         "Wrong value 'jpg' for --sync: use extensions of side files, each once, of at most 10 "
         "bytes, no picture, video or voice file type."},
        {{"sync", "xmp,XMP"},
         "Wrong value 'XMP' for --sync: use extensions of side files, each once, of at most 10 "
         "bytes, no picture, video or voice file type."},
        {{"no-element", "free-text"},
         "Wrong value 'free-text' for --no-element: use one of prefix, suffix, number, date, "
         "time, date-time, day-name, exif."},
    };
    for (const auto& c : cases) {
        RunSettings settings = defaults();
        EXPECT_EQ(ApplySettingChoices(settings, {c.choice}), c.error);
    }
    RunSettings settings = defaults();
    const QString unknownTag = ApplySettingChoices(settings, {{"exif", "Lens"}});
    EXPECT_TRUE(unknownTag.startsWith("Wrong value 'Lens' for --exif: use TAG[=DESCRIPTION][,...], "
                                      "TAG one of Image description, Make, Model,"))
        << unknownTag.toStdString();
}

// What --json names as the settings of a run, given back as options, builds the same settings.
TEST(SettingOptions, TheDescribedSettingsAreTheOptionsThatMakeThem) {
    RunSettings original = defaults();
    ASSERT_EQ(ApplySettingChoices(original, {{"prefix", "Rome"},
                                             {"suffix", "end"},
                                             {"counter", "12:5"},
                                             {"date", "yyyy-mm-dd"},
                                             {"date-from", "2023-12-31"},
                                             {"time", "hhmmss am"},
                                             {"time-from", "23:59:58"},
                                             {"day-name", "short,left"},
                                             {"date-separator", "underscore"},
                                             {"separator", "none"},
                                             {"exif", "FNumber=F,Model"},
                                             {"order", "SEFNDP"},
                                             {"force-unique", ""},
                                             {"no-voice-sync", ""},
                                             {"sync", "xmp"},
                                             {"storage", ""}}),
              "");
    const QJsonObject described = DescribeSettings(original);
    QList<SettingChoice> choices;
    for (auto it = described.begin(); it != described.end(); ++it) {
        if (it.value().isString())
            choices.append({it.key(), it.value().toString()});
        else if (it.value().isBool() && it.value().toBool())
            choices.append({it.key(), {}});
        else if (it.value().isArray())
            choices.append({it.key(), it.value().toVariant().toStringList().join(',')});
    }
    RunSettings rebuilt = defaults();
    EXPECT_EQ(ApplySettingChoices(rebuilt, choices), "");
    EXPECT_EQ(rebuilt, original);
    EXPECT_EQ(described["exif"].toString(), "FNumber=F,Model=Model");
    EXPECT_EQ(described["counter"].toString(), "12:5");
    EXPECT_EQ(DescribeSettings(defaults())["prefix"], QJsonValue::Null);
}

} // namespace
} // namespace tessaro

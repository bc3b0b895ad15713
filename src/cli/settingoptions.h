#pragma once

#include "core/startup/sessionsettingsrec.h"
#include "core/titles/exiftags.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>

namespace tessaro {

// The settings a run from the command line titles with: the session's Stage 3 and final-stage
// settings, the counter start as "Start with:" holds it, and what this run alone takes.
struct RunSettings {
    SessionSettingsRec session;
    QString counterStart = QStringLiteral("1");
    std::optional<QStringList> syncExtensions; // the side-file extensions of this run (no dot)
    ExifTagList exifTags;                      // the selected tags in title order
    bool exifTagsGiven = false;                // by --exif, instead of the user's tag list

    bool operator==(const RunSettings&) const = default;
};

// One option that changes a setting: its name without dashes, its value as the help shows it
// (empty for a switch), the values it takes, how it changes the settings and how the settings
// name it back. Adding an option is one line in the table.
struct SettingOption {
    const char* name;
    const char* valueName;
    // Returns why the value cannot be used, naming the values that can; empty when it is used.
    QString (*apply)(RunSettings& settings, const QString& value);
    // The setting as the option's value would give it (null for off); nothing when another
    // option names it.
    std::optional<QJsonValue> (*describe)(const RunSettings& settings);
    // The fixed values the option takes, for shell completion; empty when they are free.
    QStringList (*values)();
};

// Every setting option, in the order they are applied: switches that turn an element off come
// after those that turn it on.
std::span<const SettingOption> SettingOptions();
const SettingOption* FindSettingOption(const QString& name);

// A setting option as the command line gave it.
struct SettingChoice {
    QString name;
    QString value;

    bool operator==(const SettingChoice&) const = default;
};

// Applies the choices in the table's order; the error of the first that cannot be used, else
// empty.
QString ApplySettingChoices(RunSettings& settings, const QList<SettingChoice>& choices);

// The settings of a run by the names of the options: what --json prints as "settings".
QJsonObject DescribeSettings(const RunSettings& settings);

} // namespace tessaro

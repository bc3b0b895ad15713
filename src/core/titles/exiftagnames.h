#pragma once

#include "core/titles/exifreader.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tessaro {

// The program's name of a tag in a section; an unknown tag is "$" and its number as four
// lower-case hexadecimal digits ("$a500"). Tags whose name starts with "$" are never offered.
QString ExifTagName(ExifSection section, int number);

bool IsUnnamedExifTag(const QString& name);

// Every named tag in table order, and the number of the tag a name stands for (names are
// unique across the sections); nothing for a name the table does not hold.
QStringList ExifTagNames();
std::optional<int> ExifTagNumber(const QString& name);

} // namespace tessaro

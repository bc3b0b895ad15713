#pragma once

#include "core/titles/exifreader.h"

#include <QString>

namespace tessaro {

// The program's name of a tag in a section; an unknown tag is "$" and its number as four
// lower-case hexadecimal digits ("$a500"). Tags whose name starts with "$" are never offered.
QString ExifTagName(ExifSection section, int number);

bool IsUnnamedExifTag(const QString& name);

} // namespace tessaro

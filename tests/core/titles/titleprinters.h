/*
 * Gives GoogleTest a PrintTo for two record types; it finds them by argument-dependent lookup, so
 * they must stay in the records' namespace, and inline lets several test sources include them.
 */
#pragma once

#include "core/titles/exifelrec.h"
#include "core/titles/titlecomposer.h"

#include <ostream>

// Lets test failures show titles and tag records readably.
namespace tessaro {

inline void PrintTo(const RMakeTitle& title, std::ostream* os) {
    *os << '"' << title.RMTitle.toStdString() << "\" warning " << title.RMWarning;
}

inline void PrintTo(const ExifElRec& tag, std::ostream* os) {
    *os << tag.ElTagnbr << " \"" << tag.ElTag.toStdString() << "\" sel \""
        << tag.ElSelected.toStdString() << "\" desc \"" << tag.ElUserTag.toStdString()
        << "\" value \"" << tag.ElValue.toStdString() << '"';
}

} // namespace tessaro

#pragma once

#include <QString>

// The fixed texts of the hands-on guide, in the language of this run.
namespace tessaro::guidetexts {

QString caption();
QString previous();
QString skip();
QString next();
QString chooseTopicHint();
QString incomplete();
// The guide button's hint, which the Help menu item's caption follows.
QString buttonHint(bool guideShown);

} // namespace tessaro::guidetexts

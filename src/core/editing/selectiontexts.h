#pragma once

#include <QString>

namespace tessaro {

// What the counters label under the selection controls shows.
struct CountersText {
    QString text;
    QString hint;
    bool error = false; // drawn in red
};

// The number of pictures and of selected pictures: "12/3".
CountersText countersText(int pictures, int selected);
// While erroneous titles are corrected: "1 error", "3 errors".
CountersText errorCountersText(int errors);

// The caption of the button that edits the free text of one picture: with the picture number
// (1-based) when a picture row is current, without it on none (number 0).
QString editOneCaption(int pictureNumber);

} // namespace tessaro

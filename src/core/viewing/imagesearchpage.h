#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

namespace tessaro {

// The picture an image search starts from, at the size it is shown on the page.
struct GLensRec {
    qint32 GLWidth = 0;
    qint32 GLHeight = 0;
    QString GLPicPath;
};

// The picture's size scaled to fit the screen (the smaller of the two ratios), rounded.
QSize displaySize(QSize picture, QSize screen);

// The page the browser shows: the hint to click right over the picture at its display size.
QByteArray imageSearchPage(const GLensRec& request, const QString& clickHint);

// Rewrites the page whole; false, with the reason in error, when it could not be written (the old
// page then stays).
bool writeImageSearchPage(const QString& pagePath, const GLensRec& request,
                          const QString& clickHint, QString& error);

// The browser's arguments that show the page in an application window of its own.
QStringList imageSearchArguments(const QString& pagePath);

} // namespace tessaro

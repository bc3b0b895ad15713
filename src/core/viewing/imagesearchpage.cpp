#include "core/viewing/imagesearchpage.h"

#include "core/io/durablefile.h"

#include <QUrl>

#include <algorithm>
#include <cmath>

namespace tessaro {

QSize displaySize(QSize picture, QSize screen) {
    // True when either side is zero or negative, so the divisions below never meet a zero. The
    // result is then an invalid QSize.
    if (picture.isEmpty())
        return {};
    // A 4000 x 3000 picture on a 1920 x 1080 screen has the ratios 0.36 and 0.48; 0.36 gives 1440
    // x 1080. The scale may exceed 1, so a small picture is enlarged.
    const double scale = std::min(double(screen.height()) / picture.height(),
                                  double(screen.width()) / picture.width());
    return QSize(int(std::lround(picture.width() * scale)),
                 int(std::lround(picture.height() * scale)));
}

QByteArray imageSearchPage(const GLensRec& request, const QString& clickHint) {
    // The encoded URL keeps characters such as "#" in a file name from being read as URL syntax.
    const QString source = QString::fromUtf8(QUrl::fromLocalFile(request.GLPicPath).toEncoded());
    // One arg call fills all places in a single pass. With chained calls, a "%2" inside the path
    // would be taken for a place to fill.
    const QString page =
        QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                       "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"
                       "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n"
                       "<head>\n"
                       "<meta content=\"text/html; charset=utf-8\" http-equiv=\"Content-Type\" />\n"
                       "<title>%1</title>\n"
                       "<style type=\"text/css\">\n"
                       ".auto-style1 {\n\tfont-family: Arial, Helvetica, "
                       "sans-serif;\n\ttext-align: center;\n}\n"
                       ".auto-style2 {\n\ttext-align: center;\n}\n"
                       "</style>\n"
                       "</head>\n"
                       "<body>\n"
                       "<div class=\"auto-style2\">\n"
                       "<p class=\"auto-style1\">%2</p>\n"
                       "<p><img alt=\"\" src=\"%3\" height=\"%4\" width=\"%5\" /></p>\n"
                       "</div>\n"
                       "</body>\n"
                       "</html>\n")
            .arg(request.GLPicPath.toHtmlEscaped(), clickHint.toHtmlEscaped(),
                 source.toHtmlEscaped(), QString::number(request.GLHeight),
                 QString::number(request.GLWidth));
    return page.toUtf8();
}

bool writeImageSearchPage(const QString& pagePath, const GLensRec& request,
                          const QString& clickHint, QString& error) {
    return writeFileDurably(pagePath, imageSearchPage(request, clickHint), error);
}

QStringList imageSearchArguments(const QString& pagePath) {
    return {QStringLiteral("--profile-directory=Default"),
            QStringLiteral("--app=") +
                QString::fromUtf8(QUrl::fromLocalFile(pagePath).toEncoded())};
}

} // namespace tessaro

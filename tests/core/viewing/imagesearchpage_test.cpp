#include "core/viewing/imagesearchpage.h"

#include "support/qstringprinter.h"
#include "support/testfiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tessaro {
namespace {

TEST(DisplaySize, FitsThePictureToTheScreen) {
    // The tighter side decides: 6000x4000 on 1920x1080 scales by 1080/4000, giving 1620x1080. An
    // empty picture gives an invalid default QSize, not 0x0.
    const std::tuple<QSize, QSize, QSize> cases[] = {
        {{6000, 4000}, {1920, 1080}, {1620, 1080}}, {{4000, 6000}, {1920, 1080}, {720, 1080}},
        {{300, 200}, {1920, 1080}, {1620, 1080}}, // small pictures grow
        {{1001, 1000}, {1000, 1000}, {1000, 999}},  {{0, 0}, {1920, 1080}, {}},
    };
    for (const auto& [picture, screen, shown] : cases)
        EXPECT_EQ(displaySize(picture, screen), shown);
}

TEST(ImageSearchPage, ShowsTheHintOverThePictureAtItsDisplaySize) {
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("GoogleLens.html"));
    const GLensRec request{1620, 1080, QStringLiteral("/photos/Zee & strand #1.jpg")};
    QString error;
    ASSERT_TRUE(writeImageSearchPage(page, request, QStringLiteral("Click right to start"), error))
        << error.toStdString();
    const QString text = QString::fromUtf8(test::readBytes(page));
    for (const char* part :
         {"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\"",
          "<html xmlns=\"http://www.w3.org/1999/xhtml\">",
          "<meta content=\"text/html; charset=utf-8\" http-equiv=\"Content-Type\" />",
          "<title>/photos/Zee &amp; strand #1.jpg</title>",
          ".auto-style1 {\n\tfont-family: Arial, Helvetica, sans-serif;\n\ttext-align: center;\n}",
          ".auto-style2 {\n\ttext-align: center;\n}",
          "<div class=\"auto-style2\">\n<p class=\"auto-style1\">Click right to start</p>",
          "<img alt=\"\" src=\"file:///photos/Zee%20&amp;%20strand%20%231.jpg\" height=\"1080\" "
          "width=\"1620\" />"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
    EXPECT_EQ(imageSearchArguments(page),
              QStringList({QStringLiteral("--profile-directory=Default"),
                           QStringLiteral("--app=file://") + page}));
}

} // namespace
} // namespace tessaro

#include "gui/editing/stage2column.h"
#include "gui/shell/mainmenu.h"
#include "gui/viewing/pictureview.h"
#include "gui/viewing/viewercontroller.h"
#include "support/phonefolder.h"
#include "support/qstringprinter.h"
#include "support/windowsession.h"
#include "viewerpictures.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace tessaro;

namespace {

// The folder of a phone and a camera made of real files, open in the main window at the size
// of the smallest screen.
class PhoneFolderWindowTest : public ::testing::Test, protected test::WindowSession {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(pictures));
        test::makePhoneFolder(pictures, dir.path());
        if (HasFatalFailure())
            return;
        openFolder();
    }
};

bool reddish(const QColor& colour) {
    return colour.red() > 180 && colour.green() < 90 && colour.blue() < 90;
}

TEST_F(PhoneFolderWindowTest, EveryRowIsListedAndItsPictureShownUpright) {
    QStringList listed;
    for (const PictureRow& row : startup.session().rows().list().rows())
        listed.append(row.currentName);
    EXPECT_EQ(listed,
              QStringList({"clip.mp4", "DSC_0004.NEF", "DSC_0005.JPG", "IMG_0001.HEIC",
                           "IMG_0002.HEIF", "IMG_0003.WEBP", "IMG_0008.HEIC", "MVI_0007.MOV"}));
    window.resize(1024, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.mainMenu->AlwaysThumbnail->trigger();
    const PictureView& thumbnail = *window.stage2->PicView;
    for (int row = 0; row < listed.size(); ++row) {
        controllers.stage1->setCurrentPictureRow(row);
        QTRY_VERIFY_WITH_TIMEOUT(
            controllers.viewers->shownName() == listed[row] && thumbnail.pictureShown(), 5000);
        // Landscape, red in the top-left quarter only: neither turned nor mirrored.
        const QImage& shown = thumbnail.picture();
        EXPECT_GT(shown.width(), shown.height()) << listed[row].toStdString();
        EXPECT_TRUE(reddish(test::colourAt(shown, 0.25, 0.25))) << listed[row].toStdString();
        for (const auto& [x, y] :
             {std::pair(0.75, 0.25), std::pair(0.25, 0.75), std::pair(0.75, 0.75)})
            EXPECT_FALSE(reddish(test::colourAt(shown, x, y))) << listed[row].toStdString();
    }
    EXPECT_TRUE(prompts.questions().isEmpty());
}

} // namespace

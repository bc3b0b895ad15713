#include "core/startup/viewingsettings.h"
#include "support/qstringprinter.h"
#include "support/testfiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tessaro;

namespace {

const QString kDefault = QLatin1String(ViewingSettings::kDefaultMapService);

class ViewingSettingsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // The file does not exist yet, so a test that writes nothing starts from the default.
    QString file = dir.filePath("Viewing.ini");
};

TEST_F(ViewingSettingsTest, TheMapServiceIsTheDefaultUntilAnotherIsStoredAndThenOutlivesTheRun) {
    EXPECT_EQ(ViewingSettings(file).mapService(), kDefault);
    ViewingSettings settings(file);
    ASSERT_TRUE(settings.setMapService(QStringLiteral(" https://maps.example.org ")));
    EXPECT_EQ(settings.mapService(), QStringLiteral("https://maps.example.org"));
    EXPECT_EQ(ViewingSettings(file).mapService(), QStringLiteral("https://maps.example.org"));
    ASSERT_TRUE(settings.setMapService(QStringLiteral("http://localhost:8080")));
    EXPECT_EQ(ViewingSettings(file).mapService(), QStringLiteral("http://localhost:8080"));
    // Signs the settings file gives a meaning of their own stay part of the address.
    const QString signs = QStringLiteral("https://maps.example.org/?q=52,4;z=8&l=%22x%22#a");
    ASSERT_TRUE(settings.setMapService(signs));
    EXPECT_EQ(ViewingSettings(file).mapService(), signs);
}

TEST_F(ViewingSettingsTest, OnlyWebAddressesWithAHostAreTaken) {
    ViewingSettings settings(file);
    ASSERT_TRUE(settings.setMapService(QStringLiteral("https://maps.example.org")));
    const char* refused[] = {
        "",
        "maps.example.org",
        "ftp://maps.example.org",
        "https://",
        "http:///maps",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "https://exa mple.org",
        "mailto:someone@example.org",
    };
    for (const char* address : refused) {
        EXPECT_FALSE(ViewingSettings::isMapService(QLatin1String(address))) << address;
        EXPECT_FALSE(settings.setMapService(QLatin1String(address))) << address;
        // A refused address must leave the one in use alone, and not fall back to the default.
        EXPECT_EQ(settings.mapService(), QStringLiteral("https://maps.example.org")) << address;
    }
    EXPECT_EQ(ViewingSettings(file).mapService(), QStringLiteral("https://maps.example.org"));
    // Scheme and host are accepted in capitals, and a closing slash does no harm.
    EXPECT_TRUE(ViewingSettings::isMapService(QStringLiteral("HTTPS://Maps.Example.org/")));
}

TEST_F(ViewingSettingsTest, AnUnusableStoredAddressReadsAsTheDefault) {
    // This file is readable and well formed, but setMapService would have refused its address.
    // Reading applies the same rule, so an edit by hand can not bring such an address in.
    test::writeBytes(file, "[Viewing]\nMapService=ftp://maps.example.org\n");
    EXPECT_EQ(ViewingSettings(file).mapService(), kDefault);
    test::writeBytes(file, "\x01\x02 not a settings file");
    EXPECT_EQ(ViewingSettings(file).mapService(), kDefault);
}

TEST_F(ViewingSettingsTest, AFileThatCannotBeWrittenKeepsTheServiceInUse) {
    test::writeBytes(dir.filePath("plain"), "a file where a folder would be");
    // The path runs through a plain file, so no folder can be made there and saving is bound to
    // fail.
    ViewingSettings settings(dir.filePath("plain/Viewing.ini"));
    EXPECT_FALSE(settings.setMapService(QStringLiteral("https://maps.example.org")));
    // The new address is given up when it can not be saved, so the service in use and the stored
    // one do not drift apart.
    EXPECT_EQ(settings.mapService(), kDefault);
}

} // namespace

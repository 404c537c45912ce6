/*
 * Checks that the report logo is loaded from the image path stored in the settings file, using the
 * test's own data folder.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "data/CobrantexIni.h"
#include "support/TestDataFolder.h"
#include "widgets/ImagemIni.h"

namespace {

class ImagemIniTest : public ::testing::Test {
protected:
    TestDataFolder folder_;
};

TEST_F(ImagemIniTest, ReportLogoLoadsWhenTheFileExistsAndIsEmptiedOtherwise) {
    const QString png = folder_.filePath(QStringLiteral("logo.png"));
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(png));
    ASSERT_TRUE(GravaIni(QStringLiteral("Hambiente"), QStringLiteral("LOGO"), png));
    QImage report;
    CarregaLogoRelatorio(report);
    EXPECT_EQ(report.size(), QSize(4, 3));
    // Pointing the setting at a missing file and reusing the same image shows that a failed load
    // empties an image already loaded, rather than leaving it as it was.
    ASSERT_TRUE(GravaIni(QStringLiteral("Hambiente"), QStringLiteral("LOGO"), png + QStringLiteral(".nao-existe")));
    CarregaLogoRelatorio(report);
    EXPECT_TRUE(report.isNull());
}

}  // namespace

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "data/CobrantexIni.h"
#include "data/DataFolder.h"
#include "support/TestApplication.h"
#include "widgets/ImagemIni.h"

namespace {

class ImagemIniTest : public ::testing::Test {
protected:
    void SetUp() override {
        ensureTestApplication();
        DataFolder::setCurrent(dir_.path());
    }
    QTemporaryDir dir_;
};

TEST_F(ImagemIniTest, ReportLogoLoadsWhenTheFileExistsAndIsEmptiedOtherwise) {
    const QString png = QDir(dir_.path()).filePath(QStringLiteral("logo.png"));
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(png));
    ASSERT_TRUE(GravaIni(QStringLiteral("Hambiente"), QStringLiteral("LOGO"), png));
    QImage report;
    CarregaLogoRelatorio(report);
    EXPECT_EQ(report.size(), QSize(4, 3));
    ASSERT_TRUE(GravaIni(QStringLiteral("Hambiente"), QStringLiteral("LOGO"), png + QStringLiteral(".nao-existe")));
    CarregaLogoRelatorio(report);
    EXPECT_TRUE(report.isNull());
}

}  // namespace

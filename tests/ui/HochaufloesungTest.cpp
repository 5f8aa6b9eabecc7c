// SPDX-License-Identifier: GPL-3.0-or-later
// On a screen scaled by 2 or 3 (QT_SCALE_FACTOR, as a teacher scales the window
// for a projector) the window keeps its layout in logical pixels and draws the
// pictures from their 400 x 400 or 600 x 600 sources, so that they stay crisp.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTest>

#include "Fensterplatz.h"
#include "TAnwendung.h"
#include "TForm1.h"

namespace {

int Skala() {
    return qEnvironmentVariableIntValue("QT_SCALE_FACTOR");
}

TEST(Hochaufloesung, PicturesComeFromTheHighResolutionSource) {
    TForm1 fenster;
    ZeigeMittig(fenster);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    const int skala = Skala();
    ASSERT_DOUBLE_EQ(fenster.devicePixelRatioF(), skala);
    for (const char* name : {"Image1", "Image2"}) {
        const QString quelle = QStringLiteral(":/bilder/%1@%2x.png").arg(QLatin1String(name)).arg(skala);
        auto* bild = fenster.findChild<QLabel*>(name);
        ASSERT_NE(bild, nullptr) << name;
        EXPECT_TRUE(bild->pixmap().isNull()) << name << " is read when it first shows";
        bild->show();
        const QPixmap pixmap = bild->pixmap();
        EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), skala) << name;
        EXPECT_EQ(pixmap.size(), QSize(200, 200) * skala) << name;
        EXPECT_EQ(pixmap.toImage().convertToFormat(QImage::Format_RGB32),
                  QImage(quelle).convertToFormat(QImage::Format_RGB32))
            << name << " is drawn from " << quelle.toStdString();
        EXPECT_EQ(bild->geometry(), QRect(248, 152, 200, 200)) << "the layout keeps its proportions";
    }
    EXPECT_EQ(fenster.findChild<QWidget*>("bNeu")->geometry(), QRect(120, 8, 89, 89));
    EXPECT_EQ(fenster.grab().size(), fenster.size() * skala);
}

}  // namespace

// CTest runs this once for each scale, which it sets in QT_SCALE_FACTOR.
int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (Skala() < 2) qputenv("QT_SCALE_FACTOR", "2");
    ::testing::InitGoogleTest(&argc, argv);
    TAnwendung anwendung(argc, argv);
    return RUN_ALL_TESTS();
}

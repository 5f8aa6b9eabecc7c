// SPDX-License-Identifier: GPL-3.0-or-later
// On a screen of device pixel ratio 2 the window keeps its layout in logical
// pixels and draws the pictures from their 400 x 400 sources.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTest>

#include "Fensterplatz.h"
#include "TAnwendung.h"
#include "TForm1.h"

namespace {

// Opens the window at a scale of 2, shows each picture and compares its pixels with the 400 x 400
// source, then checks that sizes in logical pixels are unchanged. The scale is set in main for the
// whole process, so these checks need a program of their own.
TEST(Hochaufloesung, PicturesComeFromTheHighResolutionSource) {
    TForm1 fenster;
    ZeigeMittig(fenster);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    ASSERT_DOUBLE_EQ(fenster.devicePixelRatioF(), 2.0);
    const struct {
        const char* name;
        const char* quelle;
    } bilder[] = {{"Image1", ":/bilder/Image1@2x.png"}, {"Image2", ":/bilder/Image2@2x.png"}};
    for (const auto& b : bilder) {
        auto* bild = fenster.findChild<QLabel*>(b.name);
        ASSERT_NE(bild, nullptr) << b.name;
        EXPECT_TRUE(bild->pixmap().isNull()) << b.name << " is read when it first shows";
        bild->show();
        const QPixmap pixmap = bild->pixmap();
        EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), 2.0) << b.name;
        EXPECT_EQ(pixmap.size(), QSize(400, 400)) << b.name;
        // Both sides get the same format first, because images of different formats do not compare
        // as equal.
        EXPECT_EQ(pixmap.toImage().convertToFormat(QImage::Format_RGB32),
                  QImage(QString::fromLatin1(b.quelle)).convertToFormat(QImage::Format_RGB32))
            << b.name << " is drawn from its 400 x 400 source";
        EXPECT_EQ(bild->geometry(), QRect(248, 152, 200, 200))
            << "the layout keeps its proportions";
    }
    EXPECT_EQ(fenster.findChild<QWidget*>("bNeu")->geometry(), QRect(120, 8, 89, 89));
    // grab() counts device pixels, size() logical ones.
    EXPECT_EQ(fenster.grab().size(), fenster.size() * 2);
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Both variables must be set before the application object is made, since Qt reads them while
    // it starts.
    qputenv("QT_SCALE_FACTOR", "2");
    ::testing::InitGoogleTest(&argc, argv);
    TAnwendung anwendung(argc, argv);
    return RUN_ALL_TESTS();
}

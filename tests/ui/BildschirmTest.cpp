// SPDX-License-Identifier: GPL-3.0-or-later
// On screens smaller than the window, as a laptop's of 1366 x 768 scaled by 1.5
// and a screen of 1920 x 1080 scaled by 2.5 give, in a process of its own with
// two such screens: the window stays within the screen, its client area
// scrolls, the status bar stands on the screen, and no scroll bar covers a
// control.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "Fensterplatz.h"
#include "TAnwendung.h"
#include "TForm1.h"

namespace {

TEST(Bildschirm, TheWindowStaysWithinASmallScreenAndItsClientAreaScrolls) {
    for (QScreen* bildschirm : QApplication::screens()) {
        const QRect frei = bildschirm->availableGeometry();
        TForm1 fenster;
        fenster.setScreen(bildschirm);
        fenster.move(frei.topLeft());
        fenster.winId();  // the frame is known once the native window is
        ASSERT_LT(frei.height(), fenster.frameGeometry().height())
            << "a screen lower than the window";
        ZeigeMittig(fenster);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
        const std::string wo = bildschirm->name().toStdString();
        EXPECT_TRUE(frei.contains(fenster.frameGeometry())) << wo;
        auto* leiste = fenster.findChild<QWidget*>("StatusBar");
        EXPECT_TRUE(frei.contains(QRect(leiste->mapToGlobal(QPoint(0, 0)), leiste->size())))
            << wo << ": the status bar on the screen";
        auto* rollbereich = fenster.findChild<QScrollArea*>("Rollbereich");
        EXPECT_TRUE(rollbereich->verticalScrollBar()->isVisible())
            << wo << ": the client area scrolls";
        EXPECT_FALSE(rollbereich->horizontalScrollBar()->isVisible())
            << wo << ": the window is wide enough for the scroll bar beside the controls";
        auto* aufgabe = fenster.findChild<QWidget*>("GroupBox1");
        const QRect kasten(aufgabe->mapTo(rollbereich->viewport(), QPoint(0, 0)), aufgabe->size());
        EXPECT_LE(kasten.right(), rollbereich->viewport()->width())
            << wo << ": the problem box whole across";
    }
}

}  // namespace

// Two screens, each scaled: the first 1366 x 768 at 1.5, the second 1920 x 1080 at 2.5.
int main(int argc, char* argv[]) {
    QTemporaryDir ordner;
    QFile beschreibung(ordner.filePath(QStringLiteral("bildschirme.json")));
    if (!beschreibung.open(QIODevice::WriteOnly)) {
        return 1;
    }
    beschreibung.write(R"({"windowFrameMargins": true, "screens": [
        {"name": "1366x768 at 1.5", "x": 0, "y": 0, "width": 1366, "height": 768,
         "logicalDpi": 144, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "1920x1080 at 2.5", "x": 1366, "y": 0, "width": 1920, "height": 1080,
         "logicalDpi": 240, "logicalBaseDpi": 96, "dpr": 1}]})");
    beschreibung.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + beschreibung.fileName().toLocal8Bit());
    ::testing::InitGoogleTest(&argc, argv);
    TAnwendung anwendung(argc, argv);
    return RUN_ALL_TESTS();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The window tests run on the offscreen platform unless another is set, so that
// they need no display.
#include <gtest/gtest.h>

#include "Programm.h"
#include "TAnwendung.h"

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ::testing::InitGoogleTest(&argc, argv);
    TAnwendung anwendung(argc, argv);
    RichteAnwendungEin();
    return RUN_ALL_TESTS();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// A failure that escapes a handler is shown in an error box, and the program
// goes on. The failure unwinds through the toolkit's frames, which skip their
// cleanup; under the sanitizers this test runs with full stacks, so that exactly
// those leaks can be told apart (see tests/sanitizer/lsan.supp).
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <stdexcept>

#include "FensterFixture.h"

namespace {

TEST_F(FensterTest, AFailureInAHandlerIsShownAndTheProgramGoesOn) {
    auto* neu = t->finde<QPushButton>("bNeu");
    const struct {
        std::function<void()> wirf;
        const char* meldung;
    } faelle[] = {
        {[] { throw std::runtime_error("Testfehler im Handler"); }, "Testfehler im Handler"},
        {[] { throw 42; }, "Unbekannter Fehler"},  // not derived from std::exception
    };
    for (const auto& fall : faelle) {
        const auto verbindung = QObject::connect(neu, &QPushButton::clicked, fall.wirf);
        QString titel, text;
        QMessageBox::Icon symbol = QMessageBox::NoIcon;
        // The box is modal: a timer reads and closes it as soon as it shows.
        QTimer wache;
        QObject::connect(&wache, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                titel = box->windowTitle();
                text = box->text();
                symbol = box->icon();
                box->accept();
            }
        });
        wache.start(10);
        // The box of the case before took the focus; give it back to Neu.
        fenster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
        neu->setFocus();
        taste(Qt::Key_Space);
        wache.stop();
        QObject::disconnect(verbindung);
        EXPECT_EQ(titel, "Sprechgestalt") << "the error box showed for " << fall.meldung;
        EXPECT_EQ(text, fall.meldung);
        EXPECT_EQ(symbol, QMessageBox::Critical);
        stelle(raAdd, 12, 5);
        EXPECT_EQ(ansicht().lTerm, "12 + 5") << "the next event is handled";
        EXPECT_TRUE(fenster->isVisible());
    }
}

}  // namespace

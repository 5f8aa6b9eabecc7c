// SPDX-License-Identifier: GPL-3.0-or-later
// Each handler of the window together with the repaint it causes, on the
// offscreen platform: the time from the pupil's action to the new frame.
//
//   QT_QPA_PLATFORM=offscreen build/bench/handler_bench --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <memory>

#include "Fensterplatz.h"
#include "TAnwendung.h"
#include "TForm1.h"
#include "TListBox.h"

namespace {

// Times the window's handlers, each followed by Zeichne, so that a sample holds the handler's work
// and the repaint it leaves pending. main builds the application, the paint counter and the form,
// and sets the two pointers of this namespace before the benchmarks run, since they all go through
// them. They also share the one form: ticks, mode and answer left by one benchmark are what the
// next one finds.
TForm1* fenster = nullptr;

// Counts the widgets painted, to show that each iteration paints its frame.
class Malzaehler : public QObject {
  public:
    long gemalt = 0;

  protected:
    // Sits on the application object, so it sees the paint events of all widgets; returning false
    // lets each event go on to its receiver.
    bool eventFilter(QObject*, QEvent* ereignis) override {
        gemalt += ereignis->type() == QEvent::Paint;
        return false;
    }
};
Malzaehler* zaehler = nullptr;

// kAvgIterations divides by the iterations: 3000 paints in 1000 iterations show as 3. Pausing the
// timer does not pause this count, so untimed repaints are in it too.
void ZaehleGemalte(benchmark::State& state, long vorher) {
    state.counters["paints"] = benchmark::Counter(static_cast<double>(zaehler->gemalt - vorher),
                                                  benchmark::Counter::kAvgIterations);
}

// findChild matches both type and object name and gives null otherwise, so a control renamed in
// the form must be renamed here.
template <typename T = QWidget>
T* Control(const char* name) {
    return fenster->findChild<T*>(QString::fromLatin1(name));
}

// A handler, raised by its menu command as the pupil raises it.
void Befehl(const char* name) {
    Control<QAction>(name)->trigger();
}

// Paints what the handler left dirty, as the event loop does before the next event.
void Zeichne() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void Modus(bool term) {
    Befehl(term ? "mTW" : "mWT");
    Zeichne();
}

// The ticks are not put back, so benchmarks that run later draw their problems with them.
void NurDivision() {
    Control<QCheckBox>("cbAdd")->setChecked(false);
    Control<QCheckBox>("cbDiv")->setChecked(true);
}

void NeuDivision(benchmark::State& state) {
    NurDivision();
    Modus(state.range(0) == 0);
    const long vorher = zaehler->gemalt;
    for (auto _ : state) {
        Befehl("Neu1");
        Zeichne();
    }
    Modus(true);
    ZaehleGemalte(state, vorher);
}
BENCHMARK(NeuDivision)->ArgName("wordmode")->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

void Pick(benchmark::State& state) {
    Befehl("Neu1");
    auto* liste = Control<TListBox>("lbAuswahl");
    int picks = 0;
    const long vorher = zaehler->gemalt;
    for (auto _ : state) {
        if (++picks % 8 == 0) {  // keep the answer about one line long
            state.PauseTiming();
            Befehl("Prfe1");  // which opens Wiederhole
            Befehl("Wiederhole1");
            Zeichne();
            state.ResumeTiming();
        }
        liste->setCurrentRow(picks % liste->count());
        emit liste->pick();
        Zeichne();
    }
    ZaehleGemalte(state, vorher);
}
BENCHMARK(Pick)->Unit(benchmark::kMicrosecond);

void Pruefe(benchmark::State& state) {  // Wiederhole in between, untimed
    Befehl("Neu1");
    const long vorher = zaehler->gemalt;
    for (auto _ : state) {
        Befehl("Prfe1");
        Zeichne();
        state.PauseTiming();
        Befehl("Wiederhole1");
        Zeichne();
        state.ResumeTiming();
    }
    ZaehleGemalte(state, vorher);
}
BENCHMARK(Pruefe)->Unit(benchmark::kMicrosecond);

void Wiederhole(benchmark::State& state) {
    Befehl("Neu1");
    Befehl("Prfe1");
    const long vorher = zaehler->gemalt;
    for (auto _ : state) {
        Befehl("Wiederhole1");
        Zeichne();
    }
    ZaehleGemalte(state, vorher);
}
BENCHMARK(Wiederhole)->Unit(benchmark::kMicrosecond);

void ModusWechsel(benchmark::State& state) {
    Befehl("Neu1");
    bool term = false;
    const long vorher = zaehler->gemalt;
    for (auto _ : state) {
        Modus(term);
        term = !term;
    }
    Modus(true);
    ZaehleGemalte(state, vorher);
}
BENCHMARK(ModusWechsel)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char* argv[]) {
    // Must come before the application is built, because Qt picks its platform there; a value set
    // by the caller wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    benchmark::Initialize(&argc, argv);
    TAnwendung anwendung(argc, argv);
    Malzaehler malzaehler;
    zaehler = &malzaehler;
    anwendung.installEventFilter(&malzaehler);
    // Declared last, so the form is destroyed first, while application and counter still exist.
    auto form = std::make_unique<TForm1>();
    fenster = form.get();
    ZeigeMittig(*fenster);
    Zeichne();  // the first frame
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

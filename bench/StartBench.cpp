// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the real program against a bare Qt window with the same controls,
// on a real X server (Xvfb, started here): each is spawned, its top-level
// window watched until it is mapped and then until its pixels are no longer one
// colour (the first painted frame), and then killed. The two alternate, and the
// benchmark prints the medians of both times, their ratio and the peak memory.
//
//   build/bench/start_bench [runs]      (default 25 runs of each)
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Uhr = std::chrono::steady_clock;

[[noreturn]] void Abbruch(const std::string& meldung) {
    std::fprintf(stderr, "start_bench: %s\n", meldung.c_str());
    std::exit(1);
}

// An X server of our own, so that nothing else draws or takes the time.
class Xvfb {
  public:
    Xvfb() {
        int rohr[2];
        if (pipe(rohr) != 0) {
            Abbruch("no pipe");
        }
        pid_ = fork();
        if (pid_ == 0) {
            close(rohr[0]);
            const std::string fd = std::to_string(rohr[1]);
            freopen("/dev/null", "w", stderr);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24",
                   "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(rohr[1]);
        char nummer[16] = {};
        const ssize_t gelesen = read(rohr[0], nummer, sizeof nummer - 1);
        close(rohr[0]);
        if (gelesen <= 0) {
            Abbruch("Xvfb did not start (package xvfb)");
        }
        anzeige_ = ":" + std::string(nummer, std::strcspn(nummer, "\n"));
    }
    ~Xvfb() {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;
    const std::string& anzeige() const { return anzeige_; }

  private:
    pid_t pid_ = 0;
    std::string anzeige_;
};

struct Lauf {
    double bisAbgebildet;  // milliseconds from the spawn to the window's map
    double bisGemalt;      // milliseconds from the spawn to its first painted frame
    double mebibyte;       // peak resident memory
};

class Beobachter {
  public:
    explicit Beobachter(const std::string& anzeige)
        : verbindung_(xcb_connect(anzeige.c_str(), nullptr)) {
        if (xcb_connection_has_error(verbindung_) != 0) {
            Abbruch("cannot connect to " + anzeige);
        }
        wurzel_ = xcb_setup_roots_iterator(xcb_get_setup(verbindung_)).data->root;
        const std::uint32_t maske = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(verbindung_, wurzel_, XCB_CW_EVENT_MASK, &maske);
        xcb_flush(verbindung_);
    }
    ~Beobachter() { xcb_disconnect(verbindung_); }
    Beobachter(const Beobachter&) = delete;
    Beobachter& operator=(const Beobachter&) = delete;

    Lauf Starte(const std::string& programm, const std::string& anzeige) {
        const auto anfang = Uhr::now();
        const pid_t kind = fork();
        if (kind == 0) {
            setenv("DISPLAY", anzeige.c_str(), 1);
            setenv("QT_QPA_PLATFORM", "xcb", 1);
            // No session bus: the same for both, and no bus started on demand.
            setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
            freopen("/dev/null", "w", stderr);
            execl(programm.c_str(), programm.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        const xcb_window_t fenster = WarteAufAbbildung(kind);
        const double abgebildet = Millisekunden(anfang);
        WarteAufBild(fenster, kind);
        const double gemalt = Millisekunden(anfang);
        kill(kind, SIGKILL);
        int status = 0;
        rusage verbrauch{};
        wait4(kind, &status, 0, &verbrauch);
        return {abgebildet, gemalt, verbrauch.ru_maxrss / 1024.0};
    }

  private:
    static double Millisekunden(Uhr::time_point anfang) {
        return std::chrono::duration<double, std::milli>(Uhr::now() - anfang).count();
    }

    static void LebtNoch(pid_t kind) {
        if (waitpid(kind, nullptr, WNOHANG) != 0) {
            Abbruch("the program ended before its first frame");
        }
    }

    // The first top-level window that is mapped: with no window manager, the
    // program's own window, mapped straight onto the root.
    xcb_window_t WarteAufAbbildung(pid_t kind) {
        for (;;) {
            std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> ereignis(
                xcb_poll_for_event(verbindung_), &std::free);
            if (!ereignis) {
                if (xcb_connection_has_error(verbindung_) != 0) {
                    Abbruch("lost the X server");
                }
                LebtNoch(kind);
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                continue;
            }
            if ((ereignis->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto* abbildung = reinterpret_cast<xcb_map_notify_event_t*>(ereignis.get());
                if (abbildung->event == wurzel_ && abbildung->override_redirect == 0) {
                    return abbildung->window;
                }
            }
        }
    }

    // Reads the window's pixels every half millisecond until they differ.
    void WarteAufBild(xcb_window_t fenster, pid_t kind) {
        const auto geometrie = std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)>(
            xcb_get_geometry_reply(verbindung_, xcb_get_geometry(verbindung_, fenster), nullptr),
            &std::free);
        if (!geometrie) {
            Abbruch("the window went away");
        }
        for (;;) {
            const auto bild = std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)>(
                xcb_get_image_reply(
                    verbindung_,
                    xcb_get_image(verbindung_, XCB_IMAGE_FORMAT_Z_PIXMAP, fenster, 0, 0,
                                  geometrie->width, geometrie->height, 0x00ffffff),
                    nullptr),
                &std::free);
            if (!bild) {
                Abbruch("the window went away");
            }
            const auto* punkte =
                reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(bild.get()));
            const int anzahl = xcb_get_image_data_length(bild.get()) / 4;
            if (std::any_of(punkte, punkte + anzahl,
                            [&](std::uint32_t p) { return p != punkte[0]; })) {
                return;
            }
            LebtNoch(kind);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }

    xcb_connection_t* verbindung_;
    xcb_window_t wurzel_ = 0;
};

double Median(std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    const std::size_t mitte = werte.size() / 2;
    return werte.size() % 2 != 0 ? werte[mitte] : (werte[mitte - 1] + werte[mitte]) / 2;
}

struct Reihe {
    std::vector<double> abgebildet, gemalt, speicher;
    void Neu(const Lauf& lauf) {
        abgebildet.push_back(lauf.bisAbgebildet);
        gemalt.push_back(lauf.bisGemalt);
        speicher.push_back(lauf.mebibyte);
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    const int laeufe = argc > 1 ? std::atoi(argv[1]) : 25;
    const auto ordner = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::string programm = SPRECHGESTALT_PROGRAMM;
    const std::string blank = ordner / "bare_window";
    const Xvfb server;
    Beobachter beobachter(server.anzeige());
    beobachter.Starte(programm, server.anzeige());  // warm the file cache for both
    beobachter.Starte(blank, server.anzeige());
    Reihe p, b;
    for (int lauf = 0; lauf < laeufe; ++lauf) {
        p.Neu(beobachter.Starte(programm, server.anzeige()));
        b.Neu(beobachter.Starte(blank, server.anzeige()));
    }
    std::printf("runs of each               %d, under Xvfb\n", laeufe);
    std::printf("program: map, first paint  %.1f ms, %.1f ms median, peak %.1f MiB\n",
                Median(p.abgebildet), Median(p.gemalt), Median(p.speicher));
    std::printf("bare:    map, first paint  %.1f ms, %.1f ms median, peak %.1f MiB\n",
                Median(b.abgebildet), Median(b.gemalt), Median(b.speicher));
    std::printf("ratio to the map           %.3f\n", Median(p.abgebildet) / Median(b.abgebildet));
    std::printf("ratio to the first paint   %.3f (goal <= 1.05)\n",
                Median(p.gemalt) / Median(b.gemalt));
    std::printf("memory above bare          %.1f MiB (goal <= 2)\n",
                Median(p.speicher) - Median(b.speicher));
    return 0;
}

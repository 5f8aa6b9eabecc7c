// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the real program against a bare Qt window with the same controls:
// starts each to its first painted frame and back, alternating, and prints the
// median wall time, their ratio and the peak memory of each.
//
//   build/bench/start_bench [runs]      (default 25 runs of each)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Lauf {
    double millisekunden;
    double mebibyte;  // peak resident memory
};

Lauf Starte(const std::string& programm) {
    const auto anfang = std::chrono::steady_clock::now();
    const pid_t kind = fork();
    if (kind == 0) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        freopen("/dev/null", "w", stderr);  // the toolkit's notes about the platform
        execl(programm.c_str(), programm.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage verbrauch{};
    wait4(kind, &status, 0, &verbrauch);
    const std::chrono::duration<double, std::milli> dauer =
        std::chrono::steady_clock::now() - anfang;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not end cleanly\n", programm.c_str());
        std::exit(1);
    }
    return {dauer.count(), verbrauch.ru_maxrss / 1024.0};
}

double Median(std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    const std::size_t mitte = werte.size() / 2;
    return werte.size() % 2 != 0 ? werte[mitte] : (werte[mitte - 1] + werte[mitte]) / 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    const int laeufe = argc > 1 ? std::atoi(argv[1]) : 25;
    const auto ordner = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::string programm = ordner / "startprobe_programm";
    const std::string blank = ordner / "startprobe_blank";
    Starte(programm);  // warm the file cache for both
    Starte(blank);
    std::vector<double> zeitP, zeitB, speicherP, speicherB;
    for (int lauf = 0; lauf < laeufe; ++lauf) {
        const Lauf p = Starte(programm);
        const Lauf b = Starte(blank);
        zeitP.push_back(p.millisekunden);
        speicherP.push_back(p.mebibyte);
        zeitB.push_back(b.millisekunden);
        speicherB.push_back(b.mebibyte);
    }
    const double mp = Median(zeitP), mb = Median(zeitB);
    const double sp = Median(speicherP), sb = Median(speicherB);
    std::printf("runs of each          %d\n", laeufe);
    std::printf("program to 1st frame  %.1f ms median, peak %.1f MiB\n", mp, sp);
    std::printf("bare window           %.1f ms median, peak %.1f MiB\n", mb, sb);
    std::printf("ratio                 %.3f (goal <= 1.15)\n", mp / mb);
    std::printf("memory above bare     %.1f MiB (goal <= 4)\n", sp - sb);
    return 0;
}

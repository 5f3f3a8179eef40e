// SPDX-FileCopyrightText: 2026 Tavirindo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts programs again and again and measures each start: the time from the moment
// just before the process is created to the moment it reports its first paint
// ("pintado <ns>" on its standard output, CLOCK_MONOTONIC), and its peak resident set
// size (from wait4). The programs take turns, so that whatever else the machine does
// weighs on all of them alike. One unmeasured start of each comes first.
//
//   bench_lanzador <starts> <name>=<program> [<name>=<program> ...]
//
// prints, per program, "MEDIDA <name>_arranque_ms <median>", "..._arranque_min_ms",
// "..._arranque_max_ms" and "MEDIDA <name>_rss_kib <median>".

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Programa
{
    std::string nombre;
    std::string ruta;
    std::vector<double> arranques; // ms; empty when the program reports no paint
    std::vector<double> rss; // KiB
};

long long ahora()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

bool correr(Programa &p, bool medir)
{
    int tubo[2];
    if (pipe(tubo) != 0)
        return false;
    const long long t0 = ahora();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(tubo[1], STDOUT_FILENO);
        close(tubo[0]);
        close(tubo[1]);
        execl(p.ruta.c_str(), p.ruta.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    close(tubo[1]);
    std::string salida;
    char buf[4096];
    for (ssize_t n; (n = read(tubo[0], buf, sizeof buf)) > 0;)
        salida.append(buf, size_t(n));
    close(tubo[0]);
    int estado = 0;
    rusage uso {};
    wait4(pid, &estado, 0, &uso);
    if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) {
        std::fprintf(stderr, "%s ended badly (status %d):\n%s\n", p.ruta.c_str(), estado, salida.c_str());
        return false;
    }
    if (!medir)
        return true;
    if (const size_t i = salida.find("pintado "); i != std::string::npos)
        p.arranques.push_back(double(std::atoll(salida.c_str() + i + 8) - t0) / 1e6);
    p.rss.push_back(double(uso.ru_maxrss));
    std::fputs(salida.c_str(), stderr);
    return true;
}

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <starts> <name>=<program>...\n", argv[0]);
        return 2;
    }
    const int veces = std::atoi(argv[1]);
    std::vector<Programa> programas;
    for (int i = 2; i < argc; ++i) {
        const char *igual = std::strchr(argv[i], '=');
        if (!igual)
            return 2;
        programas.push_back({std::string(argv[i], size_t(igual - argv[i])), igual + 1, {}, {}});
    }
    for (Programa &p : programas)
        if (!correr(p, false))
            return 1;
    for (int v = 0; v < veces; ++v)
        for (size_t j = 0; j < programas.size(); ++j) {
            Programa &p = programas[(j + size_t(v)) % programas.size()]; // who goes first changes
            if (!correr(p, true))
                return 1;
        }
    for (const Programa &p : programas) {
        if (!p.arranques.empty()) {
            std::printf("MEDIDA %s_arranque_ms %.2f\n", p.nombre.c_str(), mediana(p.arranques));
            std::printf("MEDIDA %s_arranque_min_ms %.2f\n", p.nombre.c_str(),
                        *std::min_element(p.arranques.begin(), p.arranques.end()));
            std::printf("MEDIDA %s_arranque_max_ms %.2f\n", p.nombre.c_str(),
                        *std::max_element(p.arranques.begin(), p.arranques.end()));
        }
        std::printf("MEDIDA %s_rss_kib %.0f\n", p.nombre.c_str(), mediana(p.rss));
    }
    return 0;
}

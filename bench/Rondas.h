#pragma once
// Interleaved rounds of two programs doing the same work, for a shared machine: each
// round runs both, in an order that alternates from round to round, so that a slow
// moment falls on both; the figures are the medians of the rounds and their spread
// (the distance from the first to the third quartile over the median).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace bench {

struct Mediana {
    double mediana = 0;     // seconds
    double dispersion = 0;  // interquartile range over the median
};

inline Mediana Resume(std::vector<double> tiempos) {
    std::sort(tiempos.begin(), tiempos.end());
    auto cuantil = [&](double q) { return tiempos[static_cast<size_t>(q * (tiempos.size() - 1) + 0.5)]; };
    Mediana m;
    m.mediana = cuantil(0.5);
    m.dispersion = m.mediana > 0 ? (cuantil(0.75) - cuantil(0.25)) / m.mediana : 0;
    return m;
}

// Seconds one call takes.
inline double Mide(const std::function<void()>& trabajo) {
    const auto t0 = std::chrono::steady_clock::now();
    trabajo();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

struct Comparacion {
    Mediana bare, capa;
    double razon = 0;  // median of the layer over median of the bare program
};

// `rondas` rounds of `bare` and `capa`, interleaved.
inline Comparacion Intercala(int rondas, const std::function<void()>& bare, const std::function<void()>& capa) {
    std::vector<double> tb, tc;
    for (int r = 0; r < rondas; ++r) {
        if (r % 2 == 0) {
            tb.push_back(Mide(bare));
            tc.push_back(Mide(capa));
        } else {
            tc.push_back(Mide(capa));
            tb.push_back(Mide(bare));
        }
    }
    Comparacion c;
    c.bare = Resume(tb);
    c.capa = Resume(tc);
    c.razon = c.bare.mediana > 0 ? c.capa.mediana / c.bare.mediana : 0;
    return c;
}

// The counters of a comparison, named so that the ratio comes last in the report
// (the counters print in name order).
inline void Publica(benchmark::State& estado, const Comparacion& c, double unidad, const char* nombreUnidad) {
    estado.counters[std::string("bare_") + nombreUnidad] = c.bare.mediana * unidad;
    estado.counters[std::string("capa_") + nombreUnidad] = c.capa.mediana * unidad;
    estado.counters["disp_bare"] = c.bare.dispersion;
    estado.counters["disp_capa"] = c.capa.dispersion;
    estado.counters["razon"] = c.razon;
}

}  // namespace bench

#pragma once
// The fetched rows of a recordset, held compactly: small cells, row after row, in
// blocks of cells, and the texts (UTF-8) and blobs in blocks of bytes, all owned
// by the table. Nothing points into SQLite's memory: a text is copied into the
// table while its statement stands on the row. Values become QVariant and
// QString only when they are read.
//
// The blocks are of one size and come from a small process-wide reserve: the
// blocks of a table that is destroyed are kept there (up to a bound) for the next
// fetch, which then writes into memory the system has already mapped instead of
// having every page of a large result mapped, zeroed and given back again.
#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVector>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <string_view>
#include <vector>

namespace utilvex::bd {

enum class TipoCelda : std::uint8_t { Nulo, Entero, Real, Texto, Blob };

// One value as SQLite gave it. `tipo` says which member holds it; a text or blob
// is `largo` bytes at the place `inicio` names in the table's byte blocks
// (`largo` is 0 in every other cell).
struct Celda {
    union {
        std::int64_t entero = 0;
        double real;
        std::uint64_t inicio;
    };
    std::uint32_t largo = 0;
    TipoCelda tipo = TipoCelda::Nulo;
};
static_assert(sizeof(Celda) == 16, "a cell is two words");

class TablaCeldas {
public:
    TablaCeldas() = default;
    explicit TablaCeldas(int columnas);
    // Moving leaves the source an empty table.
    TablaCeldas(TablaCeldas&& otra) noexcept;
    TablaCeldas& operator=(TablaCeldas&& otra) noexcept;

    // A table of rows built by hand, raw values as SQLite gives them: qlonglong
    // (also int and bool), double, QString, QByteArray or a null QVariant; any
    // other value is held as its text. A short row reads null past its end.
    static TablaCeldas DeVariantes(const QVector<QVector<QVariant>>& filas, int columnas);

    int Columnas() const { return columnas_; }
    int Filas() const { return filas_; }

    // The cells of a row (unchecked: 0 <= fila < Filas()); nullptr without columns.
    const Celda* Fila(int fila) const {
        if (columnas_ == 0) return nullptr;
        const auto f = static_cast<std::size_t>(fila);
        return bloquesCeldas_[f / filasPorBloque_].get() + (f % filasPorBloque_) * static_cast<std::size_t>(columnas_);
    }
    const Celda& En(int fila, int columna) const { return Fila(fila)[columna]; }
    // Calls f(index, cells) for every row in order.
    template <class F>
    void RecorreFilas(F&& f) const {
        int fila = 0;
        if (columnas_ == 0) {
            for (; fila < filas_; ++fila) f(fila, static_cast<const Celda*>(nullptr));
            return;
        }
        for (const auto& bloque : bloquesCeldas_) {
            const Celda* celdas = bloque.get();
            for (std::size_t k = 0; k < filasPorBloque_ && fila < filas_; ++k, ++fila)
                f(fila, celdas + k * static_cast<std::size_t>(columnas_));
        }
    }

    // The bytes of a text or blob cell (never a null pointer).
    std::string_view Bytes(const Celda& c) const {
        if (c.largo == 0) return std::string_view("", 0);
        return std::string_view(bloquesBytes_[c.inicio >> 32].get() + (c.inicio & 0xffffffffu), c.largo);
    }
    // The value as SQLite gave it: qlonglong, double, QString, QByteArray or null.
    QVariant Variante(const Celda& c) const;
    QVariant Variante(int fila, int columna) const { return Variante(En(fila, columna)); }
    QString Texto(const Celda& c) const;  // of a text cell

    // Building: NuevaFila appends a row of null cells and gives its first cell
    // (nullptr when the table has no columns); the Pon* fill one of them. The
    // common case (room left in the last block) is inline; the rest is out of line.
    Celda* NuevaFila() {
        if (libresEnBloque_ == 0 || filas_ == kMaxFilas) return NuevaFilaEnBloqueNuevo();
        const std::size_t n = static_cast<std::size_t>(columnas_);
        Celda* fila = bloquesCeldas_.back().get() + (filasPorBloque_ - libresEnBloque_) * n;
        for (std::size_t c = 0; c < n; ++c) new (fila + c) Celda();
        --libresEnBloque_;
        ++filas_;
        return fila;
    }
    static void PonEntero(Celda& c, std::int64_t v) {
        c.entero = v;
        c.largo = 0;
        c.tipo = TipoCelda::Entero;
    }
    static void PonReal(Celda& c, double v) {
        c.real = v;
        c.largo = 0;
        c.tipo = TipoCelda::Real;
    }
    // Copies `n` bytes into the table (Texto or Blob).
    void PonBytes(Celda& c, TipoCelda tipo, const void* datos, std::size_t n) {
        if (n == 0 || n > libresEnBytes_) return PonBytesEnBloqueNuevo(c, tipo, datos, n);
        const std::size_t desde = kBloque - libresEnBytes_;
        std::memcpy(bloquesBytes_[bloqueBytesActual_].get() + desde, datos, n);
        libresEnBytes_ -= n;
        c.inicio = (static_cast<std::uint64_t>(bloqueBytesActual_) << 32) | desde;
        c.largo = static_cast<std::uint32_t>(n);
        c.tipo = tipo;
    }

    static constexpr std::size_t kBloque = 256 * 1024;  // bytes of a block

private:
    static constexpr int kMaxFilas = std::numeric_limits<int>::max();
    Celda* NuevaFilaEnBloqueNuevo();
    void PonBytesEnBloqueNuevo(Celda& c, TipoCelda tipo, const void* datos, std::size_t n);

    // A block goes back to the reserve (or to the system) when its holder goes.
    struct Devuelve {
        std::size_t capacidad = 0;
        void operator()(void* p) const noexcept;
    };
    template <class T>
    using Bloque = std::unique_ptr<T, Devuelve>;

    int columnas_ = 0;
    int filas_ = 0;
    std::size_t filasPorBloque_ = 1;
    std::size_t libresEnBloque_ = 0;  // rows still free in the last block of cells
    std::vector<Bloque<Celda>> bloquesCeldas_;
    std::vector<Bloque<char>> bloquesBytes_;
    std::size_t bloqueBytesActual_ = 0;  // index of the byte block being filled
    std::size_t libresEnBytes_ = 0;      // bytes still free in it
};

}  // namespace utilvex::bd

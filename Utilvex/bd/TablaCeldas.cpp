/*
 * Stores fetched values in fixed-size blocks and turns them into Qt values on demand. Cells go row
 * by row into cell blocks, while texts and blobs are copied into byte blocks that a cell refers to
 * by block index and offset. The inline methods of the header handle the case with room left; the
 * functions here open new blocks and enforce the size limits. Blocks of the common size return to
 * a reserve shared by all tables and guarded by a mutex.
 */
#include "TablaCeldas.h"

#include <cstring>
#include <limits>
#include <mutex>
#include <new>
#include <utility>

#include "utilvex/ErrorLdv.h"
#include "utilvex/NumerosError.h"

namespace utilvex::bd {

namespace {

constexpr std::size_t kBloque = TablaCeldas::kBloque;
constexpr std::size_t kBloquesGuardados = 128;  // the reserve keeps at most 32 MB

// Blocks of kBloque bytes given back by destroyed tables, for the next ones. It
// lives as long as the program (never destroyed, so that a table destroyed late
// still finds it).
class Reserva {
public:
    // Room for every pointer is taken up front, so push_back in Devuelve cannot allocate, which
    // its noexcept relies on.
    Reserva() { libres_.reserve(kBloquesGuardados); }
    // Blocks come back with their old contents, so callers must write before they read. The system
    // allocation happens outside the lock.
    void* Toma() {
        {
            const std::lock_guard<std::mutex> cerrojo(m_);
            if (!libres_.empty()) {
                void* p = libres_.back();
                libres_.pop_back();
                return p;
            }
        }
        return ::operator new(kBloque);
    }
    void Devuelve(void* p) noexcept {
        {
            const std::lock_guard<std::mutex> cerrojo(m_);
            if (libres_.size() < kBloquesGuardados) {
                libres_.push_back(p);  // never reallocates: reserved above
                return;
            }
        }
        ::operator delete(p);
    }

private:
    std::mutex m_;
    std::vector<void*> libres_;
};

Reserva& LaReserva() {
    static Reserva* const reserva = new Reserva;
    return *reserva;
}

// A block of `capacidad` bytes: from the reserve when it is of the common size.
void* NuevoBloque(std::size_t capacidad) {
    // The choice must match the one in the deleter: only blocks of exactly kBloque bytes may enter
    // the reserve.
    return capacidad == kBloque ? LaReserva().Toma() : ::operator new(capacidad);
}

}  // namespace

void TablaCeldas::Devuelve::operator()(void* p) const noexcept {
    if (capacidad == kBloque)
        LaReserva().Devuelve(p);
    else
        ::operator delete(p);
}

TablaCeldas::TablaCeldas(int columnas) : columnas_(columnas < 0 ? 0 : columnas) {
    const std::size_t bytesFila = static_cast<std::size_t>(columnas_) * sizeof(Celda);
    // With 5 columns a row takes 80 bytes, so a block holds 262144 / 80 = 3276 rows and the
    // remainder is unused. The value is never 0, because Fila divides by it; a row as large as a
    // block or larger gets a block to itself.
    filasPorBloque_ = (bytesFila == 0 || bytesFila >= kBloque) ? 1 : kBloque / bytesFila;
}

TablaCeldas::TablaCeldas(TablaCeldas&& otra) noexcept { *this = std::move(otra); }

// Each member of the source goes back to its default, with filasPorBloque_ at 1 since it is a
// divisor. The blocks this table held are released through their deleters.
TablaCeldas& TablaCeldas::operator=(TablaCeldas&& otra) noexcept {
    if (this == &otra) return *this;
    columnas_ = std::exchange(otra.columnas_, 0);
    filas_ = std::exchange(otra.filas_, 0);
    filasPorBloque_ = std::exchange(otra.filasPorBloque_, 1);
    libresEnBloque_ = std::exchange(otra.libresEnBloque_, 0);
    bloquesCeldas_ = std::exchange(otra.bloquesCeldas_, {});
    bloquesBytes_ = std::exchange(otra.bloquesBytes_, {});
    bloqueBytesActual_ = std::exchange(otra.bloqueBytesActual_, 0);
    libresEnBytes_ = std::exchange(otra.libresEnBytes_, 0);
    return *this;
}

TablaCeldas TablaCeldas::DeVariantes(const QVector<QVector<QVariant>>& filas, int columnas) {
    TablaCeldas t(columnas);
    for (const QVector<QVariant>& fila : filas) {
        Celda* celda = t.NuevaFila();
        // Values past the last column are ignored; cells the row does not reach stay null, as
        // NuevaFila made them.
        for (int c = 0; c < t.columnas_ && c < fila.size(); ++c) {
            const QVariant& v = fila[c];
            if (v.isNull()) continue;
            switch (v.typeId()) {
            case QMetaType::LongLong:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::ULongLong:
            case QMetaType::Bool: PonEntero(celda[c], v.toLongLong()); break;
            case QMetaType::Double:
            case QMetaType::Float: PonReal(celda[c], v.toDouble()); break;
            case QMetaType::QByteArray: {
                const QByteArray b = v.toByteArray();
                t.PonBytes(celda[c], TipoCelda::Blob, b.constData(), static_cast<std::size_t>(b.size()));
                break;
            }
            default: {
                const QByteArray u = v.toString().toUtf8();
                t.PonBytes(celda[c], TipoCelda::Texto, u.constData(), static_cast<std::size_t>(u.size()));
                break;
            }
            }
        }
    }
    return t;
}

// NuevaFila comes here when the last block is full or the row count is at its limit, so the limit
// is tested first.
Celda* TablaCeldas::NuevaFilaEnBloqueNuevo() {
    if (filas_ == kMaxFilas) {
        throw ErrorLdv(errores::kValorInvalido,
                       QStringLiteral("El resultado tiene más filas de las que un recordset puede guardar"));
    }
    // Without columns there is nothing to store and rows are only counted.
    if (columnas_ == 0) {
        ++filas_;
        return nullptr;
    }
    const std::size_t capacidad = std::max(kBloque, static_cast<std::size_t>(columnas_) * sizeof(Celda));
    // Owned before it enters the vector, so a push_back that throws does not leak it.
    Bloque<Celda> bloque(static_cast<Celda*>(NuevoBloque(capacidad)), Devuelve{capacidad});
    bloquesCeldas_.push_back(std::move(bloque));
    libresEnBloque_ = filasPorBloque_;
    // Goes back to the inline path, which now finds at least one free row, so the two do not call
    // each other again.
    return NuevaFila();
}

void TablaCeldas::PonBytesEnBloqueNuevo(Celda& c, TipoCelda tipo, const void* datos, std::size_t n) {
    // `largo` has 32 bits, so a longer value is refused instead of having its length cut.
    if (n > std::numeric_limits<std::uint32_t>::max()) {
        throw ErrorLdv(errores::kValorInvalido, QStringLiteral("Un valor del resultado es demasiado largo"));
    }
    if (n == 0) {
        c.inicio = 0;
    } else if (n > kBloque) {
        // A value larger than a block has a block of its own; the block being
        // filled stays the one the next values go to.
        Bloque<char> bloque(static_cast<char*>(::operator new(n)), Devuelve{n});
        std::memcpy(bloque.get(), datos, n);
        bloquesBytes_.push_back(std::move(bloque));
        // The block index sits in the high 32 bits of `inicio` and the offset in the low ones;
        // here the offset is 0.
        c.inicio = static_cast<std::uint64_t>(bloquesBytes_.size() - 1) << 32;
    } else {
        // A value is never split, so what is left of the old block is abandoned. With 100 bytes
        // free, a 300-byte value opens a new block at offset 0 and leaves 261844 free.
        if (libresEnBytes_ < n) {
            Bloque<char> bloque(static_cast<char*>(NuevoBloque(kBloque)), Devuelve{kBloque});
            bloquesBytes_.push_back(std::move(bloque));
            bloqueBytesActual_ = bloquesBytes_.size() - 1;
            libresEnBytes_ = kBloque;
        }
        const std::size_t desde = kBloque - libresEnBytes_;
        std::memcpy(bloquesBytes_[bloqueBytesActual_].get() + desde, datos, n);
        libresEnBytes_ -= n;
        // Block 2 at offset 4096 is stored as (2 << 32) | 4096, which Bytes takes apart again.
        c.inicio = (static_cast<std::uint64_t>(bloqueBytesActual_) << 32) | desde;
    }
    c.largo = static_cast<std::uint32_t>(n);
    c.tipo = tipo;
}

QString TablaCeldas::Texto(const Celda& c) const {
    const std::string_view b = Bytes(c);
    return QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size()));
}

// Texts and blobs are copied out, so the result stays valid after the table is destroyed.
QVariant TablaCeldas::Variante(const Celda& c) const {
    switch (c.tipo) {
    case TipoCelda::Entero: return QVariant(static_cast<qlonglong>(c.entero));
    case TipoCelda::Real: return QVariant(c.real);
    case TipoCelda::Texto: return QVariant(Texto(c));
    case TipoCelda::Blob: {
        // An empty blob reads back as SQLite gives it: no bytes at all.
        if (c.largo == 0) return QVariant(QByteArray());
        const std::string_view b = Bytes(c);
        return QVariant(QByteArray(b.data(), static_cast<qsizetype>(b.size())));
    }
    case TipoCelda::Nulo: break;
    }
    return QVariant();
}

}  // namespace utilvex::bd

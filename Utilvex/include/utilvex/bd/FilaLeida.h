#pragma once
#include <QDate>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace utilvex::bd {

// One row of Conexion::LeeFilas: the values of the columns the call names, each
// by its place in that list, read in place (texts point into the provider's
// memory), so a row is valid only while the function that receives it runs.
class FilaLeida {
public:
    static constexpr int kMaxColumnas = 8;  // columns one call may name

    bool EsNulo(int i) const { return valores_[i].tipo == Tipo::Nulo; }
    // An integer (a bit as 0 or 1); 0 for NULL, a real truncated, a text as its digits.
    std::int64_t Entero(int i) const;
    // The day of a date (without local time); an invalid date for NULL or a text
    // that is no date.
    QDate Dia(int i) const;
    QString Texto(int i) const;  // "" for NULL

    // Internal: the provider's filling of the row.
    enum class Tipo : std::uint8_t { Nulo, Entero, Real, Texto };
    void PonNulo(int i) { valores_[i].tipo = Tipo::Nulo; }
    void PonEntero(int i, std::int64_t v) {
        valores_[i].tipo = Tipo::Entero;
        valores_[i].entero = v;
    }
    void PonReal(int i, double v) {
        valores_[i].tipo = Tipo::Real;
        valores_[i].real = v;
    }
    void PonTexto(int i, const char* utf8, std::size_t largo) {
        valores_[i].tipo = Tipo::Texto;
        valores_[i].bytes = utf8;
        valores_[i].largo = largo;
    }

private:
    struct Valor {
        Tipo tipo = Tipo::Nulo;
        std::int64_t entero = 0;
        double real = 0;
        const char* bytes = nullptr;
        std::size_t largo = 0;
    };
    Valor valores_[kMaxColumnas];
};

}  // namespace utilvex::bd

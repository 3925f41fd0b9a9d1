#include "utilvex/FormatoNumero.h"

#include <QStringList>
#include <charconv>
#include <cmath>
#include <string>

namespace utilvex {
namespace {

// An exact decimal magnitude: digitos x 10^exponente (digitos holds only '0' to '9').
struct Decimal {
    std::string digitos;
    int exponente = 0;
    bool negativo = false;

    bool EsCero() const { return digitos.find_first_not_of('0') == std::string::npos; }
};

// The shortest decimal text that reads back as the same double.
Decimal DeDoble(double valor) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::scientific);
    const std::string texto(buf, r.ptr);
    Decimal d;
    std::size_t i = 0;
    if (i < texto.size() && texto[i] == '-') {
        d.negativo = true;
        ++i;
    }
    const std::size_t e = texto.find('e', i);
    for (std::size_t j = i; j < e; ++j)
        if (texto[j] != '.') d.digitos += texto[j];
    const int exp10 = std::stoi(texto.substr(e + 1));
    d.exponente = exp10 - int(d.digitos.size() - 1);
    return d;
}

Decimal DeEscalado(std::int64_t escalado) {
    Decimal d;
    d.negativo = escalado < 0;
    // Magnitude without overflow for the smallest 64-bit value.
    const std::uint64_t magnitud = d.negativo ? std::uint64_t(-(escalado + 1)) + 1 : std::uint64_t(escalado);
    d.digitos = std::to_string(magnitud);
    d.exponente = -4;
    return d;
}

// Rounds half away from zero to `decimales` places.
void Redondea(Decimal& d, int decimales) {
    if (d.exponente >= -decimales) return;
    const std::size_t quitar = std::size_t(-decimales - d.exponente);
    if (d.digitos.size() <= quitar) d.digitos.insert(0, quitar + 1 - d.digitos.size(), '0');
    const bool sube = d.digitos[d.digitos.size() - quitar] >= '5';
    d.digitos.erase(d.digitos.size() - quitar);
    d.exponente = -decimales;
    if (!sube) return;
    std::size_t i = d.digitos.size();
    while (i > 0) {
        --i;
        if (d.digitos[i] != '9') {
            ++d.digitos[i];
            return;
        }
        d.digitos[i] = '0';
    }
    d.digitos.insert(d.digitos.begin(), '1');
}

// Integer and fractional digits of a magnitude; the integer part without leading zeros
// ("" for zero), the fraction with exactly -exponente digits.
void Partes(const Decimal& d, std::string& entero, std::string& fraccion) {
    std::string digitos = d.digitos;
    if (d.exponente >= 0) {
        entero = digitos + std::string(std::size_t(d.exponente), '0');
        fraccion.clear();
    } else {
        const std::size_t f = std::size_t(-d.exponente);
        if (digitos.size() <= f) digitos.insert(0, f + 1 - digitos.size(), '0');
        entero = digitos.substr(0, digitos.size() - f);
        fraccion = digitos.substr(digitos.size() - f);
    }
    const std::size_t primero = entero.find_first_not_of('0');
    entero = primero == std::string::npos ? std::string() : entero.substr(primero);
}

// One section of a mask.
struct Seccion {
    QString prefijo;  // literals before the number
    QString sufijo;   // literals after (or inside) the number
    bool hayNumero = false;
    int enterosMin = 0;  // "0" placeholders of the integer part
    bool agrupa = false;
    int decimalesMax = 0;
    int decimalesMin = 0;  // up to the last "0" of the decimal part
    int porcentajes = 0;
};

Seccion LeeSeccion(const QString& texto) {
    Seccion s;
    bool enDecimales = false;
    const auto literal = [&s](QChar c) { (s.hayNumero ? s.sufijo : s.prefijo) += c; };
    for (const QChar c : texto) {
        if (c == u'#' || c == u'0') {
            s.hayNumero = true;
            if (enDecimales) {
                ++s.decimalesMax;
                if (c == u'0') s.decimalesMin = s.decimalesMax;
            } else if (c == u'0') {
                ++s.enterosMin;
            }
        } else if (c == u',' && s.hayNumero && !enDecimales) {
            s.agrupa = true;
        } else if (c == u'.' && !enDecimales) {
            enDecimales = true;
            s.hayNumero = true;
        } else {
            if (c == u'%') ++s.porcentajes;
            literal(c);
        }
    }
    return s;
}

// The magnitude as the section shows it, scaled by its percent signs and rounded to its decimals.
Decimal Prepara(Decimal d, const Seccion& s) {
    d.exponente += 2 * s.porcentajes;
    Redondea(d, s.decimalesMax);
    return d;
}

QString Muestra(const Decimal& d, const Seccion& s) {
    if (!s.hayNumero) return s.prefijo + s.sufijo;
    std::string entero, fraccion;
    Partes(d, entero, fraccion);
    if (int(entero.size()) < s.enterosMin) entero.insert(0, std::size_t(s.enterosMin) - entero.size(), '0');
    if (int(fraccion.size()) < s.decimalesMax) fraccion.append(std::size_t(s.decimalesMax) - fraccion.size(), '0');
    while (int(fraccion.size()) > s.decimalesMin && fraccion.back() == '0') fraccion.pop_back();
    QString numero;
    numero.reserve(int(entero.size() + entero.size() / 3 + fraccion.size() + 1));
    for (std::size_t i = 0; i < entero.size(); ++i) {
        if (s.agrupa && i > 0 && (entero.size() - i) % 3 == 0) numero += u',';
        numero += QChar(entero[i]);
    }
    if (!fraccion.empty()) numero += u'.' + QString::fromLatin1(fraccion.data(), qsizetype(fraccion.size()));
    return s.prefijo + numero + s.sufijo;
}

QString Formatea(Decimal valor, const QString& mascara) {
    const QStringList textos = mascara.split(u';');
    const Seccion positivo = LeeSeccion(textos.at(0));
    const bool hayNegativo = textos.size() > 1 && !textos.at(1).isEmpty();
    const Seccion negativo = hayNegativo ? LeeSeccion(textos.at(1)) : positivo;
    if (valor.negativo && !valor.EsCero()) {
        const Decimal redondeado = Prepara(valor, negativo);
        // A negative value that shows as zero is zero: it takes the section of zero.
        if (!redondeado.EsCero()) {
            const QString texto = Muestra(redondeado, negativo);
            return hayNegativo ? texto : u'-' + texto;
        }
        Decimal cero;
        cero.digitos = "0";
        return Muestra(Prepara(cero, positivo), positivo);
    }
    return Muestra(Prepara(valor, positivo), positivo);
}

// Decimal text of an exact value without trailing zeros of the fraction.
QString TextoSimple(const Decimal& d) {
    std::string entero, fraccion;
    Partes(d, entero, fraccion);
    while (!fraccion.empty() && fraccion.back() == '0') fraccion.pop_back();
    if (entero.empty()) entero.push_back('0');
    QString texto = QString::fromLatin1(entero.data(), qsizetype(entero.size()));
    if (!fraccion.empty()) texto += u'.' + QString::fromLatin1(fraccion.data(), qsizetype(fraccion.size()));
    if (d.negativo && !d.EsCero()) texto.prepend(u'-');
    return texto;
}

}  // namespace

QString FormateaNumero(double valor, const QString& mascara) {
    if (!std::isfinite(valor)) return QString();
    const Decimal d = DeDoble(valor);
    if (mascara.isEmpty()) return TextoSimple(d);
    return Formatea(d, mascara);
}

QString FormateaNumero(std::int64_t escalado, const QString& mascara) {
    const Decimal d = DeEscalado(escalado);
    if (mascara.isEmpty()) return TextoSimple(d);
    return Formatea(d, mascara);
}

}  // namespace utilvex

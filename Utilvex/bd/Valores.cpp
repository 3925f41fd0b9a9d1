#include "utilvex/bd/Valores.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "ValoresInternos.h"
#include "base/Reloj.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/NumerosError.h"

namespace utilvex::bd {
namespace {

// Digits of |valor| in fixed notation from its shortest round-trip text, rounded
// half away from zero to `decimales` places. `entero` gets the integer digits,
// `fraccion` exactly `decimales` digits. False for NaN and infinities.
bool DigitosRedondeados(double valor, int decimales, std::string& entero, std::string& fraccion, bool& negativo) {
    if (!std::isfinite(valor)) return false;
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::fixed);
    if (res.ec != std::errc()) return false;
    const char* p = buf;
    const char* fin = res.ptr;
    negativo = false;
    if (p < fin && *p == '-') {
        negativo = true;
        ++p;
    }
    const char* punto = static_cast<const char*>(std::memchr(p, '.', static_cast<size_t>(fin - p)));
    entero.assign(p, punto ? punto : fin);
    std::string resto = punto ? std::string(punto + 1, fin) : std::string();
    bool sube = resto.size() > static_cast<size_t>(decimales) && resto[static_cast<size_t>(decimales)] >= '5';
    resto.resize(static_cast<size_t>(decimales), '0');
    fraccion = resto;
    if (sube) {
        // Carry through the fraction and then the integer digits.
        int i = decimales - 1;
        for (; i >= 0; --i) {
            if (fraccion[static_cast<size_t>(i)] == '9') {
                fraccion[static_cast<size_t>(i)] = '0';
            } else {
                ++fraccion[static_cast<size_t>(i)];
                break;
            }
        }
        if (i < 0) {
            int j = static_cast<int>(entero.size()) - 1;
            for (; j >= 0; --j) {
                if (entero[static_cast<size_t>(j)] == '9') {
                    entero[static_cast<size_t>(j)] = '0';
                } else {
                    ++entero[static_cast<size_t>(j)];
                    break;
                }
            }
            if (j < 0) entero = std::string(1, '1') + entero;
        }
    }
    // Leading zeros of the integer part, keeping one.
    size_t nz = 0;
    while (nz + 1 < entero.size() && entero[nz] == '0') ++nz;
    entero.erase(0, nz);
    if (entero.empty()) entero.push_back('0');
    return true;
}

}  // namespace

bool EscalaDecimal(double valor, int decimales, std::int64_t& escalado) {
    // One pass over the shortest fixed-notation text, without allocating: the
    // integer digits, `decimales` fraction digits (zeros when missing), and the
    // next digit decides the rounding, half away from zero.
    if (!std::isfinite(valor) || decimales < 0 || decimales > 18) return false;
    if (decimales == 4) {
        // Most amounts: when the product is a whole number well inside 2^53 it is the
        // scaled decimal (its error is far below half a unit), and rounding the
        // decimal text could not give anything else.
        const double producto = valor * 10000.0;
        if (std::fabs(producto) < 0x1p50 && producto == std::nearbyint(producto)) {
            escalado = static_cast<std::int64_t>(producto);
            return true;
        }
    }
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::fixed);
    if (res.ec != std::errc()) return false;
    const char* p = buf;
    const char* const fin = res.ptr;
    const bool negativo = (p < fin && *p == '-');
    if (negativo) ++p;
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    std::int64_t acc = 0;  // accumulated negatively, so that the most negative value fits
    auto suma = [&](int dig) {
        if (acc < (kMin + dig) / 10) return false;
        acc = acc * 10 - dig;
        return true;
    };
    for (; p < fin && *p != '.'; ++p) {
        if (!suma(*p - '0')) return false;
    }
    if (p < fin) ++p;  // the point
    for (int i = 0; i < decimales; ++i) {
        if (!suma(p < fin ? *p++ - '0' : 0)) return false;
    }
    if (p < fin && *p >= '5') {
        if (acc == kMin) return false;
        --acc;
    }
    if (!negativo) {
        if (acc == kMin) return false;
        acc = -acc;
    }
    escalado = acc;
    return true;
}

std::int64_t DobleAMoneda(double valor) {
    std::int64_t escalado = 0;
    if (!EscalaDecimal(valor, 4, escalado)) {
        throw ErrorLdv(errores::kValorInvalido,
                       QStringLiteral("La cantidad %1 no se puede guardar como moneda (fuera del intervalo "
                                      "-922,337,203,685,477.5808 a 922,337,203,685,477.5807)")
                           .arg(valor, 0, 'g', 17));
    }
    return escalado;
}

double MonedaADoble(std::int64_t escalado) {
    // One correctly rounded division: the double nearest to the decimal amount.
    return static_cast<double>(escalado) / 10000.0;
}

QString RedondeaDecimal(double valor, int decimales) {
    if (decimales < 0) decimales = 0;
    std::string entero, fraccion;
    bool negativo = false;
    if (!DigitosRedondeados(valor, decimales, entero, fraccion, negativo)) {
        return QString::number(valor);
    }
    while (!fraccion.empty() && fraccion.back() == '0') fraccion.pop_back();
    QString texto = QString::fromLatin1(entero.data(), static_cast<qsizetype>(entero.size()));
    if (!fraccion.empty()) {
        texto += u'.';
        texto += QString::fromLatin1(fraccion.data(), static_cast<qsizetype>(fraccion.size()));
    }
    if (negativo && texto != QLatin1String("0")) texto.prepend(u'-');
    return texto;
}

std::optional<std::int64_t> Centavos(double valor) {
    // Within money's range the shortest fixed text has few digits: the cents are its
    // integer part and first two decimals, and the digits after them decide.
    std::int64_t escalado = 0;
    if (!EscalaDecimal(valor, 4, escalado)) return std::nullopt;
    char buf[400];  // the longest fixed text of a double (4.9e-324) fits
    const auto res = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::fixed);
    if (res.ec != std::errc()) return std::nullopt;
    const char* p = buf;
    const char* const fin = res.ptr;
    const bool negativo = (p < fin && *p == '-');
    if (negativo) ++p;
    std::int64_t cents = 0;
    for (; p < fin && *p != '.'; ++p) cents = cents * 10 + (*p - '0');
    if (p < fin) ++p;  // the point
    for (int i = 0; i < 2; ++i) cents = cents * 10 + (p < fin ? *p++ - '0' : 0);
    if (p < fin) {
        const int siguiente = *p++ - '0';
        bool masDeMedio = siguiente > 5;
        if (siguiente == 5)
            for (const char* q = p; q < fin && !masDeMedio; ++q) masDeMedio = *q != '0';
        const bool medio = siguiente == 5 && !masDeMedio;
        if (masDeMedio || (medio && cents % 2 != 0)) ++cents;
    }
    return negativo ? -cents : cents;
}

double RedondeaCentavos(double valor) {
    const auto c = Centavos(valor);
    return c ? static_cast<double>(*c) / 100.0 : valor;
}

std::int64_t CentavosEscalado(std::int64_t escalado) {
    std::int64_t centavos = escalado / 100;
    const std::int64_t resto = escalado % 100;  // same sign as escalado
    if (resto > 50 || (resto == 50 && centavos % 2 != 0)) ++centavos;
    if (resto < -50 || (resto == -50 && centavos % 2 != 0)) --centavos;
    return centavos * 100;
}

namespace {

[[noreturn]] void FueraDeIntervalo(const QString& que) {
    throw ErrorLdv(errores::kValorInvalido, FechaFueraDeIntervalo(que));
}

}  // namespace

QString FechaFueraDeIntervalo(const QString& fechaMostrada) {
    return QStringLiteral("La fecha %1 está fuera del intervalo permitido (01/01/1900 a 06/06/2079)")
        .arg(fechaMostrada);
}

namespace {
void Dos(char* p, int n) {
    p[0] = static_cast<char>('0' + n / 10);
    p[1] = static_cast<char>('0' + n % 10);
}
}  // namespace

bool FechaEnTexto(const QDate& fecha, int hora, int minuto, char* salida) {
    int a = 0, m = 0, d = 0;
    fecha.getDate(&a, &m, &d);
    if (!fecha.isValid() || a < 1900 || a > 2079 || (a == 2079 && (m > 6 || (m == 6 && d > 6)))) return false;
    Dos(salida, a / 100);
    Dos(salida + 2, a % 100);
    salida[4] = '-';
    Dos(salida + 5, m);
    salida[7] = '-';
    Dos(salida + 8, d);
    salida[10] = ' ';
    Dos(salida + 11, hora);
    salida[13] = ':';
    Dos(salida + 14, minuto);
    std::memcpy(salida + 16, ":00", 3);
    return true;
}

bool MomentoEnTexto(const QDateTime& momento, char* salida) {
    if (!momento.isValid()) return false;
    QDate d = momento.date();
    const QTime t = momento.time();
    int minutos = t.hour() * 60 + t.minute();
    if (t.second() * 1000 + t.msec() >= 29999) ++minutos;
    if (minutos == 24 * 60) {
        d = d.addDays(1);
        minutos = 0;
    }
    return FechaEnTexto(d, minutos / 60, minutos % 60, salida);
}

QByteArray AhoraEnTexto() {
    const QDateTime ahora = base::Ahora();
    const QTime t = ahora.time();
    char buf[kLargoFecha];
    if (!FechaEnTexto(ahora.date(), t.hour(), t.minute(), buf)) return QByteArray();
    return QByteArray(buf, kLargoFecha);
}

QString FechaATexto(const QDateTime& momento) {
    if (!momento.isValid()) throw ErrorLdv(errores::kValorInvalido, QStringLiteral("La fecha no es válida"));
    char buf[kLargoFecha];
    if (!MomentoEnTexto(momento, buf)) FueraDeIntervalo(momento.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    return QString::fromLatin1(buf, kLargoFecha);
}

QString FechaATexto(const QDate& fecha) {
    if (!fecha.isValid()) throw ErrorLdv(errores::kValorInvalido, QStringLiteral("La fecha no es válida"));
    char buf[kLargoFecha];
    if (!FechaEnTexto(fecha, 0, 0, buf)) FueraDeIntervalo(fecha.toString(QStringLiteral("dd/MM/yyyy")));
    return QString::fromLatin1(buf, kLargoFecha);
}

std::optional<QDateTime> TextoAFecha(const QString& texto) {
    static const QRegularExpression re(
        QStringLiteral("^\\s*(\\d{4})-(\\d{2})-(\\d{2})(?:[ T](\\d{2}):(\\d{2})(?::(\\d{2})(?:\\.\\d+)?)?)?\\s*$"));
    const auto m = re.match(texto);
    if (!m.hasMatch()) return std::nullopt;
    const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QTime t(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    if (!d.isValid() || !t.isValid()) return std::nullopt;
    return QDateTime(d, t);
}

namespace {
// The decimal number the n bytes at p write, -1 unless every one is an ASCII digit.
int Digitos(const char* p, int n) {
    int v = 0;
    for (int i = 0; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9') return -1;
        v = v * 10 + (p[i] - '0');
    }
    return v;
}

// The day and time of a text of a stored form; false when it has none of them.
bool FormaGuardada(const char* p, std::size_t n, QDate& fecha, QTime& hora) {
    if ((n == 10 || n == 16 || n == 19) && p[4] == '-' && p[7] == '-' &&
        (n == 10 || ((p[10] == ' ' || p[10] == 'T') && p[13] == ':' && (n == 16 || p[16] == ':')))) {
        const int a = Digitos(p, 4), m = Digitos(p + 5, 2), d = Digitos(p + 8, 2);
        const int h = n > 10 ? Digitos(p + 11, 2) : 0, mi = n > 10 ? Digitos(p + 14, 2) : 0;
        const int s = n > 16 ? Digitos(p + 17, 2) : 0;
        if (a >= 0 && m >= 0 && d >= 0 && h >= 0 && mi >= 0 && s >= 0) {
            fecha = QDate(a, m, d);
            hora = QTime(h, mi, s);
            return true;
        }
    }
    return false;
}
}  // namespace

std::optional<QDateTime> TextoUtf8AFecha(const char* p, std::size_t n) {
    QDate fecha;
    QTime hora;
    if (FormaGuardada(p, n, fecha, hora)) {
        if (!fecha.isValid() || !hora.isValid()) return std::nullopt;
        return QDateTime(fecha, hora);
    }
    return TextoAFecha(QString::fromUtf8(p, static_cast<qsizetype>(n)));
}

std::optional<QDate> TextoUtf8ADia(const char* p, std::size_t n) {
    QDate fecha;
    QTime hora;
    if (FormaGuardada(p, n, fecha, hora)) {
        if (!fecha.isValid() || !hora.isValid()) return std::nullopt;
        return fecha;
    }
    const auto f = TextoAFecha(QString::fromUtf8(p, static_cast<qsizetype>(n)));
    return f ? std::optional<QDate>(f->date()) : std::nullopt;
}

}  // namespace utilvex::bd

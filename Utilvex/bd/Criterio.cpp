#include "Criterio.h"

#include <QStringView>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "base/Regional.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/bd/Colacion.h"
#include "utilvex/NumerosError.h"

namespace utilvex::bd {

namespace {

// The collation's key of a text with its trailing blanks kept: a like pattern
// "Caja *" must not lose the blank that ends its prefix.
QString Pliega(const QString& s) {
    qsizetype blancos = 0;
    while (blancos < s.size() && s[s.size() - 1 - blancos] == QLatin1Char(' ')) ++blancos;
    QString p = PliegaTexto(s);
    if (blancos > 0) p.append(QString(blancos, QLatin1Char(' ')));
    return p;
}

QStringView SinBlancosFinales(QStringView s) {
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == QLatin1Char(' ')) --n;
    return s.left(n);
}

bool EsAscii(QStringView s) {
    for (QChar c : s)
        if (c.unicode() >= 0x80) return false;
    return true;
}

int ComparaAsciiSinCaso(QStringView a, QStringView b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x >= 'A' && x <= 'Z') x = char16_t(x + 32);
        if (y >= 'A' && y <= 'Z') y = char16_t(y + 32);
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Text of the literal, folded and without trailing blanks, compared against the
// folded value; the ASCII path avoids building strings.
int ComparaPlegado(QStringView valor, const QString& literalPlegado) {
    QStringView v = SinBlancosFinales(valor);
    if (EsAscii(v)) return ComparaAsciiSinCaso(v, literalPlegado);
    const QString p = PliegaTexto(v.toString());
    const int r = QStringView(p).compare(QStringView(literalPlegado));
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

// The same on the UTF-8 bytes of a fetched cell. Plain ASCII bytes are the code
// units of their text, so the ASCII path gives what the QString path gives.
std::string_view SinBlancosFinales(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ') --n;
    return s.substr(0, n);
}

bool EsAscii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

inline char16_t MinusculaAscii(char16_t x) { return (x >= 'A' && x <= 'Z') ? char16_t(x + 32) : x; }

int ComparaAsciiSinCaso(std::string_view a, QStringView b) {
    const std::size_t nb = static_cast<std::size_t>(b.size());
    const std::size_t n = std::min(a.size(), nb);
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t x = MinusculaAscii(static_cast<unsigned char>(a[i]));
        const char16_t y = MinusculaAscii(b[static_cast<qsizetype>(i)].unicode());
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == nb ? 0 : (a.size() < nb ? -1 : 1);
}

int ComparaAsciiSinCaso(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t x = MinusculaAscii(static_cast<unsigned char>(a[i]));
        const char16_t y = MinusculaAscii(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Code-unit order of ASCII bytes against a text, letter case counting.
int ComparaExacto(std::string_view a, QStringView b) {
    const std::size_t nb = static_cast<std::size_t>(b.size());
    const std::size_t n = std::min(a.size(), nb);
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t x = static_cast<unsigned char>(a[i]);
        const char16_t y = b[static_cast<qsizetype>(i)].unicode();
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == nb ? 0 : (a.size() < nb ? -1 : 1);
}

int ComparaExacto(std::string_view a, std::string_view b) {
    const int r = a.compare(b);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

// Whether `patron` (ASCII, folded) appears case-blind in `valor` at `desde`, the
// value read as if blank-padded to `largo` bytes.
bool CoincideEn(std::string_view valor, std::size_t largo, std::size_t desde, QStringView patron) {
    const std::size_t n = static_cast<std::size_t>(patron.size());
    if (desde + n > largo) return false;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t k = desde + i;
        const char16_t x = k < valor.size() ? MinusculaAscii(static_cast<unsigned char>(valor[k])) : u' ';
        if (x != MinusculaAscii(patron[static_cast<qsizetype>(i)].unicode())) return false;
    }
    return true;
}

[[noreturn]] void Rechaza(long numero, const QString& descripcion) {
    throw ErrorLdv(numero, descripcion);
}

struct Numero {
    bool valido = false;
    double valor = 0;
    bool escalaExacta = false;
    std::int64_t escalado = 0;  // floor(valor x 10,000)
    bool resto = false;         // valor x 10,000 was not whole
};

// Reads "[+|-]digits[.digits]" (also ".5"); blanks around it are ignored.
Numero LeeNumero(QStringView texto) {
    Numero n;
    QStringView t = texto.trimmed();
    if (t.isEmpty()) return n;
    qsizetype i = 0;
    bool negativo = false;
    if (t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+')) {
        negativo = t[0] == QLatin1Char('-');
        ++i;
    }
    QString entero, fraccion;
    while (i < t.size() && t[i].unicode() >= '0' && t[i].unicode() <= '9') entero += t[i++];
    if (i < t.size() && t[i] == QLatin1Char('.')) {
        ++i;
        while (i < t.size() && t[i].unicode() >= '0' && t[i].unicode() <= '9') fraccion += t[i++];
    }
    if (i != t.size() || (entero.isEmpty() && fraccion.isEmpty())) return n;
    bool ok = false;
    n.valor = t.toString().toDouble(&ok);
    if (!ok || !std::isfinite(n.valor)) return n;
    n.valido = true;
    // Exact scaled form: at most 14 whole digits fit in 64 bits once scaled.
    while (entero.size() > 1 && entero[0] == QLatin1Char('0')) entero.remove(0, 1);
    if (entero.size() > 14) return n;
    std::int64_t m = entero.isEmpty() ? 0 : entero.toLongLong();
    QString cuatro = fraccion.left(4).leftJustified(4, QLatin1Char('0'));
    m = m * 10000 + cuatro.toLongLong();
    bool cortado = false;
    for (qsizetype k = 4; k < fraccion.size(); ++k)
        if (fraccion[k] != QLatin1Char('0')) cortado = true;
    if (negativo) {
        // floor(-(m + r)) = -m - 1 when r > 0
        m = -m - (cortado ? 1 : 0);
    }
    n.escalaExacta = true;
    n.escalado = m;
    n.resto = cortado;
    return n;
}

// Compares an exact scaled integer s (value x 10,000) with a literal.
int ComparaEscalado(std::int64_t s, const std::int64_t escalado, bool resto) {
    if (s < escalado) return -1;
    if (s > escalado) return 1;
    return resto ? -1 : 0;
}

// n of a CHAR(n) or NCHAR(n) column (its values read back blank-padded to n), else 0.
int LongitudFija(const QString& tipoDeclarado) {
    const QString t = tipoDeclarado.trimmed().toUpper();
    if (!t.startsWith(QLatin1String("CHAR(")) && !t.startsWith(QLatin1String("NCHAR("))) return 0;
    const qsizetype a = t.indexOf(QLatin1Char('(')), b = t.indexOf(QLatin1Char(')'));
    return b > a ? t.mid(a + 1, b - a - 1).trimmed().toInt() : 0;
}

int ComparaDoble(double a, double b) { return a < b ? -1 : (a > b ? 1 : 0); }

bool EsNumerico(const QVariant& v) {
    const int t = v.typeId();
    return t == QMetaType::LongLong || t == QMetaType::Int || t == QMetaType::Double ||
           t == QMetaType::ULongLong || t == QMetaType::UInt || t == QMetaType::Bool;
}

}  // namespace

ClaseDato ClaseDeTipo(const QString& tipoDeclarado) {
    const QString t = tipoDeclarado.trimmed().toUpper();
    if (t.isEmpty()) return ClaseDato::SinTipo;
    if (t.contains(QLatin1String("MONEY"))) return ClaseDato::Moneda;
    if (t == QLatin1String("BIT") || t.startsWith(QLatin1String("BIT("))) return ClaseDato::Bit;
    if (t.contains(QLatin1String("DATE")) || t.contains(QLatin1String("TIME")))
        return ClaseDato::Fecha;
    if (t.contains(QLatin1String("INT"))) return ClaseDato::Entero;
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("TEXT")) ||
        t.contains(QLatin1String("CLOB")))
        return ClaseDato::Texto;
    if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) ||
        t.contains(QLatin1String("DOUB")) || t.contains(QLatin1String("NUMERIC")) ||
        t.contains(QLatin1String("DECIMAL")))
        return ClaseDato::Real;
    return ClaseDato::SinTipo;
}

// ---------------------------------------------------------------------------
// Parser

namespace {

enum class Ficha { Fin, AbreParen, CierraParen, Palabra, Operador, Numero, Apostrofos, Almohadillas };

struct Token {
    Ficha ficha = Ficha::Fin;
    QString texto;     // word, operator, number as written, or the literal's content
    qsizetype pos = 0; // 0-based position in the criterion
};

}  // namespace

class AnalizadorCriterio {
public:
    AnalizadorCriterio(const QString& texto, const QStringList& nombres, const QStringList& tipos)
        : texto_(texto), nombres_(nombres), tipos_(tipos) {}

    Criterio Analiza() {
        Lee();
        Criterio c;
        if (actual_.ficha == Ficha::Fin) return c;
        crit_ = &c;
        c.raiz_ = Expresion();
        if (actual_.ficha != Ficha::Fin) Invalido(QStringLiteral("sobra texto"), actual_.pos);
        return c;
    }

private:
    [[noreturn]] void Invalido(const QString& motivo, qsizetype pos) {
        Rechaza(errores::kCriterioInvalido,
                QStringLiteral("El criterio \"%1\" no es válido: %2 (posición %3).")
                    .arg(texto_, motivo)
                    .arg(pos + 1));
    }
    [[noreturn]] void ValorInvalido(const QString& motivo) {
        Rechaza(errores::kCriterioInvalido,
                QStringLiteral("El criterio \"%1\" no es válido: %2.").arg(texto_, motivo));
    }

    static bool EsLetra(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }

    // Reads the next token into actual_.
    void Lee() {
        const qsizetype n = texto_.size();
        while (i_ < n && texto_[i_].isSpace()) ++i_;
        actual_ = Token{};
        actual_.pos = i_;
        if (i_ >= n) return;
        const QChar c = texto_[i_];
        if (c == QLatin1Char('(')) {
            actual_.ficha = Ficha::AbreParen;
            ++i_;
        } else if (c == QLatin1Char(')')) {
            actual_.ficha = Ficha::CierraParen;
            ++i_;
        } else if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('=')) {
            actual_.ficha = Ficha::Operador;
            actual_.texto = c;
            ++i_;
            if (c != QLatin1Char('=') && i_ < n &&
                (texto_[i_] == QLatin1Char('=') || (c == QLatin1Char('<') && texto_[i_] == QLatin1Char('>')))) {
                actual_.texto += texto_[i_];
                ++i_;
            }
        } else if (c == QLatin1Char('\'')) {
            actual_.ficha = Ficha::Apostrofos;
            ++i_;
            for (;;) {
                if (i_ >= n) Invalido(QStringLiteral("falta el apóstrofo que cierra el texto"), actual_.pos);
                if (texto_[i_] == QLatin1Char('\'')) {
                    if (i_ + 1 < n && texto_[i_ + 1] == QLatin1Char('\'')) {
                        actual_.texto += QLatin1Char('\'');
                        i_ += 2;
                        continue;
                    }
                    ++i_;
                    break;
                }
                actual_.texto += texto_[i_++];
            }
        } else if (c == QLatin1Char('#')) {
            actual_.ficha = Ficha::Almohadillas;
            ++i_;
            const qsizetype fin = texto_.indexOf(QLatin1Char('#'), i_);
            if (fin < 0) Invalido(QStringLiteral("falta el signo # que cierra el valor"), actual_.pos);
            actual_.texto = texto_.mid(i_, fin - i_);
            i_ = fin + 1;
        } else if (c.isDigit() || c == QLatin1Char('.') ||
                   ((c == QLatin1Char('-') || c == QLatin1Char('+')) && i_ + 1 < n &&
                    (texto_[i_ + 1].isDigit() || texto_[i_ + 1] == QLatin1Char('.')))) {
            actual_.ficha = Ficha::Numero;
            qsizetype j = i_ + 1;
            while (j < n && (texto_[j].isLetterOrNumber() || texto_[j] == QLatin1Char('.'))) ++j;
            actual_.texto = texto_.mid(i_, j - i_);
            i_ = j;
        } else if (EsLetra(c)) {
            actual_.ficha = Ficha::Palabra;
            qsizetype j = i_;
            while (j < n && (texto_[j].isLetterOrNumber() || texto_[j] == QLatin1Char('_'))) ++j;
            actual_.texto = texto_.mid(i_, j - i_);
            i_ = j;
        } else {
            Invalido(QStringLiteral("el carácter \"%1\" no se esperaba").arg(c), i_);
        }
    }

    bool EsPalabra(const char* palabra) const {
        return actual_.ficha == Ficha::Palabra &&
               actual_.texto.compare(QLatin1String(palabra), Qt::CaseInsensitive) == 0;
    }

    int NuevoNodo(Criterio::Nodo::Clase clase, int a, int b) {
        crit_->nodos_.push_back(Criterio::Nodo{clase, a, b});
        return static_cast<int>(crit_->nodos_.size()) - 1;
    }

    int Expresion() {
        int izq = Termino();
        while (EsPalabra("or")) {
            Lee();
            izq = NuevoNodo(Criterio::Nodo::O, izq, Termino());
        }
        return izq;
    }

    int Termino() {
        int izq = Primario();
        while (EsPalabra("and")) {
            Lee();
            izq = NuevoNodo(Criterio::Nodo::Y, izq, Primario());
        }
        return izq;
    }

    int Primario() {
        if (actual_.ficha == Ficha::AbreParen) {
            const qsizetype abre = actual_.pos;
            Lee();
            const int dentro = Expresion();
            if (actual_.ficha != Ficha::CierraParen)
                Invalido(QStringLiteral("falta el paréntesis que cierra el abierto en la posición %1")
                             .arg(abre + 1),
                         actual_.pos);
            Lee();
            return dentro;
        }
        crit_->clausulas_.push_back(LeeClausula());
        return NuevoNodo(Criterio::Nodo::Hoja, static_cast<int>(crit_->clausulas_.size()) - 1, -1);
    }

    int BuscaColumna(const QString& nombre) const {
        for (int k = 0; k < nombres_.size(); ++k)
            if (nombres_[k].compare(nombre, Qt::CaseInsensitive) == 0) return k;
        return -1;
    }

    Criterio::Clausula LeeClausula() {
        if (actual_.ficha != Ficha::Palabra)
            Invalido(actual_.ficha == Ficha::Fin ? QStringLiteral("termina donde se esperaba una condición")
                                                : QStringLiteral("se esperaba el nombre de una columna"),
                     actual_.pos);
        Criterio::Clausula c;
        const QString nombre = actual_.texto;
        c.columna = BuscaColumna(nombre);
        if (c.columna < 0)
            Rechaza(errores::kColumnaDesconocida,
                    QStringLiteral("La columna %1 del criterio \"%2\" no existe en el recordset.")
                        .arg(nombre, texto_));
        const QString tipo = c.columna < tipos_.size() ? tipos_[c.columna] : QString();
        c.clase = ClaseDeTipo(tipo);
        c.relleno = LongitudFija(tipo);
        Lee();

        if (actual_.ficha == Ficha::Operador) {
            const QString& o = actual_.texto;
            if (o == QLatin1String(">")) c.op = Criterio::Operador::Mayor;
            else if (o == QLatin1String("<")) c.op = Criterio::Operador::Menor;
            else if (o == QLatin1String("=")) c.op = Criterio::Operador::Igual;
            else if (o == QLatin1String(">=")) c.op = Criterio::Operador::MayorIgual;
            else if (o == QLatin1String("<=")) c.op = Criterio::Operador::MenorIgual;
            else c.op = Criterio::Operador::Diferente;
        } else if (EsPalabra("like")) {
            c.op = Criterio::Operador::Como;
        } else {
            Invalido(QStringLiteral("se esperaba un operador (>, <, =, >=, <=, <> o like) después de %1")
                         .arg(nombre),
                     actual_.pos);
        }
        Lee();

        const Token valor = actual_;
        if (valor.ficha != Ficha::Numero && valor.ficha != Ficha::Apostrofos &&
            valor.ficha != Ficha::Almohadillas)
            Invalido(QStringLiteral("falta el valor con que se compara %1").arg(nombre), valor.pos);
        Lee();
        PreparaValor(c, nombre, valor);
        return c;
    }

    void PreparaValor(Criterio::Clausula& c, const QString& nombre, const Token& valor) {
        c.literal = valor.texto;
        const Numero num = LeeNumero(valor.texto);
        if (valor.ficha == Ficha::Numero && !num.valido)
            Invalido(QStringLiteral("%1 no es un número válido").arg(valor.texto), valor.pos);
        c.literalNumerico = num.valido;
        c.numero = num.valor;
        c.escalaExacta = num.escalaExacta;
        c.escalado = num.escalado;
        c.resto = num.resto;

        const bool como = c.op == Criterio::Operador::Como;
        switch (c.clase) {
        case ClaseDato::Texto:
        case ClaseDato::SinTipo:
            if (como) PreparaPatron(c);
            else c.texto = PliegaTexto(c.literal);
            break;
        case ClaseDato::Entero:
        case ClaseDato::Moneda:
        case ClaseDato::Real:
        case ClaseDato::Bit:
            if (como)
                ValorInvalido(QStringLiteral("like sólo compara columnas de texto y %1 no lo es").arg(nombre));
            if (!num.valido)
                ValorInvalido(QStringLiteral("la columna %1 es numérica y \"%2\" no es un número")
                                  .arg(nombre, valor.texto));
            break;
        case ClaseDato::Fecha: {
            if (como)
                ValorInvalido(QStringLiteral("like sólo compara columnas de texto y %1 no lo es").arg(nombre));
            if (valor.ficha == Ficha::Numero)
                ValorInvalido(QStringLiteral("la columna %1 es una fecha y %2 no es una fecha")
                                  .arg(nombre, valor.texto));
            const auto momento = base::regional::LeeFechaHora(valor.texto);
            if (!momento)
                ValorInvalido(QStringLiteral("la columna %1 es una fecha y \"%2\" no es una fecha válida")
                                  .arg(nombre, valor.texto));
            c.soloDia = !valor.texto.contains(QLatin1Char(':'));
            c.fecha = c.soloDia ? momento->date().toString(QStringLiteral("yyyy-MM-dd"))
                                : momento->toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            break;
        }
        }
    }

    void PreparaPatron(Criterio::Clausula& c) {
        QString p = c.literal;
        auto comodin = [](QChar ch) { return ch == QLatin1Char('*') || ch == QLatin1Char('%'); };
        bool alInicio = false, alFinal = false;
        if (!p.isEmpty() && comodin(p.front())) {
            alInicio = true;
            p.remove(0, 1);
        }
        if (!p.isEmpty() && comodin(p.back())) {
            alFinal = true;
            p.chop(1);
        }
        if (std::any_of(p.begin(), p.end(), comodin))
            ValorInvalido(QStringLiteral("like admite los comodines * y % sólo al principio o al final "
                                         "del patrón \"%1\"")
                              .arg(c.literal));
        const QString plegado = Pliega(p);
        if (p.isEmpty() && (alInicio || alFinal)) c.patron = Criterio::Patron::Todo;
        else if (alInicio && alFinal) c.patron = Criterio::Patron::Contiene;
        else if (alFinal) c.patron = Criterio::Patron::Prefijo;
        else if (alInicio) c.patron = Criterio::Patron::Sufijo;
        else c.patron = Criterio::Patron::Exacto;
        // An exact or suffix pattern ignores trailing blanks as the comparison does;
        // a prefix or contained part keeps them (the value counts as blank-padded).
        if (c.patron == Criterio::Patron::Exacto || c.patron == Criterio::Patron::Sufijo)
            c.texto = SinBlancosFinales(plegado).toString();
        else
            c.texto = plegado;
        c.textoAscii = EsAscii(c.texto);
    }

    const QString& texto_;
    const QStringList& nombres_;
    const QStringList& tipos_;
    qsizetype i_ = 0;
    Token actual_;
    Criterio* crit_ = nullptr;
};

Criterio Criterio::Analiza(const QString& texto, const QStringList& nombres, const QStringList& tipos) {
    AnalizadorCriterio a(texto, nombres, tipos);
    return a.Analiza();
}

// ---------------------------------------------------------------------------
// Evaluation

bool Criterio::Cumple(const TablaCeldas& tabla, const Celda* fila) const {
    return raiz_ < 0 || Evalua(raiz_, tabla, fila);
}

bool Criterio::Cumple(const QVector<QVariant>& fila) const {
    if (raiz_ < 0) return true;
    const TablaCeldas tabla = TablaCeldas::DeVariantes({fila}, static_cast<int>(fila.size()));
    return Evalua(raiz_, tabla, tabla.Fila(0));
}

bool Criterio::Evalua(int nodo, const TablaCeldas& tabla, const Celda* fila) const {
    const Nodo& n = nodos_[static_cast<size_t>(nodo)];
    switch (n.clase) {
    case Nodo::Y: return Evalua(n.a, tabla, fila) && Evalua(n.b, tabla, fila);
    case Nodo::O: return Evalua(n.a, tabla, fila) || Evalua(n.b, tabla, fila);
    case Nodo::Hoja: break;
    }
    const Clausula& c = clausulas_[static_cast<size_t>(n.a)];
    if (c.columna >= tabla.Columnas()) return false;
    return EvaluaCelda(c, tabla, fila[c.columna]);
}

bool Criterio::EvaluaCelda(const Clausula& c, const TablaCeldas& tabla, const Celda& celda) const {
    const TipoCelda tipo = celda.tipo;
    if (tipo == TipoCelda::Nulo) return false;
    const bool entero = tipo == TipoCelda::Entero, real = tipo == TipoCelda::Real;
    switch (c.clase) {
    case ClaseDato::Moneda:
        if (entero && c.escalaExacta)
            return Resultado(c.op, ComparaEscalado(celda.entero, c.escalado, c.resto));
        if (entero)
            return Resultado(c.op, ComparaDoble(static_cast<double>(celda.entero) / 10000.0, c.numero));
        if (real) return Resultado(c.op, ComparaDoble(celda.real / 10000.0, c.numero));
        break;
    case ClaseDato::Entero:
        if (entero) {
            const std::int64_t s = celda.entero;
            if (c.escalaExacta && s > -900000000000000LL && s < 900000000000000LL)
                return Resultado(c.op, ComparaEscalado(s * 10000, c.escalado, c.resto));
            return Resultado(c.op, ComparaDoble(static_cast<double>(s), c.numero));
        }
        if (real) return Resultado(c.op, ComparaDoble(celda.real, c.numero));
        break;
    case ClaseDato::Real:
        if (entero) return Resultado(c.op, ComparaDoble(static_cast<double>(celda.entero), c.numero));
        if (real) return Resultado(c.op, ComparaDoble(celda.real, c.numero));
        break;
    case ClaseDato::Bit:
        if (entero) {
            // Booleans as the objects hold them: True is -1.
            const int v = celda.entero != 0 ? -1 : 0;
            const int l = c.numero != 0 ? -1 : 0;
            return Resultado(c.op, v < l ? -1 : (v > l ? 1 : 0));
        }
        break;
    case ClaseDato::Fecha:
        if (tipo == TipoCelda::Texto) {
            const std::string_view s = tabla.Bytes(celda);
            if (!EsAscii(s)) break;
            const QStringView f(c.fecha);
            int r;
            if (c.soloDia) {
                r = ComparaExacto(s.substr(0, 10), f);
            } else if (s.size() >= 19) {
                r = ComparaExacto(s.substr(0, 19), f);
            } else {
                // A date without its time part stands for midnight.
                char completo[19];
                const std::size_t dia = std::min<std::size_t>(s.size(), 10);
                std::memcpy(completo, s.data(), dia);
                std::memcpy(completo + dia, " 00:00:00", 9);
                r = ComparaExacto(std::string_view(completo, std::min<std::size_t>(dia + 9, 19)), f);
            }
            return Resultado(c.op, r);
        }
        break;
    case ClaseDato::SinTipo:
        if ((entero || real) && c.literalNumerico && c.op != Operador::Como)
            return Resultado(c.op,
                             ComparaDoble(entero ? static_cast<double>(celda.entero) : celda.real, c.numero));
        [[fallthrough]];
    case ClaseDato::Texto:
        if (tipo == TipoCelda::Texto) {
            const std::string_view s = tabla.Bytes(celda);
            if (EsAscii(s)) return ComparaTextoAscii(c, s);
            return ComparaTextoClausula(c, tabla.Texto(celda));
        }
        break;
    }
    return EvaluaClausula(c, tabla.Variante(celda));
}

bool Criterio::Resultado(Operador op, int r) {
    switch (op) {
    case Operador::Mayor: return r > 0;
    case Operador::Menor: return r < 0;
    case Operador::Igual: return r == 0;
    case Operador::MayorIgual: return r >= 0;
    case Operador::MenorIgual: return r <= 0;
    case Operador::Diferente: return r != 0;
    case Operador::Como: return r == 0;
    }
    return false;
}

bool Criterio::ComparaTextoClausula(const Clausula& c, const QString& valor) const {
    if (c.op != Operador::Como) return Resultado(c.op, ComparaPlegado(valor, c.texto));
    if (c.patron == Patron::Todo) return true;
    if (c.patron == Patron::Exacto) return ComparaPlegado(valor, c.texto) == 0;
    // An ASCII value is matched without folding it (case-blind ASCII equals the
    // fold there); otherwise against its folded form.
    QStringView v(valor);
    QString plegado;
    Qt::CaseSensitivity cs = Qt::CaseInsensitive;
    if (!EsAscii(v)) {
        plegado = Pliega(valor);
        v = plegado;
        cs = Qt::CaseSensitive;
    } else if (!c.textoAscii) {
        return false;  // a folded non-ASCII letter never meets an ASCII value
    }
    const QStringView p(c.texto);
    switch (c.patron) {
    case Patron::Sufijo: return SinBlancosFinales(v).endsWith(p, cs);
    case Patron::Prefijo:
        if (v.startsWith(p, cs)) return true;
        // A char(n) value reads back blank-padded to n: a prefix ending in blanks
        // may run into the padding.
        if (c.relleno == 0 || v.size() >= p.size() || p.size() > c.relleno) return false;
        return p.startsWith(v, cs) && SinBlancosFinales(p.mid(v.size())).isEmpty();
    case Patron::Contiene: {
        if (v.contains(p, cs)) return true;
        if (c.relleno == 0 || !p.endsWith(QLatin1Char(' '))) return false;
        const QString relleno = v.toString().leftJustified(c.relleno, QLatin1Char(' '));
        return relleno.contains(p, cs);
    }
    default: return false;
    }
}

bool Criterio::ComparaTextoAscii(const Clausula& c, std::string_view valor) const {
    if (c.op != Operador::Como)
        return Resultado(c.op, ComparaAsciiSinCaso(SinBlancosFinales(valor), c.texto));
    if (c.patron == Patron::Todo) return true;
    if (c.patron == Patron::Exacto) return ComparaAsciiSinCaso(SinBlancosFinales(valor), c.texto) == 0;
    if (!c.textoAscii) return false;  // a folded non-ASCII letter never meets an ASCII value
    const QStringView p(c.texto);
    const std::size_t np = static_cast<std::size_t>(p.size());
    switch (c.patron) {
    case Patron::Sufijo: {
        const std::string_view v = SinBlancosFinales(valor);
        return v.size() >= np && CoincideEn(v, v.size(), v.size() - np, p);
    }
    case Patron::Prefijo:
    case Patron::Contiene: {
        // A char(n) value reads back blank-padded to n: a prefix or a contained part
        // ending in blanks may run into the padding.
        const std::size_t largo = std::max(valor.size(), static_cast<std::size_t>(std::max(c.relleno, 0)));
        if (c.patron == Patron::Prefijo) return CoincideEn(valor, largo, 0, p);
        for (std::size_t desde = 0; desde + np <= largo; ++desde)
            if (CoincideEn(valor, largo, desde, p)) return true;
        return false;
    }
    default: return false;
    }
}

bool Criterio::EvaluaClausula(const Clausula& c, const QVariant& valor) const {
    if (valor.isNull()) return false;
    const int tipo = valor.typeId();
    switch (c.clase) {
    case ClaseDato::Texto:
        return ComparaTextoClausula(c, valor.toString());
    case ClaseDato::Moneda:
        if (tipo == QMetaType::LongLong && c.escalaExacta)
            return Resultado(c.op, ComparaEscalado(valor.toLongLong(), c.escalado, c.resto));
        return Resultado(c.op, ComparaDoble(valor.toDouble() / 10000.0, c.numero));
    case ClaseDato::Entero:
        if (tipo == QMetaType::LongLong && c.escalaExacta) {
            const qlonglong s = valor.toLongLong();
            if (s > -900000000000000LL && s < 900000000000000LL)
                return Resultado(c.op, ComparaEscalado(s * 10000, c.escalado, c.resto));
        }
        return Resultado(c.op, ComparaDoble(valor.toDouble(), c.numero));
    case ClaseDato::Real:
        return Resultado(c.op, ComparaDoble(valor.toDouble(), c.numero));
    case ClaseDato::Bit: {
        // Booleans as the objects hold them: True is -1.
        const int v = valor.toLongLong() != 0 ? -1 : 0;
        const int l = c.numero != 0 ? -1 : 0;
        return Resultado(c.op, v < l ? -1 : (v > l ? 1 : 0));
    }
    case ClaseDato::Fecha: {
        const QString s = valor.toString();
        int r;
        if (c.soloDia) {
            r = QStringView(s).left(10).compare(QStringView(c.fecha));
        } else if (s.size() >= 19) {
            r = QStringView(s).left(19).compare(QStringView(c.fecha));
        } else {
            // A date without its time part stands for midnight.
            const QString completo = (s.left(10) + QStringLiteral(" 00:00:00")).left(19);
            r = QStringView(completo).compare(QStringView(c.fecha));
        }
        return Resultado(c.op, r < 0 ? -1 : (r > 0 ? 1 : 0));
    }
    case ClaseDato::SinTipo:
        if (EsNumerico(valor) && c.literalNumerico && c.op != Operador::Como)
            return Resultado(c.op, ComparaDoble(valor.toDouble(), c.numero));
        return ComparaTextoClausula(c, valor.toString());
    }
    return false;
}

// ---------------------------------------------------------------------------
// Sort

Orden Orden::Analiza(const QString& texto, const QStringList& nombres, const QStringList& tipos) {
    Orden o;
    if (texto.trimmed().isEmpty()) return o;
    const QStringList partes = texto.split(QLatin1Char(','));
    for (const QString& parte : partes) {
        const QStringList palabras = parte.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (palabras.isEmpty() || palabras.size() > 2)
            Rechaza(errores::kCriterioInvalido,
                    QStringLiteral("El orden \"%1\" no es válido: cada parte es una columna seguida, "
                                   "si acaso, de ASC o DESC.")
                        .arg(texto));
        Clave k;
        for (int i = 0; i < nombres.size(); ++i)
            if (nombres[i].compare(palabras[0], Qt::CaseInsensitive) == 0) {
                k.columna = i;
                break;
            }
        if (k.columna < 0)
            Rechaza(errores::kColumnaDesconocida,
                    QStringLiteral("La columna %1 del orden \"%2\" no existe en el recordset.")
                        .arg(palabras[0], texto));
        if (palabras.size() == 2) {
            if (palabras[1].compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0) k.descendente = true;
            else if (palabras[1].compare(QLatin1String("ASC"), Qt::CaseInsensitive) != 0)
                Rechaza(errores::kCriterioInvalido,
                        QStringLiteral("El orden \"%1\" no es válido: %2 no es ASC ni DESC.")
                            .arg(texto, palabras[1]));
        }
        k.clase = ClaseDeTipo(k.columna < tipos.size() ? tipos[k.columna] : QString());
        o.claves_.push_back(k);
    }
    return o;
}

namespace {

int ComparaValores(ClaseDato clase, const QVariant& x, const QVariant& y) {
    const bool nx = x.isNull(), ny = y.isNull();
    if (nx || ny) return nx == ny ? 0 : (nx ? -1 : 1);  // nulls first, as the server sorts
    switch (clase) {
    case ClaseDato::Texto: return ComparaTexto(x.toString(), y.toString());
    case ClaseDato::Fecha: {
        const int r = x.toString().compare(y.toString());
        return r < 0 ? -1 : (r > 0 ? 1 : 0);
    }
    case ClaseDato::Entero:
    case ClaseDato::Moneda:
    case ClaseDato::Bit:
        if (x.typeId() == QMetaType::LongLong && y.typeId() == QMetaType::LongLong) {
            const qlonglong a = x.toLongLong(), b = y.toLongLong();
            return a < b ? -1 : (a > b ? 1 : 0);
        }
        return ComparaDoble(x.toDouble(), y.toDouble());
    case ClaseDato::Real: return ComparaDoble(x.toDouble(), y.toDouble());
    case ClaseDato::SinTipo: {
        const bool ex = EsNumerico(x), ey = EsNumerico(y);
        if (ex && ey) return ComparaDoble(x.toDouble(), y.toDouble());
        if (ex != ey) return ex ? -1 : 1;  // numbers before texts
        return ComparaTexto(x.toString(), y.toString());
    }
    }
    return 0;
}

}  // namespace

void Orden::Ordena(QVector<int>& filas, const QVector<QVector<QVariant>>& datos) const {
    int columnas = 0;
    for (const QVector<QVariant>& fila : datos) columnas = std::max(columnas, static_cast<int>(fila.size()));
    Ordena(filas, TablaCeldas::DeVariantes(datos, columnas));
}

void Orden::Ordena(QVector<int>& filas, const TablaCeldas& datos) const {
    if (claves_.empty() || filas.size() < 2) return;
    // The cells of each row, found once rather than at every comparison.
    std::vector<const Celda*> celdas(static_cast<size_t>(datos.Filas()));
    datos.RecorreFilas([&](int f, const Celda* fila) { celdas[static_cast<size_t>(f)] = fila; });
    // Text keys: a text of plain ASCII compares on its bytes, folded as it goes;
    // any other value of a text column is folded once, here, and compared by its
    // folded form (ASCII bytes are the code units of their text, so both kinds
    // order together as the folded texts do).
    std::vector<std::vector<QString>> plegados(claves_.size());
    for (size_t k = 0; k < claves_.size(); ++k) {
        const int c = claves_[k].columna;
        if (claves_[k].clase != ClaseDato::Texto || c >= datos.Columnas()) continue;
        for (int f : filas) {
            const Celda& celda = celdas[static_cast<size_t>(f)][c];
            if (celda.tipo == TipoCelda::Nulo) continue;
            if (celda.tipo == TipoCelda::Texto && EsAscii(datos.Bytes(celda))) continue;
            if (plegados[k].empty()) plegados[k].resize(static_cast<size_t>(datos.Filas()));
            plegados[k][static_cast<size_t>(f)] = PliegaTexto(datos.Variante(celda).toString());
        }
    }
    static const Celda nula;
    auto celdaDe = [&](int fila, int columna) -> const Celda& {
        return columna < datos.Columnas() ? celdas[static_cast<size_t>(fila)][columna] : nula;
    };
    auto comparaTexto = [&](size_t k, int a, const Celda& x, int b, const Celda& y) {
        const std::vector<QString>& p = plegados[k];
        auto plegado = [&p](int f) -> const QString* {
            return p.empty() || p[static_cast<size_t>(f)].isNull() ? nullptr : &p[static_cast<size_t>(f)];
        };
        const QString* pa = plegado(a);
        const QString* pb = plegado(b);
        if (!pa && !pb)
            return ComparaAsciiSinCaso(SinBlancosFinales(datos.Bytes(x)), SinBlancosFinales(datos.Bytes(y)));
        if (!pa) return ComparaAsciiSinCaso(SinBlancosFinales(datos.Bytes(x)), *pb);
        if (!pb) return -ComparaAsciiSinCaso(SinBlancosFinales(datos.Bytes(y)), *pa);
        const int r = pa->compare(*pb);
        return r < 0 ? -1 : (r > 0 ? 1 : 0);
    };
    auto compara = [&](size_t k, int a, int b) {
        const Clave& clave = claves_[k];
        const Celda& x = celdaDe(a, clave.columna);
        const Celda& y = celdaDe(b, clave.columna);
        const bool nx = x.tipo == TipoCelda::Nulo, ny = y.tipo == TipoCelda::Nulo;
        if (nx || ny) return nx == ny ? 0 : (nx ? -1 : 1);  // nulls first, as the server sorts
        switch (clave.clase) {
        case ClaseDato::Texto: return comparaTexto(k, a, x, b, y);
        case ClaseDato::Fecha:
            if (x.tipo == TipoCelda::Texto && y.tipo == TipoCelda::Texto) {
                const std::string_view sx = datos.Bytes(x), sy = datos.Bytes(y);
                if (EsAscii(sx) && EsAscii(sy)) return ComparaExacto(sx, sy);
            }
            break;
        case ClaseDato::Entero:
        case ClaseDato::Moneda:
        case ClaseDato::Bit:
            if (x.tipo == TipoCelda::Entero && y.tipo == TipoCelda::Entero)
                return x.entero < y.entero ? -1 : (x.entero > y.entero ? 1 : 0);
            break;
        case ClaseDato::Real:
        case ClaseDato::SinTipo: break;
        }
        return ComparaValores(clave.clase, datos.Variante(x), datos.Variante(y));
    };
    auto antes = [&](int a, int b) {
        for (size_t k = 0; k < claves_.size(); ++k) {
            const int r = compara(k, a, b);
            if (r != 0) return claves_[k].descendente ? r > 0 : r < 0;
        }
        return false;
    };
    std::stable_sort(filas.begin(), filas.end(), antes);
}

}  // namespace utilvex::bd

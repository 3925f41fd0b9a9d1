// The parser of criterion texts: a recursive descent over the tokens of the text,
// And binding tighter than Or, each clause's literal prepared once for its column.
// It recurses only into parentheses, whose depth is limited, so no text (typed or
// from a filter file) can exhaust the stack.
#include <QStringView>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ColacionAscii.h"
#include "Criterio.h"
#include "base/Regional.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/NumerosError.h"
#include "utilvex/bd/Colacion.h"

namespace utilvex::bd {

namespace {

// A literal read as a number, both as a double and as a whole count of ten-thousandths. When
// escalaExacta is false but valido is true, the number was too long to scale and only valor may be
// used. When resto is true, the real scaled value lies strictly between escalado and escalado + 1.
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
    // Anything left unread makes the text no number, so "1e5" fails at the "e"; a sign or a point
    // without digits fails too.
    if (i != t.size() || (entero.isEmpty() && fraccion.isEmpty())) return n;
    bool ok = false;
    n.valor = t.toString().toDouble(&ok);
    if (!ok || !std::isfinite(n.valor)) return n;
    n.valido = true;
    // Exact scaled form: at most 14 whole digits fit in 64 bits once scaled.
    while (entero.size() > 1 && entero[0] == QLatin1Char('0')) entero.remove(0, 1);
    // Leading zeros were removed first so that they don't use up the limit. Fourteen nines scaled
    // by 10,000 stay below 10^18, while fifteen digits could pass the 64-bit maximum of about 9.2
    // x 10^18. The number stays valid, without its scaled form.
    if (entero.size() > 14) return n;
    std::int64_t m = entero.isEmpty() ? 0 : entero.toLongLong();
    // Padding on the right gives each decimal its place: "5" becomes "5000", so 1.5 is stored as
    // 15000.
    QString cuatro = fraccion.left(4).leftJustified(4, QLatin1Char('0'));
    m = m * 10000 + cuatro.toLongLong();
    bool cortado = false;
    // Only a nonzero digit after the fourth decimal counts as a remainder. 1.23456 gives 12345
    // with resto set, -1.23456 gives -12346 with resto set, and 1.23450 gives 12345 without it.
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

enum class Ficha { Fin, AbreParen, CierraParen, Palabra, Operador, Numero, Apostrofos, Almohadillas };

struct Token {
    Ficha ficha = Ficha::Fin;
    QString texto;      // word, operator, number as written, or the literal's content
    qsizetype pos = 0;  // 0-based position in the criterion
};

}  // namespace

// Works with one token of lookahead, held in actual_. Each parsing method expects its first token
// to be there already and leaves the first token after its part, so a Lee() too many or too few
// shifts everything that follows. Errors leave as exceptions, and the object is then abandoned
// with its state half advanced.
class AnalizadorCriterio {
public:
    AnalizadorCriterio(const QString& texto, const QStringList& nombres, const QStringList& tipos)
        : texto_(texto), nombres_(nombres), tipos_(tipos) {}

    // Blank text is accepted and returns a Criterio with no nodes or clauses, before any column is
    // looked up. Otherwise the whole text must be one expression: in "a = 1 b" the trailing "b" is
    // an error. crit_ points to the local result, so the methods that add nodes or clauses may run
    // only during this call.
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
    // Positions count from 0 inside the parser and from 1 in the message.
    [[noreturn]] void Invalido(const QString& motivo, qsizetype pos) {
        throw ErrorLdv(
            errores::kCriterioInvalido,
            QStringLiteral("El criterio \"%1\" no es válido: %2 (posición %3).").arg(texto_, motivo).arg(pos + 1));
    }
    // For a value that is well formed but doesn't suit its column or operator; the message carries
    // no position.
    [[noreturn]] void ValorInvalido(const QString& motivo) {
        throw ErrorLdv(errores::kCriterioInvalido,
                       QStringLiteral("El criterio \"%1\" no es válido: %2.").arg(texto_, motivo));
    }

    static bool EsLetra(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }

    // Reads the next token into actual_.
    void Lee() {
        const qsizetype n = texto_.size();
        while (i_ < n && texto_[i_].isSpace()) ++i_;
        // A fresh token is already Fin, so reaching the end needs no further step. Its position is
        // then the text's length, which places "ends too soon" errors just past the last
        // character.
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
            // "=" never joins what follows, ">" joins only "=", and "<" joins "=" or ">". So "<>"
            // is one operator, while "=<" is two tokens and fails later for want of a value.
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
                    // A doubled apostrophe stands for one inside the text: 'd''or' yields d'or.
                    // The pair has to be tested before the closing case, or the literal would end
                    // at its first half. An empty literal '' is still a token, with empty content.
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
            // There is no escape between # signs: the next one always closes the value, and "##"
            // gives an empty one.
            const qsizetype fin = texto_.indexOf(QLatin1Char('#'), i_);
            if (fin < 0) Invalido(QStringLiteral("falta el signo # que cierra el valor"), actual_.pos);
            actual_.texto = texto_.mid(i_, fin - i_);
            i_ = fin + 1;
        } else if (c.isDigit() || c == QLatin1Char('.') ||
                   ((c == QLatin1Char('-') || c == QLatin1Char('+')) && i_ + 1 < n &&
                    (texto_[i_ + 1].isDigit() || texto_[i_ + 1] == QLatin1Char('.')))) {
            actual_.ficha = Ficha::Numero;
            // Letters and further points are swallowed on purpose, so "12abc" or "1.2.3" is one
            // token that LeeNumero rejects whole, instead of a valid number followed by a stray
            // word. Starting one past i_ skips a sign, which the condition above admits only
            // before a digit or a point.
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

    // Keywords are ordinary words recognised by where they stand, in any letter case. A column
    // named "like" can therefore still be used where a column name is expected.
    bool EsPalabra(const char* palabra) const {
        return actual_.ficha == Ficha::Palabra &&
               actual_.texto.compare(QLatin1String(palabra), Qt::CaseInsensitive) == 0;
    }

    // The meaning of a and b depends on the class: a leaf has its clause's index and -1, while an
    // And or Or node has the start and length of its run in operandos_. Nodes refer to each other
    // by index, which stays valid as the array grows.
    int NuevoNodo(Criterio::Nodo::Clase clase, int a, int b) {
        crit_->nodos_.push_back(Criterio::Nodo{clase, a, b});
        return static_cast<int>(crit_->nodos_.size()) - 1;
    }

    // One node over every operand of a chain joined by `palabra`; a single operand
    // is itself.
    template <class Operando>
    int Cadena(const char* palabra, Criterio::Nodo::Clase clase, Operando operando) {
        const int primero = operando();
        if (!EsPalabra(palabra)) return primero;
        // The operands are gathered locally because parsing one may append runs of its own to
        // operandos_; writing them there directly would break up this chain's contiguous run. For
        // "a = 1 or b = 2 and c = 3" the leaves are nodes 0, 1 and 2. The And stores [1, 2] and
        // becomes node 3 (start 0, length 2); the Or then appends [0, 3] and becomes node 4 (start
        // 2, length 2).
        std::vector<int> partes{primero};
        while (EsPalabra(palabra)) {
            Lee();
            partes.push_back(operando());
        }
        std::vector<int>& ops = crit_->operandos_;
        const int inicio = static_cast<int>(ops.size());
        ops.insert(ops.end(), partes.begin(), partes.end());
        return NuevoNodo(clase, inicio, static_cast<int>(partes.size()));
    }

    // Precedence comes from the call order: each operand of an Or is a complete And chain.
    int Expresion() {
        return Cadena("or", Criterio::Nodo::O, [this] { return Termino(); });
    }

    int Termino() {
        return Cadena("and", Criterio::Nodo::Y, [this] { return Primario(); });
    }

    // Parentheses leave no node of their own; the inner expression's index is returned as it is,
    // so grouping shows only in the tree's shape.
    int Primario() {
        if (actual_.ficha == Ficha::AbreParen) {
            const qsizetype abre = actual_.pos;
            // The check comes before the recursion, so the limit bounds the stack as well. The
            // count drops again on leaving, so it measures depth and not the total: "(a = 1) or (b
            // = 2)" reaches only 1.
            if (++anidamiento_ > Criterio::kMaxAnidamiento)
                Invalido(QStringLiteral("anida más de %1 paréntesis").arg(Criterio::kMaxAnidamiento), abre);
            Lee();
            const int dentro = Expresion();
            --anidamiento_;
            if (actual_.ficha != Ficha::CierraParen)
                Invalido(QStringLiteral("falta el paréntesis que cierra el abierto en la posición %1").arg(abre + 1),
                         actual_.pos);
            Lee();
            return dentro;
        }
        crit_->clausulas_.push_back(LeeClausula());
        return NuevoNodo(Criterio::Nodo::Hoja, static_cast<int>(crit_->clausulas_.size()) - 1, -1);
    }

    // Names match without regard to case, and the first column wins when a name is repeated.
    int BuscaColumna(const QString& nombre) const {
        for (int k = 0; k < nombres_.size(); ++k)
            if (nombres_[k].compare(nombre, Qt::CaseInsensitive) == 0) return k;
        return -1;
    }

    // The order is fixed as column, operator, value, so "1 = a" is refused at its first token. The
    // column is resolved before the operator is read, because its declared type decides how the
    // value is prepared.
    Criterio::Clausula LeeClausula() {
        if (actual_.ficha != Ficha::Palabra)
            Invalido(actual_.ficha == Ficha::Fin ? QStringLiteral("termina donde se esperaba una condición")
                                                 : QStringLiteral("se esperaba el nombre de una columna"),
                     actual_.pos);
        Criterio::Clausula c;
        const QString nombre = actual_.texto;
        c.columna = BuscaColumna(nombre);
        if (c.columna < 0)
            throw ErrorLdv(
                errores::kColumnaDesconocida,
                QStringLiteral("La columna %1 del criterio \"%2\" no existe en el recordset.").arg(nombre, texto_));
        // The type list may be shorter than the name list; a column beyond its end is treated as
        // declared with an empty type.
        const TipoDeclarado tipo = LeeTipoDeclarado(c.columna < tipos_.size() ? tipos_[c.columna] : QString());
        c.clase = tipo.clase;
        c.relleno = tipo.ancho;
        Lee();

        if (actual_.ficha == Ficha::Operador) {
            // This refers to the current token's own text, so it must be used up before the next
            // Lee() replaces it.
            const QString& o = actual_.texto;
            if (o == QLatin1String(">"))
                c.op = Criterio::Operador::Mayor;
            else if (o == QLatin1String("<"))
                c.op = Criterio::Operador::Menor;
            else if (o == QLatin1String("="))
                c.op = Criterio::Operador::Igual;
            else if (o == QLatin1String(">="))
                c.op = Criterio::Operador::MayorIgual;
            else if (o == QLatin1String("<="))
                c.op = Criterio::Operador::MenorIgual;
            else
                c.op = Criterio::Operador::Diferente;
        } else if (EsPalabra("like")) {
            c.op = Criterio::Operador::Como;
        } else {
            Invalido(QStringLiteral("se esperaba un operador (>, <, =, >=, <=, <> o like) después de %1").arg(nombre),
                     actual_.pos);
        }
        Lee();

        // A copy is needed because the next Lee() overwrites actual_ while the value is still to
        // be prepared.
        const Token valor = actual_;
        if (valor.ficha != Ficha::Numero && valor.ficha != Ficha::Apostrofos && valor.ficha != Ficha::Almohadillas)
            Invalido(QStringLiteral("falta el valor con que se compara %1").arg(nombre), valor.pos);
        Lee();
        PreparaValor(c, nombre, valor);
        return c;
    }

    // Checks the literal against the column's class and stores the forms that class needs. The
    // numeric reading is tried on every literal, quoted ones included, so '12' is accepted for a
    // numeric column just as 12 is.
    void PreparaValor(Criterio::Clausula& c, const QString& nombre, const Token& valor) {
        c.literal = valor.texto;
        const Numero num = LeeNumero(valor.texto);
        // Only a bare number has to parse here; a quoted text that is no number may still suit a
        // text or date column.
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
            if (como)
                PreparaPatron(c);
            else
                c.texto = PliegaTexto(c.literal);
            // A bare number compared with a text column keeps its written form, so 007 is folded
            // as "007" and not as "7".
            break;
        case ClaseDato::Entero:
        case ClaseDato::Moneda:
        case ClaseDato::Real:
        case ClaseDato::Bit:
            if (como) ValorInvalido(QStringLiteral("like sólo compara columnas de texto y %1 no lo es").arg(nombre));
            if (!num.valido)
                ValorInvalido(
                    QStringLiteral("la columna %1 es numérica y \"%2\" no es un número").arg(nombre, valor.texto));
            break;
        case ClaseDato::Fecha: {
            if (como) ValorInvalido(QStringLiteral("like sólo compara columnas de texto y %1 no lo es").arg(nombre));
            // A bare number is refused before any date parsing; a date has to come between
            // apostrophes or # signs.
            if (valor.ficha == Ficha::Numero)
                ValorInvalido(
                    QStringLiteral("la columna %1 es una fecha y %2 no es una fecha").arg(nombre, valor.texto));
            const auto momento = base::regional::LeeFechaHora(valor.texto);
            if (!momento)
                ValorInvalido(QStringLiteral("la columna %1 es una fecha y \"%2\" no es una fecha válida")
                                  .arg(nombre, valor.texto));
            // Both accepted date shapes need a colon to carry a time, so its absence means only a
            // day was given. "5/3/2024 00:00" is thus not a day alone, although it reads as the
            // same moment as "5/3/2024".
            c.soloDia = !valor.texto.contains(QLatin1Char(':'));
            // The date is rewritten year first with fixed widths, whatever order was typed:
            // "5/3/24" becomes "2024-03-05" and "5/3/24 18:05" becomes "2024-03-05 18:05:00". In
            // this form, text order is date order.
            c.fecha = c.soloDia ? momento->date().toString(QStringLiteral("yyyy-MM-dd"))
                                : momento->toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            break;
        }
        }
    }

    // Takes at most one wildcard off each end and turns what is left into a pattern kind plus a
    // folded text: "ab*" is a prefix, "*ab" a suffix, "*ab*" a contained part and "ab" an exact
    // match.
    void PreparaPatron(Criterio::Clausula& c) {
        QString p = c.literal;
        auto comodin = [](QChar ch) { return ch == QLatin1Char('*') || ch == QLatin1Char('%'); };
        bool alInicio = false, alFinal = false;
        if (!p.isEmpty() && comodin(p.front())) {
            alInicio = true;
            p.remove(0, 1);
        }
        // This looks at what remains after the first removal, so a lone "*" is counted once and
        // leaves an empty text. "**" empties it as well, while "***" leaves one in the middle and
        // is refused below.
        if (!p.isEmpty() && comodin(p.back())) {
            alFinal = true;
            p.chop(1);
        }
        if (std::any_of(p.begin(), p.end(), comodin))
            ValorInvalido(QStringLiteral("like admite los comodines * y % sólo al principio o al final "
                                         "del patrón \"%1\"")
                              .arg(c.literal));
        const QString plegado = PliegaConBlancos(p);
        // An empty remainder matches everything only if a wildcard was given; like '' stays an
        // exact match with empty text.
        if (p.isEmpty() && (alInicio || alFinal))
            c.patron = Criterio::Patron::Todo;
        else if (alInicio && alFinal)
            c.patron = Criterio::Patron::Contiene;
        else if (alFinal)
            c.patron = Criterio::Patron::Prefijo;
        else if (alInicio)
            c.patron = Criterio::Patron::Sufijo;
        else
            c.patron = Criterio::Patron::Exacto;
        // An exact or suffix pattern ignores trailing blanks as the comparison does;
        // a prefix or contained part keeps them (the value counts as blank-padded).
        if (c.patron == Criterio::Patron::Exacto || c.patron == Criterio::Patron::Sufijo)
            c.texto = SinBlancosFinales(plegado);
        else
            c.texto = plegado;
        // Computed last, because it has to describe the final text after any trailing blanks are
        // gone.
        c.textoAscii = EsAscii(c.texto);
    }

    // These three are references, so the caller's text and lists must outlive the parser.
    const QString& texto_;
    const QStringList& nombres_;
    const QStringList& tipos_;
    // Index of the first character not yet read, already past the token in actual_.
    qsizetype i_ = 0;
    int anidamiento_ = 0;  // parentheses open around the current token
    Token actual_;
    Criterio* crit_ = nullptr;
};

// The parser lives only for this call, so its references to the arguments stay valid throughout.
Criterio Criterio::Analiza(const QString& texto, const QStringList& nombres, const QStringList& tipos) {
    AnalizadorCriterio a(texto, nombres, tipos);
    return a.Analiza();
}

}  // namespace utilvex::bd

#pragma once
// Criterion texts of a recordset's Filter and Find: parsed once against the
// recordset's columns (AnalizadorCriterio.cpp), then evaluated in memory over the
// rows as fetched (Criterio.cpp). A criterion is never turned into SQL. The sort
// texts of its Sort are Orden.h.
//
// Criterion syntax: clauses "Column op value" joined by And / Or (any letter case;
// And binds tighter than Or; parentheses group). op is >, <, =, >=, <=, <> or like.
// The value is a number with "." decimals, a text between apostrophes (a doubled
// apostrophe inside stands for one), or a value between "#" signs: a date for a
// date column, a text for a text column. Blanks between the parts are optional.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <cstdint>
#include <string_view>
#include <vector>

#include "TablaCeldas.h"
#include "TipoDeclarado.h"

namespace utilvex::bd {

class Criterio {
public:
    Criterio() = default;

    // Deepest nesting of parentheses a criterion may have.
    static constexpr int kMaxAnidamiento = 64;

    // Parses `texto` against the recordset's column names and declared types.
    // Throws ErrorLdv: kCriterioInvalido for a text that does not parse, that nests
    // parentheses deeper than kMaxAnidamiento, or a value that does not fit its column, kColumnaDesconocida for a
    // column name that is not among `nombres` (matched without regard to case). An empty or blank text gives an empty
    // criterion, which every row satisfies.
    static Criterio Analiza(const QString& texto, const QStringList& nombres, const QStringList& tipos);

    bool Vacio() const { return raiz_ < 0; }
    int NumClausulas() const { return static_cast<int>(clausulas_.size()); }

    // Whether a fetched row satisfies the criterion. Integers and money compare as
    // 64-bit integers, dates and ASCII texts on their bytes; other texts are
    // converted once per compared cell.
    bool Cumple(const TablaCeldas& tabla, const Celda* fila) const;  // the cells of a row of `tabla`
    bool Cumple(const TablaCeldas& tabla, int fila) const { return Cumple(tabla, tabla.Fila(fila)); }
    // The same for one row built by hand (raw values as SQLite gives them).
    bool Cumple(const QVector<QVariant>& fila) const;

    enum class Operador { Mayor, Menor, Igual, MayorIgual, MenorIgual, Diferente, Como };

private:
    enum class Patron { Exacto, Prefijo, Sufijo, Contiene, Todo };

    struct Clausula {
        int columna = -1;
        ClaseDato clase = ClaseDato::SinTipo;
        Operador op = Operador::Igual;

        // The literal as written (text inside the quotes or "#" signs, or the number).
        QString literal;
        bool literalNumerico = false;  // the literal reads as a number

        // Text columns: the literal folded (compared) or the like pattern's core.
        QString texto;
        bool textoAscii = true;
        Patron patron = Patron::Exacto;
        int relleno = 0;  // n of a char(n) column, whose values read back padded to n

        // Numbers: the literal as a double and, when it fits, exactly as
        // floor(value x 10,000) plus whether a remainder was cut off.
        double numero = 0;
        bool escalaExacta = false;
        std::int64_t escalado = 0;
        bool resto = false;

        // Dates: "yyyy-MM-dd" (literal without a time: compared with the value's
        // day) or "yyyy-MM-dd HH:mm:ss".
        QString fecha;
        bool soloDia = false;
    };

    // A chain "x And y And z" is one node over all its operands, so a long flat
    // chain is evaluated by a loop; only parentheses nest (at most kMaxAnidamiento).
    struct Nodo {
        enum Clase { Hoja, Y, O } clase = Hoja;
        int a = -1;  // Hoja: clause index; Y/O: first operand in operandos_
        int b = 0;   // Y/O: number of operands
    };

    bool Evalua(int nodo, const TablaCeldas& tabla, const Celda* fila) const;
    bool EvaluaCelda(const Clausula& c, const TablaCeldas& tabla, const Celda& celda) const;
    // The general path, on the value as a QVariant: what a cell that no fast path
    // takes is evaluated by.
    bool EvaluaClausula(const Clausula& c, const QVariant& valor) const;
    static bool Resultado(Operador op, int comparacion);
    bool ComparaTextoClausula(const Clausula& c, const QString& valor) const;
    // A text of ASCII bytes (the most common case) without building a QString.
    bool ComparaTextoAscii(const Clausula& c, std::string_view valor) const;

    friend class AnalizadorCriterio;
    std::vector<Clausula> clausulas_;
    std::vector<Nodo> nodos_;
    std::vector<int> operandos_;  // node indices of the chains' operands
    int raiz_ = -1;
};

}  // namespace utilvex::bd

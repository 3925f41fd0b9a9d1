/*
 * Rewrites SQL by insertion: the text is cut into pieces, wrappers are noted before and after
 * chosen pieces, and the original is then copied out with those notes in place. Statements are
 * taken one at a time between top-level semicolons, and all work on one is bounded by the current
 * piece range. Tables and aliases must be gathered before a name can be judged a folded column,
 * and that judgement decides what gets wrapped. Comparisons are handled before ORDER BY and GROUP
 * BY, because the grouping step must know which bare columns are already folded.
 */
#include "PliegueSql.h"

#include <QSet>
#include <QStringView>
#include <vector>

namespace utilvex::bd {
namespace {

// Cita is a double-quoted name and Literal a single-quoted text; Parametro is a dollar sign with
// digits, such as $1. Signo covers operators and punctuation alike.
enum class Clase { Nombre, Cita, Literal, Numero, Parametro, Signo };

// texto stays empty for literals, numbers and parameters, whose wording plays no part in the
// rewriting; their place in the text is enough to copy them.
struct Pieza {
    qsizetype ini = 0, fin = 0;  // [ini, fin) in the text
    Clase clase = Clase::Signo;
    QString texto;  // lower case for names (without quotes), the sign itself
};

// Dots, commas, parentheses, semicolons and colons are not here, so they never join a run of
// operator signs.
bool EsSignoOperador(QChar c) { return QStringView(u"+-*/<>=~!@#%^&|`?").contains(c); }

// The pieces of a statement, blanks and comments left out.
std::vector<Pieza> Piezas(const QString& sql) {
    // Each branch below either skips ahead or sets x.fin beyond i, so the scan advances on any
    // character. Pieces come out in text order and do not overlap, which Corre relies on when it
    // copies the gaps between them.
    std::vector<Pieza> p;
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = sql.at(i);
        Pieza x;
        x.ini = i;
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == u'-' && i + 1 < n && sql.at(i + 1) == u'-') {
            while (i < n && sql.at(i) != u'\n') ++i;
            continue;
        }
        if (c == u'/' && i + 1 < n && sql.at(i + 1) == u'*') {
            const qsizetype j = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = j < 0 ? n : j + 2;
            continue;
        }
        if (c == u'\'' || c == u'"') {
            const qsizetype j = CierreDeCita(sql, i);
            // An unclosed quote runs to the end of the text, so fin never passes n.
            x.fin = j < n ? j + 1 : n;
            x.clase = c == u'"' ? Clase::Cita : Clase::Literal;
            // Lower case lets a quoted name match the keys of ColumnasPorTabla, while the class
            // Cita keeps a quoted "order" from being taken for the keyword.
            if (c == u'"') x.texto = sql.mid(i + 1, j - i - 1).toLower();
        } else if (c == u'$' && i + 1 < n && sql.at(i + 1).isDigit()) {
            qsizetype j = i + 1;
            while (j < n && sql.at(j).isDigit()) ++j;
            x.fin = j;
            x.clase = Clase::Parametro;
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && sql.at(i + 1).isDigit())) {
            // Letters are taken too, so 1e5 is one piece. 1.5e-3 becomes 1.5e, - and 3, which
            // Adelante and Atras join again as arithmetic.
            qsizetype j = i;
            while (j < n && (sql.at(j).isLetterOrNumber() || sql.at(j) == u'.')) ++j;
            x.fin = j;
            x.clase = Clase::Numero;
        } else if (c.isLetter() || c == u'_') {
            qsizetype j = i;
            while (j < n && (sql.at(j).isLetterOrNumber() || sql.at(j) == u'_' || sql.at(j) == u'$')) ++j;
            x.fin = j;
            x.clase = Clase::Nombre;
            x.texto = sql.mid(i, j - i).toLower();
        } else if (c == u':' && i + 1 < n && sql.at(i + 1) == u':') {
            x.fin = i + 2;
            x.texto = QStringLiteral("::");
        } else if (EsSignoOperador(c)) {
            // PostgreSQL's reading of an operator: a run of signs, not ending in + or -
            // unless it holds one of ~!@#%^&|`?.
            qsizetype j = i;
            while (j < n && EsSignoOperador(sql.at(j)) && !(sql.at(j) == u'-' && j + 1 < n && sql.at(j + 1) == u'-') &&
                   !(sql.at(j) == u'/' && j + 1 < n && sql.at(j + 1) == u'*'))
                ++j;
            QString s = sql.mid(i, j - i);
            bool raro = false;
            for (const QChar k : s) raro = raro || QStringView(u"~!@#%^&|`?").contains(k);
            while (s.size() > 1 && !raro && (s.endsWith(u'+') || s.endsWith(u'-'))) s.chop(1);
            // The end is counted from the shortened sign, so what was chopped is read again as its
            // own piece: ">=-1" gives ">=", "-" and "1", and the comparison is recognised.
            x.fin = i + s.size();
            x.texto = s;
        } else {
            x.fin = i + 1;
            x.texto = QString(c);
        }
        i = x.fin;
        p.push_back(std::move(x));
    }
    return p;
}

// Words that end an operand or begin a clause, never a column or a function.
const QSet<QString>& Reservadas() {
    // An unquoted word in this set stops an operand and cannot be an alias, which is how "cta
    // WHERE" is told from "cta c". Adding a word here also stops columns of that name from being
    // folded unless they are quoted.
    static const QSet<QString> r = {
        QStringLiteral("select"),    QStringLiteral("from"),      QStringLiteral("where"),
        QStringLiteral("and"),       QStringLiteral("or"),        QStringLiteral("not"),
        QStringLiteral("on"),        QStringLiteral("join"),      QStringLiteral("inner"),
        QStringLiteral("left"),      QStringLiteral("right"),     QStringLiteral("full"),
        QStringLiteral("outer"),     QStringLiteral("cross"),     QStringLiteral("natural"),
        QStringLiteral("using"),     QStringLiteral("group"),     QStringLiteral("order"),
        QStringLiteral("by"),        QStringLiteral("having"),    QStringLiteral("limit"),
        QStringLiteral("offset"),    QStringLiteral("union"),     QStringLiteral("intersect"),
        QStringLiteral("except"),    QStringLiteral("all"),       QStringLiteral("distinct"),
        QStringLiteral("as"),        QStringLiteral("in"),        QStringLiteral("is"),
        QStringLiteral("between"),   QStringLiteral("like"),      QStringLiteral("ilike"),
        QStringLiteral("similar"),   QStringLiteral("escape"),    QStringLiteral("when"),
        QStringLiteral("then"),      QStringLiteral("else"),      QStringLiteral("end"),
        QStringLiteral("case"),      QStringLiteral("set"),       QStringLiteral("values"),
        QStringLiteral("into"),      QStringLiteral("insert"),    QStringLiteral("update"),
        QStringLiteral("delete"),    QStringLiteral("returning"), QStringLiteral("with"),
        QStringLiteral("exists"),    QStringLiteral("any"),       QStringLiteral("some"),
        QStringLiteral("asc"),       QStringLiteral("desc"),      QStringLiteral("nulls"),
        QStringLiteral("collate"),   QStringLiteral("over"),      QStringLiteral("partition"),
        QStringLiteral("window"),    QStringLiteral("filter"),    QStringLiteral("do"),
        QStringLiteral("conflict"),  QStringLiteral("default"),   QStringLiteral("lateral"),
        QStringLiteral("only"),      QStringLiteral("fetch"),     QStringLiteral("for"),
        QStringLiteral("symmetric"),
    };
    return r;
}

// Inside the parentheses of one of these a grouped column is left as it stands, since SQL does not
// allow an aggregate directly within another.
const QSet<QString>& Agregados() {
    static const QSet<QString> a = {
        QStringLiteral("count"),        QStringLiteral("sum"),        QStringLiteral("min"),
        QStringLiteral("max"),          QStringLiteral("avg"),        QStringLiteral("total"),
        QStringLiteral("group_concat"), QStringLiteral("string_agg"), QStringLiteral("array_agg"),
        QStringLiteral("bool_and"),     QStringLiteral("bool_or"),    QStringLiteral("every")};
    return a;
}

// No means the operand is not a known column, so the other side of a comparison may decide. Exacta
// is a known column that compares exactly, and as the left operand it settles the matter against
// folding.
enum class Columna { No, Pliega, Exacta };

// Keeps references to the text and the column map, so both must outlive the object. Piece indexes
// are absolute over the whole text, while ini_ and fin_ narrow most lookups to the statement being
// worked on.
class Pliegue {
public:
    Pliegue(const QString& sql, const ColumnasPorTabla& columnas)
        : sql_(sql),
          cols_(columnas),
          p_(Piezas(sql)),
          antes_(p_.size()),
          despues_(p_.size()),
          envuelta_(p_.size(), false) {
        // Pairs the parentheses and gives each piece its depth. Both parentheses carry the depth
        // outside them: in "a (b)" the depths are 0, 0, 1, 0. One without a partner keeps -1 in
        // par_.
        const int n = Cuantas();
        par_.assign(static_cast<size_t>(n), -1);
        prof_.assign(static_cast<size_t>(n), 0);
        std::vector<int> pila;
        for (int i = 0; i < n; ++i) {
            prof_[static_cast<size_t>(i)] = static_cast<int>(pila.size());
            if (Es(i, u"(")) {
                pila.push_back(i);
            } else if (Es(i, u")") && !pila.empty()) {
                par_[static_cast<size_t>(i)] = pila.back();
                par_[static_cast<size_t>(pila.back())] = i;
                pila.pop_back();
                prof_[static_cast<size_t>(i)] = static_cast<int>(pila.size());
            }
        }
    }

    // Whether the statement starting at piece i compares rows.
    bool Compara(int i) const {
        // Looks at absolute positions, not at the current range, so it can be asked before
        // Segmento has set one. An opening parenthesis counts too, for a statement such as
        // "(SELECT ...) UNION ...".
        static const QSet<QString> lecturas = {QStringLiteral("select"), QStringLiteral("with"),
                                               QStringLiteral("insert"), QStringLiteral("update"),
                                               QStringLiteral("delete"), QStringLiteral("values")};
        if (i >= Cuantas()) return false;
        const Pieza& x = p_[static_cast<size_t>(i)];
        return Es(i, u"(") || (x.clase == Clase::Nombre && lecturas.contains(x.texto));
    }

    QString Corre(bool& faltaTabla) {
        const int n = Cuantas();
        int ini = 0;
        for (int i = 0; i <= n; ++i) {
            // The turn with i == n closes a last statement that has no semicolon, and must be
            // tested first because no piece exists there. Empty statements, as in ";;", are passed
            // over.
            if (i == n || (Es(i, u";") && Prof(i) == 0)) {
                if (i > ini) Segmento(ini, i, faltaTabla);
                ini = i + 1;
            }
        }
        // Blanks and comments belong to no piece, so they are copied from the gaps. Pieces are
        // copied as written, not from their lower-case texto, and with no notes the result equals
        // the input.
        QString t;
        t.reserve(sql_.size() + 64);
        qsizetype desde = 0;
        for (int i = 0; i < n; ++i) {
            const Pieza& x = p_[static_cast<size_t>(i)];
            t += QStringView(sql_).mid(desde, x.ini - desde);
            t += antes_[static_cast<size_t>(i)];
            t += QStringView(sql_).mid(x.ini, x.fin - x.ini);
            t += despues_[static_cast<size_t>(i)];
            desde = x.fin;
        }
        t += QStringView(sql_).mid(desde);
        return t;
    }

private:
    int Cuantas() const { return static_cast<int>(p_.size()); }
    // Null outside the current statement, so callers can ask about neighbours such as i - 1 or k +
    // 2 without checking bounds first.
    const Pieza* P(int i) const { return i >= ini_ && i < fin_ ? &p_[static_cast<size_t>(i)] : nullptr; }
    // Covers all pieces of the text; EsDentro is the form that stops at the edges of the
    // statement.
    bool Es(int i, QStringView signo) const {
        return i >= 0 && i < Cuantas() && p_[static_cast<size_t>(i)].clase == Clase::Signo &&
               p_[static_cast<size_t>(i)].texto == signo;
    }
    bool EsDentro(int i, QStringView signo) const { return P(i) && Es(i, signo); }
    bool Palabra(int i, QStringView w) const { return P(i) && P(i)->clase == Clase::Nombre && P(i)->texto == w; }
    // A quoted name always qualifies, even when it spells a reserved word.
    bool EsNombre(int i) const {
        const Pieza* x = P(i);
        return x && (x->clase == Clase::Cita || (x->clase == Clase::Nombre && !Reservadas().contains(x->texto)));
    }
    int Prof(int i) const { return prof_[static_cast<size_t>(i)]; }
    int Par(int i) const { return par_[static_cast<size_t>(i)]; }

    // Whether piece i ends an operand (so a following "-" is binary).
    bool FinDeOperando(int i) const {
        const Pieza* x = P(i);
        if (!x) return false;
        if (x->clase == Clase::Signo) return x->texto == u")";
        // END is reserved but closes a CASE, so "end - 1" is a subtraction, while the minus in
        // "where -1" is a sign.
        if (x->clase == Clase::Nombre) return !Reservadas().contains(x->texto) || x->texto == u"end";
        return true;
    }
    static bool Aritmetico(const Pieza* x) {
        // These signs continue an operand. Any other, a comparison for instance, ends it, and a
        // null piece counts as an end too.
        static const QSet<QString> s = {QStringLiteral("||"), QStringLiteral("+"), QStringLiteral("-"),
                                        QStringLiteral("*"),  QStringLiteral("/"), QStringLiteral("%"),
                                        QStringLiteral("^")};
        return x && x->clase == Clase::Signo && s.contains(x->texto);
    }

    // Gives the last piece of one operand without operators around it: a constant, a parenthesis,
    // a CASE, or a name with its dots and call. For "f(a, b)" that is the closing parenthesis.
    // Reserved words other than CASE give -1.
    int FinPrimario(int k) const {
        const Pieza* x = P(k);
        if (!x) return -1;
        if (x->clase == Clase::Literal || x->clase == Clase::Numero || x->clase == Clase::Parametro) return k;
        if (x->clase == Clase::Signo) return x->texto == u"(" && Par(k) >= 0 && Par(k) < fin_ ? Par(k) : -1;
        if (x->clase == Clase::Nombre && x->texto == u"case") {
            // Counts nested CASEs so that an inner END does not close the outer one.
            int nivel = 0;
            for (int j = k; j < fin_; ++j) {
                if (Palabra(j, u"case")) ++nivel;
                if (Palabra(j, u"end") && --nivel == 0) return j;
            }
            return -1;
        }
        if (!EsNombre(k)) return -1;
        while (EsDentro(k + 1, u".") && EsNombre(k + 2)) k += 2;
        if (EsDentro(k + 1, u"(") && Par(k + 1) >= 0 && Par(k + 1) < fin_) return Par(k + 1);
        return k;
    }

    // The mirror of FinPrimario: from the last piece of a simple operand back to its first.
    int InicioPrimario(int k) const {
        const Pieza* x = P(k);
        if (!x) return -1;
        if (x->clase == Clase::Literal || x->clase == Clase::Numero || x->clase == Clase::Parametro) return k;
        if (x->clase == Clase::Signo) {
            // Par is -1 for a parenthesis without partner, and ini_ is never negative, so this one
            // test also rejects that case.
            if (x->texto != u")" || Par(k) < ini_) return -1;
            int s = Par(k);
            // A name before the parenthesis makes it a call, and the name belongs to the operand.
            // EXISTS is reserved, so it has to be named apart; after IN the operand starts at the
            // parenthesis itself.
            if (EsNombre(s - 1) || Palabra(s - 1, u"exists")) {
                --s;
                while (EsDentro(s - 1, u".") && EsNombre(s - 2)) s -= 2;
            }
            return s;
        }
        if (x->clase == Clase::Nombre && x->texto == u"end") {
            int nivel = 0;
            for (int j = k; j >= ini_; --j) {
                if (Palabra(j, u"end")) ++nivel;
                if (Palabra(j, u"case") && --nivel == 0) return j;
            }
            return -1;
        }
        if (!EsNombre(k)) return -1;
        while (EsDentro(k - 1, u".") && EsNombre(k - 2)) k -= 2;
        return k;
    }

    // The last piece of the operand that starts at k (-1 if none).
    int Adelante(int k) const {
        // Each turn takes leading signs, one simple operand and its casts or COLLATE, then goes on
        // if an arithmetic sign follows. Precedence does not matter, since just the extent is
        // sought: "a + b * 2 < c" ends at the 2.
        for (;;) {
            while (EsDentro(k, u"-") || EsDentro(k, u"+")) ++k;
            k = FinPrimario(k);
            if (k < 0) return -1;
            for (;;) {
                if (EsDentro(k + 1, u"::") && EsNombre(k + 2)) {
                    k += 2;
                    // The length of a type is part of the cast, so "x::varchar(20)" ends at its
                    // parenthesis.
                    if (EsDentro(k + 1, u"(") && Par(k + 1) >= 0 && Par(k + 1) < fin_) k = Par(k + 1);
                } else if (Palabra(k + 1, u"collate") && P(k + 2)) {
                    k += 2;
                } else {
                    break;
                }
            }
            if (!Aritmetico(P(k + 1))) return k;
            k += 2;
        }
    }

    // The first piece of the operand that ends at k (-1 if none).
    int Atras(int k) const {
        for (;;) {
            // Casts and COLLATE are peeled off first; otherwise the type or collation name would
            // be taken for the operand itself. With "a::varchar(20)", k goes from the closing
            // parenthesis to the a, three pieces before the opening one.
            for (;;) {
                if (EsNombre(k) && EsDentro(k - 1, u"::")) {
                    k -= 2;
                } else if (EsDentro(k, u")") && Par(k) > ini_ && EsNombre(Par(k) - 1) && EsDentro(Par(k) - 2, u"::")) {
                    k = Par(k) - 3;
                } else if (P(k) && Palabra(k - 1, u"collate")) {
                    k -= 2;
                } else {
                    break;
                }
            }
            int s = InicioPrimario(k);
            if (s < 0) return -1;
            // A plus or minus with no operand before it is a sign and belongs to this operand, as
            // in "where -x = 1".
            if ((EsDentro(s - 1, u"-") || EsDentro(s - 1, u"+")) && !FinDeOperando(s - 2)) return s - 1;
            if (!Aritmetico(P(s - 1)) || !FinDeOperando(s - 2)) return s;
            // A binary operator with an operand on its left: go on from there, so "a || b" is
            // taken back to the a.
            k = s - 2;
        }
    }

    // Whether [s, e] is exactly a column of the statement's tables, and how it compares.
    Columna Referencia(int s, int e) const {
        // A part of a longer dotted name or the name of a function is no column: in "t.NumCta",
        // the piece NumCta alone gives No, while the three pieces together are looked up.
        if (s < 0 || e < s || EsDentro(s - 1, u".") || EsDentro(e + 1, u"(") || EsDentro(e + 1, u"."))
            return Columna::No;
        QString tabla;
        if (s == e) {
            if (!EsNombre(s)) return Columna::No;
        } else if (e == s + 2 && EsNombre(s) && EsDentro(s + 1, u".") && EsNombre(e)) {
            // A qualifier that is not an alias is taken as the table name itself.
            tabla = alias_.value(P(s)->texto, P(s)->texto);
        } else {
            return Columna::No;
        }
        const QString& nombre = P(e)->texto;
        // A qualifier that leads to a known table settles the answer. Any other falls through to
        // the search by column name in the statement's tables.
        if (!tabla.isEmpty()) {
            const auto t = cols_.constFind(tabla);
            if (t != cols_.constEnd()) {
                const auto c = t->constFind(nombre);
                if (c == t->constEnd()) return Columna::No;
                return c.value() ? Columna::Pliega : Columna::Exacta;
            }
        }
        // A bare name is looked up in all the statement's tables, subqueries included. If one
        // holds it as folded text and another as an exact column, the result is Exacta and nothing
        // is folded on its account.
        bool texto = false, otra = false;
        for (const QString& t : tablas_) {
            // Needs no check against the end, because tablas_ holds just names found in cols_.
            const auto c = cols_.constFind(t);
            const auto it = c->constFind(nombre);
            if (it == c->constEnd()) continue;
            (it.value() ? texto : otra) = true;
        }
        if (!texto && !otra) return Columna::No;
        return texto && !otra ? Columna::Pliega : Columna::Exacta;
    }

    void Envuelve(int s, int e, const QString& abre = QStringLiteral("ldv_pliega("),
                  const QString& cierra = QStringLiteral(")")) {
        // Opening text is appended and closing text prepended, so a later wrapper on the same
        // pieces lands inside the earlier one. "GROUP BY a ORDER BY a" first puts min( on the
        // ORDER BY term and then the fold, giving min(ldv_pliega(a)).
        antes_[static_cast<size_t>(s)] += abre;
        despues_[static_cast<size_t>(e)].prepend(cierra);
        // Marks folded bare columns alone. A column within a larger folded expression stays
        // unmarked, and Terminos may still have to put min around it.
        if (abre == u"ldv_pliega(" && Referencia(s, e) != Columna::No) envuelta_[static_cast<size_t>(s)] = true;
    }

    // The end of the clause that starts after piece i, at i's depth: the first
    // piece at that depth that is one of `fines`, or a closing parenthesis below it.
    int FinClausula(int i, const QSet<QString>& fines) const {
        const int d = Prof(i);
        for (int j = i + 1; j < fin_; ++j) {
            // The parenthesis that encloses the clause has depth d - 1, so a clause in a subquery
            // ends there and does not run into the outer statement.
            if (Prof(j) < d || (Es(j, u")") && Prof(j) <= d - 1)) return j;
            if (Prof(j) == d && P(j)->clase == Clase::Nombre && fines.contains(P(j)->texto)) return j;
        }
        return fin_;
    }

    void Segmento(int ini, int fin, bool& faltaTabla) {
        // The range must be set before anything else, since P and all that is built on it depend
        // on it.
        ini_ = ini;
        fin_ = fin;
        if (!Compara(ini)) return;
        // PostgreSQL 15 wants a name for every subquery in FROM; SQLite does not.
        for (int i = ini; i + 1 < fin; ++i) {
            if (!(Palabra(i, u"from") || Palabra(i, u"join")) || !EsDentro(i + 1, u"(")) continue;
            const int cierre = Par(i + 1);
            // A parenthesis that holds a join and not a query is left without a name.
            if (cierre < 0 || cierre >= fin ||
                !(Palabra(i + 2, u"select") || Palabra(i + 2, u"with") || Palabra(i + 2, u"values")))
                continue;
            // "FROM (SELECT 1) WHERE" becomes "FROM (SELECT 1) AS ldv_sub1 WHERE". The counter is
            // not reset between statements, so the names do not repeat within one text.
            if (!Palabra(cierre + 1, u"as") && !EsNombre(cierre + 1))
                despues_[static_cast<size_t>(cierre)] += QStringLiteral(" AS ldv_sub%1").arg(++subconsultas_);
        }
        // The tables the statement names, and the aliases it gives them.
        tablas_.clear();
        alias_.clear();
        for (int i = ini; i < fin; ++i) {
            const Pieza* x = P(i);
            if (x->clase != Clase::Nombre && x->clase != Clase::Cita) continue;
            // A known name followed by a dot is a qualifier, not a mention of the table, and is
            // not recorded here.
            if (cols_.contains(x->texto) && !EsDentro(i + 1, u"(") && !EsDentro(i + 1, u".")) {
                tablas_.insert(x->texto);
                int a = i + 1;
                if (Palabra(a, u"as")) ++a;
                // "cta c" and "cta AS c" both record c as cta. A reserved word after the table,
                // such as WHERE, is not a name and records nothing.
                if (EsNombre(a)) alias_.insert(P(a)->texto, x->texto);
            } else if (x->clase == Clase::Nombre &&
                       (x->texto == u"from" || x->texto == u"join" || x->texto == u"update" || x->texto == u"into")) {
                // Calls, names with a schema and the server's pg_ catalogs do not count as
                // missing. The flag is just ever raised here, so it covers all the statements of
                // the text.
                const Pieza* t = P(i + 1);
                if (t && EsNombre(i + 1) && !EsDentro(i + 2, u"(") && !EsDentro(i + 2, u".") &&
                    !cols_.contains(t->texto) && !t->texto.startsWith(QLatin1String("pg_")))
                    faltaTabla = true;
            }
        }
        // Without a known table no column can be folded, but the names given to subqueries above
        // remain.
        if (tablas_.isEmpty()) return;

        // Assignments of SET lists are not comparisons.
        std::vector<bool> asigna(static_cast<size_t>(fin - ini), false);
        static const QSet<QString> finSet = {QStringLiteral("where"), QStringLiteral("from"),
                                             QStringLiteral("returning")};
        for (int i = ini; i < fin; ++i) {
            if (!Palabra(i, u"set")) continue;
            const int f = FinClausula(i, finSet);
            // Only signs at the depth of SET are marked. In "SET a = (SELECT b FROM t WHERE c =
            // $1)" the first is an assignment, and the one in parentheses still compares. Folding
            // an assignment would put a call where a column name must stand.
            for (int j = i + 1; j < f; ++j)
                if (Prof(j) == Prof(i) && Es(j, u"=")) asigna[static_cast<size_t>(j - ini)] = true;
        }

        static const QSet<QString> comparaciones = {QStringLiteral("="), QStringLiteral("<>"), QStringLiteral("!="),
                                                    QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                                                    QStringLiteral(">=")};
        for (int i = ini; i < fin; ++i) {
            const Pieza* x = P(i);
            if (x->clase == Clase::Signo && comparaciones.contains(x->texto) && !asigna[static_cast<size_t>(i - ini)]) {
                // Operands are delimited in full before either is judged. A side that cannot be
                // delimited, as in "= ANY(...)", leaves the comparison untouched.
                const int s = Atras(i - 1), e = Adelante(i + 1);
                if (s < 0 || e < 0) continue;
                // The left side decides whenever it is a known column, and the right one just when
                // it is not. "$1 = NumCta" therefore folds both if NumCta is folded text, while an
                // exact column on the left prevents it.
                const Columna izq = Referencia(s, i - 1);
                const bool pliega =
                    izq != Columna::No ? izq == Columna::Pliega : Referencia(i + 1, e) == Columna::Pliega;
                if (pliega) {
                    Envuelve(s, i - 1);
                    Envuelve(i + 1, e);
                }
            } else if (Palabra(i, u"in") || Palabra(i, u"between")) {
                // Steps over NOT, so in "a NOT IN (...)" the operand ends at a and the wrapper
                // closes before NOT.
                const int ultima = Palabra(i - 1, u"not") ? i - 2 : i - 1;
                const int s = Atras(ultima);
                // Here the left operand alone decides; a folded column among the items or limits
                // changes nothing.
                if (s < 0 || Referencia(s, ultima) != Columna::Pliega) continue;
                if (Palabra(i, u"between")) {
                    // Adelante stops at the AND because it is reserved. All three operands are
                    // found before any is wrapped, so the rewriting is whole or not done. "BETWEEN
                    // SYMMETRIC" yields no operand and stays as it is.
                    const int a = Adelante(i + 1);
                    if (a < 0 || !Palabra(a + 1, u"and")) continue;
                    const int b = Adelante(a + 2);
                    if (b < 0) continue;
                    Envuelve(s, ultima);
                    Envuelve(i + 1, a);
                    Envuelve(a + 2, b);
                    continue;
                }
                if (!EsDentro(i + 1, u"(") || Par(i + 1) < 0 || Par(i + 1) >= fin) continue;
                const int cierre = Par(i + 1);
                if (Palabra(i + 2, u"select")) {
                    // A subquery: its one result column.
                    int a = i + 3;
                    if (Palabra(a, u"distinct") || Palabra(a, u"all")) ++a;
                    int f = a;
                    while (f < cierre && !(Prof(f) == Prof(i + 2) && (Palabra(f, u"from") || Es(f, u",")))) ++f;
                    // An empty list or a comma before FROM means there is no single result column
                    // to wrap.
                    if (f == a || Es(f, u",")) continue;
                    Envuelve(s, ultima);
                    Envuelve(a, f - 1);
                    continue;
                }
                // Items are collected first and wrapped after, since folding part of a list would
                // mix folded and exact texts. In "IN ($1, $2)" each item must be an operand
                // directly followed by a comma or the closing parenthesis.
                std::vector<std::pair<int, int>> items;
                int a = i + 2;
                bool bien = true;
                while (a < cierre && bien) {
                    const int e = Adelante(a);
                    bien = e >= 0 && e < cierre && (e + 1 == cierre || Es(e + 1, u","));
                    if (bien) items.emplace_back(a, e);
                    a = e + 2;
                }
                if (!bien || items.empty()) continue;
                Envuelve(s, ultima);
                for (const auto& [b, e] : items) Envuelve(b, e);
            }
        }

        // Runs last, when envuelta_ already shows the columns folded by comparisons.
        for (int i = ini; i < fin; ++i)
            if ((Palabra(i, u"order") || Palabra(i, u"group")) && Palabra(i + 1, u"by")) Terminos(i);
    }

    // The terms of the ORDER BY or GROUP BY at piece i.
    void Terminos(int i) {
        const int d = Prof(i);
        const bool agrupa = Palabra(i, u"group");
        // The SELECT it belongs to, at the same depth.
        int sel = -1;
        bool compuesta = false;
        // Walks back to the parenthesis that encloses the clause. An ORDER BY in "OVER (...)" or
        // in an aggregate meets no SELECT at its own depth and is left alone.
        for (int j = i - 1; j >= ini_ && Prof(j) >= d; --j) {
            if (Prof(j) != d) continue;
            if (Palabra(j, u"union") || Palabra(j, u"intersect") || Palabra(j, u"except")) compuesta = true;
            if (Palabra(j, u"select") && sel < 0) sel = j;
        }
        if (sel < 0) return;
        int lista = sel + 1;
        // PostgreSQL requires the ORDER BY expressions of a SELECT DISTINCT to be in its list, and
        // for a compound SELECT takes result columns there, not expressions. Both cases are
        // remembered so that their terms stay unwrapped.
        const bool distinta = Palabra(lista, u"distinct");
        if (distinta || Palabra(lista, u"all")) ++lista;
        static const QSet<QString> finTerminos = {
            QStringLiteral("limit"), QStringLiteral("offset"),    QStringLiteral("having"),   QStringLiteral("order"),
            QStringLiteral("union"), QStringLiteral("intersect"), QStringLiteral("except"),   QStringLiteral("window"),
            QStringLiteral("for"),   QStringLiteral("fetch"),     QStringLiteral("returning")};
        const int fin = FinClausula(i + 1, finTerminos);
        // The select list's aliases: an ORDER BY term may name one.
        static const QSet<QString> finLista = {QStringLiteral("from")};
        const int finSel = FinClausula(sel, finLista);
        // PostgreSQL reads an output alias in ORDER BY when it stands alone, but not inside an
        // expression, so wrapping it would change what it names. "NumCta AS NumCta" is kept out of
        // the set, because both names mean the same column.
        QSet<QString> alias;
        for (int j = lista; j < finSel; ++j)
            if (Prof(j) == d && Palabra(j, u"as") && EsNombre(j + 1) &&
                !(Referencia(j - 1, j - 1) != Columna::No && P(j - 1)->texto == P(j + 1)->texto))
                alias.insert(P(j + 1)->texto);
        QSet<QString> agrupadas;
        int s = i + 2;
        while (s < fin) {
            int e = s;
            while (e < fin && !(Prof(e) == d && Es(e, u","))) ++e;
            // The wrapper ends at f, before the direction words: "NumCta DESC" becomes
            // "ldv_pliega(NumCta) DESC". If anything else is left before the comma, g does not
            // reach e and the term is skipped. A failed Adelante gives -1, which f >= s rejects.
            const int f = Adelante(s);
            int g = f + 1;
            while (g < e && (Palabra(g, u"asc") || Palabra(g, u"desc") || Palabra(g, u"nulls") ||
                             Palabra(g, u"first") || Palabra(g, u"last")))
                ++g;
            if (f >= s && g == e && Referencia(s, f) == Columna::Pliega && !alias.contains(P(f)->texto) &&
                (agrupa || (!distinta && !compuesta))) {
                Envuelve(s, f);
                // Kept by column name without its table, so "c.NumCta" in the list matches a
                // grouped "NumCta".
                if (agrupa) agrupadas.insert(P(f)->texto);
            }
            s = e + 1;
        }
        // ORDER BY ends here, as it never adds to this set.
        if (agrupadas.isEmpty()) return;
        // A grouped column read bare in the select list, HAVING or ORDER BY: one of its texts.
        static const QSet<QString> finHaving = {
            QStringLiteral("order"),     QStringLiteral("limit"),  QStringLiteral("offset"), QStringLiteral("union"),
            QStringLiteral("intersect"), QStringLiteral("except"), QStringLiteral("window")};
        std::vector<std::pair<int, int>> tramos{{lista, finSel}};
        // Starts where the GROUP BY ended and looks for this SELECT's HAVING and ORDER BY. A
        // UNION, INTERSECT or EXCEPT stops it, since what follows belongs to another SELECT.
        for (int j = fin; j < fin_ && Prof(j) >= d; ++j) {
            if (Prof(j) != d) continue;
            if (Palabra(j, u"having")) tramos.emplace_back(j + 1, FinClausula(j, finHaving));
            if (Palabra(j, u"order") && Palabra(j + 1, u"by"))
                tramos.emplace_back(j + 2, FinClausula(j + 1, finTerminos));
            if (Palabra(j, u"union") || Palabra(j, u"intersect") || Palabra(j, u"except")) break;
        }
        for (const auto& [a, b] : tramos) {
            std::vector<bool> agregado;  // per open parenthesis in [a, b)
            for (int j = a; j < b; ++j) {
                if (Es(j, u"(")) {
                    // An inner parenthesis inherits the mark, so in "sum(abs(a))" the a counts as
                    // aggregated.
                    const bool ag =
                        (P(j - 1) && Agregados().contains(P(j - 1)->texto)) || (!agregado.empty() && agregado.back());
                    agregado.push_back(ag);
                    continue;
                }
                if (Es(j, u")")) {
                    if (!agregado.empty()) agregado.pop_back();
                    continue;
                }
                if (!agregado.empty() && agregado.back()) continue;
                int e = j;
                if (EsNombre(j) && EsDentro(j + 1, u".") && EsNombre(j + 2)) e = j + 2;
                // A folded column repeats the GROUP BY expression, so it is valid as it stands and
                // needs no min. Referencia is asked before P(e) is read, which also discards
                // pieces that are not names.
                if (envuelta_[static_cast<size_t>(j)] || Referencia(j, e) != Columna::Pliega ||
                    !agrupadas.contains(P(e)->texto)) {
                    j = e;
                    continue;
                }
                // A whole select item keeps its name.
                const bool item = a == lista && (j == a || (Prof(j - 1) == d && Es(j - 1, u","))) &&
                                  (e + 1 == b || (Prof(e + 1) == d && Es(e + 1, u",")));
                // Without an alias the server would call the result column min. "SELECT NumCta,
                // count(*)" becomes "SELECT min(NumCta) AS NumCta, count(*)", with the name
                // spelled as in the original, quotes included. An item with its own AS does not
                // end at its column and gets just the min.
                const Pieza& nombre = p_[static_cast<size_t>(e)];
                Envuelve(j, e, QStringLiteral("min("),
                         item ? QStringLiteral(") AS ") + sql_.mid(nombre.ini, nombre.fin - nombre.ini)
                              : QStringLiteral(")"));
                j = e;
            }
        }
    }

    const QString& sql_;
    const ColumnasPorTabla& cols_;
    std::vector<Pieza> p_;
    // Text to insert before and after each piece, indexed like p_.
    std::vector<QString> antes_, despues_;
    std::vector<bool> envuelta_;  // a bare column wrapped in ldv_pliega starts here
    // The partner of each parenthesis, or -1, and the nesting depth of each piece.
    std::vector<int> par_, prof_;
    // The current statement is the pieces [ini_, fin_).
    int ini_ = 0, fin_ = 0;
    int subconsultas_ = 0;
    // Known tables of the current statement and its aliases; both are refilled by Segmento.
    QSet<QString> tablas_;
    QHash<QString, QString> alias_;
};

}  // namespace

bool ComparaFilas(const QString& sql) {
    // Compara never looks at the columns, so an empty map will do; it is static because Pliegue
    // keeps a reference to it.
    static const ColumnasPorTabla ninguna;
    return Pliegue(sql, ninguna).Compara(0);
}

QString PliegaTextos(const QString& sql, const ColumnasPorTabla& columnas, bool& faltaTabla) {
    // Cleared here because the rewriting can just raise it.
    faltaTabla = false;
    return Pliegue(sql, columnas).Corre(faltaTabla);
}

qsizetype CierreDeCita(const QString& sql, qsizetype i) {
    // The place i must hold the opening quote, whose own character is the one searched for.
    const QChar c = sql.at(i);
    const qsizetype n = sql.size();
    qsizetype j = i + 1;
    while (j < n) {
        if (sql.at(j) == c) {
            // A doubled quote is content: in 'a''b', opened at 0, the pair at 2 and 3 is skipped
            // and the result is 5.
            if (j + 1 < n && sql.at(j + 1) == c) {
                j += 2;
                continue;
            }
            break;
        }
        ++j;
    }
    return j;
}

}  // namespace utilvex::bd

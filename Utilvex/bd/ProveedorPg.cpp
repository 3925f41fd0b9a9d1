// The PostgreSQL provider: connections by libpq service, statements prepared
// once per connection, rows copied into the layer's cells, the write transaction
// under an advisory lock, creations staged under a hidden name and renamed.
#include <QRandomGenerator>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "Archivos.h"
#include "ConexionPg.h"
#include "ConexionSqlite.h"
#include "PliegueSql.h"
#include "ValoresInternos.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/NumerosError.h"
#include "utilvex/bd/Colacion.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/Valores.h"

namespace utilvex::bd {

using namespace utilvex::errores;

namespace {

// Reaching this count empties the whole cache in Prepara instead of dropping one entry: DEALLOCATE
// ALL on the server and clear() here. With 64 texts cached, the 65th distinct one starts over from
// an empty cache, and each older text is translated and prepared again at its next use.
constexpr int kMaxSentencias = 64;  // prepared statements kept per connection
const QString kPrefijoPg = QStringLiteral("pg:");
// PostgreSQL's advisory locks are local to the database a session is connected to. The creation
// and publication locks exclude other clients because each session that takes them is opened on
// this one database; taken elsewhere, the same keys would not conflict.
const QString kBaseMantenimiento = QStringLiteral("postgres");
// AbreCreacion repeats this text inside the SQL that looks for abandoned creations, so the two
// must change together or leftovers would no longer be found.
const QString kPrefijoTemporal = QStringLiteral(".creando-");
// Advisory lock classes of the layer: a database's writers, a creation's staging
// name, the publication of creations on a server.
constexpr int kClaseEscritura = 1818326134;
// The locks use the two-integer form: the class is the first key and a hash of the name the
// second. Writers hash the current database and creations their staging name, while publications
// use 0, so there is a single publication lock for all names.
constexpr int kClaseCreacion = 1818326135;
constexpr int kClasePublicacion = 1818326136;

// Type oids of the base types the rows are read by.
enum : Oid {
    // PostgreSQL gives its built-in types the same oids on every server, so PonCelda can switch on
    // them without asking the catalog. A type missing from this list is stored as text.
    kBool = 16,
    kBytea = 17,
    kInt8 = 20,
    kInt2 = 21,
    kInt4 = 23,
    kOid = 26,
    kFloat4 = 700,
    kFloat8 = 701,
    kNumeric = 1700,
};

// Installed by Conecta in place of libpq's default notice processor, which would print the
// server's notices on stderr.
void SinAvisos(void*, const char*) {}

// libpq ends its messages with a line break; trimming lets the text stand inside an error's
// detail.
QString Detalle(const char* mensaje) { return QString::fromUtf8(mensaje).trimmed(); }

// An identifier quoted for PostgreSQL.
QString Cita(const QString& nombre) {
    // Database names cannot be bound as parameters in CREATE, ALTER or DROP DATABASE, so they go
    // into the text through here. A quote inside is doubled, a"b becoming "a""b", and the quoting
    // also keeps capitals and the leading dot of a staging name.
    QString s = nombre;
    s.replace(u'"', QStringLiteral("\"\""));
    return u'"' + s + u'"';
}

// Owner of a libpq result, which is cleared when the scope ends, also when an exception leaves it.
// Code that passes the result to FallaResultado must first set r to nullptr, because that method
// clears it too. Copying is forbidden since two owners would clear the same result twice.
struct Resultado {
    PGresult* r;
    explicit Resultado(PGresult* r) : r(r) {}
    ~Resultado() {
        if (r) PQclear(r);
    }
    Resultado(const Resultado&) = delete;
    Resultado& operator=(const Resultado&) = delete;
};

bool Correcto(const PGresult* r) {
    // PQresultStatus reports a null result as a fatal error, so callers need no null test of their
    // own. An empty statement has a status of its own and counts as a failure here.
    const ExecStatusType s = PQresultStatus(r);
    return s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK;
}

// Opens a connection to `base` of the service; nullptr and the server's words in
// `error` on failure.
PGconn* Conecta(const QString& servicio, const QString& base, bool soloLectura, QString& error) {
    // These byte arrays own the characters the parameter list points to, so they have to live
    // until the connect call returns.
    const QByteArray s = servicio.toUtf8(), b = base.toUtf8();
    // Names and values are parallel arrays matched by position, and each ends in nullptr. An entry
    // added to one needs its partner at the same place in the other.
    const char* claves[] = {"service", "dbname", "application_name", "client_encoding", "options", nullptr};
    const char* valores[] = {
        s.constData(), b.constData(), "ledvora", "UTF8", soloLectura ? "-c default_transaction_read_only=on" : "",
        nullptr};
    // The last argument, 0, keeps libpq from expanding the database name as a connection string,
    // so a name containing "=" is taken literally.
    PGconn* c = PQconnectdbParams(claves, valores, 0);
    // libpq returns a connection object even when connecting fails. Its message has to be copied
    // before PQfinish frees it, and PQfinish is due in the failed case too.
    if (!c || PQstatus(c) != CONNECTION_OK) {
        error = c ? Detalle(PQerrorMessage(c)) : QStringLiteral("memoria insuficiente");
        if (c) PQfinish(c);
        return nullptr;
    }
    PQsetNoticeProcessor(c, &SinAvisos, nullptr);
    return c;
}

// The server's own words go to an error's detail only: the user reads the Spanish text.
QString TextoConexion(const QString& servicio) {
    return QStringLiteral("No se puede conectar al servidor PostgreSQL del servicio \"%1\"").arg(servicio);
}

// The maintenance connection of a server, or the connection error thrown.
PGconn* ConectaMantenimiento(const QString& servicio) {
    // The caller owns the connection returned and must close it with PQfinish. The error is thrown
    // directly instead of being entered in a Conexion, since ExisteBaseDatosPg has none to enter
    // it in.
    QString error;
    PGconn* c = Conecta(servicio, kBaseMantenimiento, false, error);
    if (!c) throw ErrorLdv(kFallaGeneral, TextoConexion(servicio));
    return c;
}

// One statement without parameters on a connection; the server's words on failure.
bool Exec(PGconn* c, const QString& sql, QString* error = nullptr) {
    // PQexec accepts several statements separated by semicolons, stops at the first that fails and
    // returns the last result, so one call can run a whole script such as the preparation of a new
    // database.
    Resultado r(PQexec(c, sql.toUtf8().constData()));
    if (Correcto(r.r)) return true;
    if (error) *error = Detalle(PQerrorMessage(c));
    return false;
}

// Runs a statement with one text parameter, whose type the server infers. `respuesta` receives the
// first value of the first row and stays untouched when no row comes back, so a caller that starts
// with an empty string can tell that nothing was answered.
bool Exec1(PGconn* c, const char* sql, const QString& valor, QString* respuesta = nullptr) {
    const QByteArray v = valor.toUtf8();
    const char* vals[] = {v.constData()};
    Resultado r(PQexecParams(c, sql, 1, nullptr, vals, nullptr, nullptr, 0));
    if (!Correcto(r.r)) return false;
    if (respuesta && PQntuples(r.r) > 0) *respuesta = QString::fromUtf8(PQgetvalue(r.r, 0, 0));
    return true;
}

// The names of the server's databases that match `nombre` without regard to case
// (staging names never match: no valid name starts with ".").
QStringList Coincidencias(PGconn* c, const QString& nombre) {
    // The comparison is done here with PliegaTexto and not in the SQL, so database names follow
    // the layer's own folding. Several names may match, because PostgreSQL keeps "Ventas" and
    // "ventas" as two databases; Abre refuses that case.
    Resultado r(PQexec(c, "SELECT datname FROM pg_database WHERE NOT datistemplate"));
    QStringList encontradas;
    if (!Correcto(r.r)) return encontradas;
    const QString buscado = PliegaTexto(nombre);
    for (int i = 0; i < PQntuples(r.r); ++i) {
        const QString n = QString::fromUtf8(PQgetvalue(r.r, i, 0));
        if (PliegaTexto(n) == buscado) encontradas << n;
    }
    return encontradas;
}

// The end of the literal, quoted name or comment that starts at i (i itself when none does).
qsizetype FinDeCita(const QString& sql, qsizetype i) {
    const qsizetype n = sql.size();
    const QChar c = sql.at(i);
    if (c == u'\'' || c == u'"') {
        // A doubled quote is part of the text and is skipped as a pair. In 'it''s', starting at 0,
        // the scan jumps from 3 to 5, finds the closing quote at 6 and returns 7, the position
        // after it. Text that is never closed ends at n.
        qsizetype j = i + 1;
        while (j < n && !(sql.at(j) == c && (j + 1 >= n || sql.at(j + 1) != c))) j += sql.at(j) == c ? 2 : 1;
        return std::min(j + 1, n);
    }
    if (c == u'-' && i + 1 < n && sql.at(i + 1) == u'-') {
        const qsizetype j = sql.indexOf(u'\n', i);
        return j < 0 ? n : j;
    }
    if (c == u'/' && i + 1 < n && sql.at(i + 1) == u'*') {
        const qsizetype j = sql.indexOf(QStringLiteral("*/"), i + 2);
        return j < 0 ? n : j + 2;
    }
    return i;
}

// A compound statement with only the first select of each UNION, INTERSECT or
// EXCEPT ("" when it has none): the server gives a compound's columns no table,
// so their declared types are read from the first select, as SQLite reads them.
QString RamaIzquierda(const QString& sql) {
    QString r;
    bool compuesta = false;
    const qsizetype n = sql.size();
    // Literals, quoted names and comments are copied whole before words are examined, so a 'UNION'
    // inside a string does not count as a compound. Words are read in full, so a column named
    // union_id does not match either.
    for (qsizetype i = 0; i < n;) {
        const qsizetype fin = FinDeCita(sql, i);
        if (fin != i) {
            r += QStringView(sql).mid(i, fin - i);
            i = fin;
            continue;
        }
        const QChar c = sql.at(i);
        if (c.isLetter() || c == u'_') {
            qsizetype j = i;
            while (j < n && (sql.at(j).isLetterOrNumber() || sql.at(j) == u'_')) ++j;
            const QStringView palabra = QStringView(sql).mid(i, j - i);
            if (palabra.compare(QLatin1String("UNION"), Qt::CaseInsensitive) == 0 ||
                palabra.compare(QLatin1String("INTERSECT"), Qt::CaseInsensitive) == 0 ||
                palabra.compare(QLatin1String("EXCEPT"), Qt::CaseInsensitive) == 0) {
                // The rest of this level goes: up to the parenthesis that closes it.
                compuesta = true;
                // Depth of the parentheses opened since the keyword. A closing one met at depth 0
                // belongs to the level being cut, so the loop stops there and the outer loop
                // copies it: "SELECT * FROM (SELECT a FROM t UNION SELECT b FROM u) x" becomes
                // "SELECT * FROM (SELECT a FROM t ) x". At the outermost level everything up to
                // the end goes, a final ORDER BY included.
                int dentro = 0;
                while (j < n) {
                    const qsizetype f = FinDeCita(sql, j);
                    if (f != j) {
                        j = f;
                        continue;
                    }
                    if (sql.at(j) == u'(') ++dentro;
                    if (sql.at(j) == u')' && dentro-- == 0) break;
                    ++j;
                }
            } else {
                r += palabra;
            }
            i = j;
            continue;
        }
        r += c;
        ++i;
    }
    return compuesta ? r : QString();
}

// Whether the word after position i joins tables (so a "natural" before it is the
// keyword, not the column of that name PostgreSQL reserves).
bool UneTablas(const QString& sql, qsizetype i) {
    while (i < sql.size() && sql.at(i).isSpace()) ++i;
    // The word is compared whole and in lower case. In "a NATURAL JOIN b" it is "join" and the
    // answer is true; in "SELECT natural FROM t" it is "from" and the answer is false, so Traduce
    // quotes the column.
    qsizetype j = i;
    while (j < sql.size() && sql.at(j).isLetter()) ++j;
    static const QStringList uniones = {QStringLiteral("join"),  QStringLiteral("left"), QStringLiteral("right"),
                                        QStringLiteral("inner"), QStringLiteral("full"), QStringLiteral("cross")};
    return uniones.contains(sql.mid(i, j - i).toLower());
}

// Turns "?" into $1, $2, ... outside literals, quoted names and comments, quotes a
// column named "natural", and collects the identifiers written in the text.
ProveedorPg::Sentencia Traduce(const QString& sql) {
    // One pass over the text, in which each branch copies a complete token and moves i past it.
    // Because quoted text and comments are consumed as units, a "?" or ";" inside them is not
    // taken for a parameter or a separator. For example, "SELECT '?' FROM t WHERE a = ? AND b = ?"
    // yields $1 and $2 and two parameters.
    ProveedorPg::Sentencia s;
    QString t;
    t.reserve(sql.size() + 16);
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = sql.at(i);
        if (c == u'\'' || c == u'"') {
            const qsizetype j = CierreDeCita(sql, i);
            if (c == u'"') {
                // Names compare without regard to case, quoted or not, as the server's
                // did: a quoted name is folded as PostgreSQL folds a bare one.
                const QString id = sql.mid(i + 1, j - i - 1);
                const QString menor = id.toLower();
                // Maps the folded name back to the spelling in the query, the first one winning.
                // The server answers "SELECT Importe FROM t" with a column "importe", and Consulta
                // uses this map to give it back as "Importe". Names already in lower case need no
                // entry.
                if (menor != id && !s.identificadores.contains(menor)) s.identificadores.insert(menor, id);
                t += u'"' + menor + u'"';
            } else {
                t += QStringView(sql).mid(i, j + 1 - i);
            }
            i = j + 1;
        } else if (c == u'-' && i + 1 < n && sql.at(i + 1) == u'-') {
            qsizetype j = i;
            while (j < n && sql.at(j) != u'\n') ++j;
            t += QStringView(sql).mid(i, j - i);
            i = j;
        } else if (c == u'/' && i + 1 < n && sql.at(i + 1) == u'*') {
            qsizetype j = sql.indexOf(QStringLiteral("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            t += QStringView(sql).mid(i, j - i);
            i = j;
        } else if (c == u'?') {
            t += u'$' + QString::number(++s.parametros);
            ++i;
        } else if (c == u';') {
            // Only text after the semicolon makes several statements. "DELETE FROM t;" stays a
            // single one that can be prepared, while "DELETE FROM t; DELETE FROM u" sets varias
            // and makes Corre use PQexec, since PostgreSQL does not prepare more than one command
            // at a time.
            qsizetype j = i + 1;
            while (j < n && (sql.at(j).isSpace() || sql.at(j) == u';')) ++j;
            if (j < n) s.varias = true;
            t += c;
            ++i;
        } else if (c.isLetter() || c == u'_') {
            qsizetype j = i;
            while (j < n && (sql.at(j).isLetterOrNumber() || sql.at(j) == u'_')) ++j;
            const QString id = sql.mid(i, j - i);
            const QString menor = id.toLower();
            if (menor != id && !s.identificadores.contains(menor)) s.identificadores.insert(menor, id);
            t += menor == u"natural" && !UneTablas(sql, j) ? QStringLiteral("\"natural\"") : id;
            i = j;
        } else {
            t += c;
            ++i;
        }
    }
    s.texto = t.toUtf8();
    if (!s.varias) {
        // The recursion is one level deep: the text RamaIzquierda returns has no compound keyword
        // left, so the inner call finds no branch. Only the translated text is kept, because it is
        // prepared to be described and not run.
        const QString rama = RamaIzquierda(sql);
        if (!rama.isEmpty()) s.izquierda = Traduce(rama).texto;
    }
    return s;
}

// The SQLite result code that stands for a SQLSTATE, so a failure carries the
// same number on both providers.
int CodigoDe(const char* estado, const char* restriccion) {
    // Exact codes are tested before the prefix of their class, and this order matters: "22001"
    // must be caught before "22" and "53100" before "53". A missing state becomes an empty string,
    // matches nothing and ends as SQLITE_ERROR.
    const QByteArray e(estado ? estado : "");
    if (e == "23505") {
        // PostgreSQL uses one state for every duplicate key, so the constraint's name tells them
        // apart. "clientes_pkey" gives the primary key code and "clientes_nombre_key" the unique
        // one, which makes the names of key constraints and indexes part of the contract.
        const QByteArray r(restriccion ? restriccion : "");
        return r.endsWith("_pkey") || r.endsWith("_pkey_pliegue") ? SQLITE_CONSTRAINT_PRIMARYKEY
                                                                  : SQLITE_CONSTRAINT_UNIQUE;
    }
    if (e == "23514") return SQLITE_CONSTRAINT_CHECK;
    if (e == "23503") return SQLITE_CONSTRAINT_FOREIGNKEY;
    if (e == "23502") return SQLITE_CONSTRAINT_NOTNULL;
    if (e.startsWith("23")) return SQLITE_CONSTRAINT;
    if (e == "55P03" || e == "40001" || e == "40P01") return SQLITE_BUSY;
    if (e == "25006") return SQLITE_READONLY;
    if (e == "57014") return SQLITE_INTERRUPT;
    if (e == "53100") return SQLITE_FULL;
    if (e.startsWith("53")) return SQLITE_NOMEM;
    if (e == "22001") return SQLITE_CONSTRAINT_CHECK;  // a text longer than its column
    if (e.startsWith("22")) return SQLITE_MISMATCH;
    if (e.startsWith("08")) return SQLITE_IOERR;
    if (e.startsWith("42501")) return SQLITE_PERM;
    // A trigger's function that raises refuses the change, as SQLite's RAISE(ABORT) does.
    if (e == "P0001" || e.startsWith("09")) return SQLITE_CONSTRAINT_TRIGGER;
    return SQLITE_ERROR;
}

// Reads a cell's text into the table by the column's base type.
void PonCelda(TablaCeldas& tabla, Celda& celda, Oid tipo, const char* v, int largo) {
    // Results are requested in text format, so numbers arrive as digits and booleans as "t" or
    // "f". The caller skips NULL before coming here, because libpq returns an empty string for it
    // that could not be told from a real empty text.
    switch (tipo) {
    case kInt2:
    case kInt4:
    case kInt8:
    case kOid: TablaCeldas::PonEntero(celda, std::strtoll(v, nullptr, 10)); return;
    case kBool: TablaCeldas::PonEntero(celda, v[0] == 't' ? 1 : 0); return;
    case kFloat4:
    case kFloat8: TablaCeldas::PonReal(celda, std::strtod(v, nullptr)); return;
    case kNumeric: {
        // An integral value (a sum of scaled amounts) stays an integer, as SQLite gives it.
        const char* punto = std::strchr(v, '.');
        bool entero = true;
        if (punto)
            for (const char* p = punto + 1; *p; ++p)
                if (*p != '0') entero = false;
        // "1250.00" has only zeros after the point and is stored as the integer 1250, since
        // strtoll stops at the point; "12.50" is stored as the real 12.5. errno is cleared first
        // because strtoll sets it on overflow but does not reset it, and an integer too large for
        // 64 bits falls through to a real.
        if (entero) {
            errno = 0;
            const long long n = std::strtoll(v, nullptr, 10);
            if (errno == 0) {
                TablaCeldas::PonEntero(celda, n);
                return;
            }
        }
        TablaCeldas::PonReal(celda, std::strtod(v, nullptr));
        return;
    }
    case kBytea: {
        size_t n = 0;
        unsigned char* b = PQunescapeBytea(reinterpret_cast<const unsigned char*>(v), &n);
        tabla.PonBytes(celda, TipoCelda::Blob, b, n);
        PQfreemem(b);
        return;
    }
    default: tabla.PonBytes(celda, TipoCelda::Texto, v, static_cast<std::size_t>(largo)); return;
    }
}

// The text form of each value (nullptr for NULL), blobs in binary form.
struct Valores {
    std::vector<std::string> textos;
    std::vector<const char*> punteros;
    std::vector<int> largos;
    std::vector<int> formatos;
};

// Fills the arrays libpq reads. `textos` gets its final size before any pointer is taken, because
// `punteros` points into those strings and a reallocation would leave the pointers dangling. For
// the same reason `v` must outlive the call that sends the values.
void Convierte(Conexion& cnn, std::span<const QVariant> parametros, Valores& v) {
    const int n = static_cast<int>(parametros.size());
    v.textos.assign(static_cast<size_t>(n), std::string());
    v.punteros.assign(static_cast<size_t>(n), nullptr);
    v.largos.assign(static_cast<size_t>(n), 0);
    v.formatos.assign(static_cast<size_t>(n), 0);
    for (int i = 0; i < n; ++i) {
        const QVariant& p = parametros[static_cast<size_t>(i)];
        std::string& t = v.textos[static_cast<size_t>(i)];
        const int tipo = p.typeId();
        // Here and in the invalid dates below, `continue` moves on to the next parameter and
        // leaves this pointer at nullptr, which libpq sends as NULL. An empty text does reach the
        // assignments after the switch and is sent as an empty value.
        if (!p.isValid() || p.isNull() || tipo == QMetaType::Nullptr) continue;
        switch (tipo) {
        case QMetaType::QString: t = p.toString().toStdString(); break;
        case QMetaType::QChar: t = QString(p.toChar()).toStdString(); break;
        // PostgreSQL reads "1" and "0" both as integers and as booleans, so the same text serves
        // either type of column; "true" would be refused by an integer one.
        case QMetaType::Bool: t = p.toBool() ? "1" : "0"; break;
        case QMetaType::Double:
        case QMetaType::Float: {
            // Every double is money: the schema has no floating-point column.
            std::int64_t escalado = 0;
            // The value sent is the scaled integer, not the double. When it cannot be scaled,
            // DobleAMoneda is called for the error it throws, which is then raised again through
            // the connection so that it enters its error list.
            if (!EscalaDecimal(p.toDouble(), 4, escalado)) {
                try {
                    DobleAMoneda(p.toDouble());
                } catch (const ErrorLdv& e) {
                    cnn.Falla(e.Numero(), e.Descripcion());
                }
            }
            t = std::to_string(escalado);
            break;
        }
        case QMetaType::QDate: {
            const QDate f = p.toDate();
            if (!f.isValid()) continue;
            char buf[kLargoFecha];
            if (!FechaEnTexto(f, 0, 0, buf))
                cnn.Falla(kValorInvalido, FechaFueraDeIntervalo(f.toString(QStringLiteral("dd/MM/yyyy"))));
            // The text is taken by its fixed length, so the buffer needs no terminator.
            t.assign(buf, kLargoFecha);
            break;
        }
        case QMetaType::QDateTime: {
            const QDateTime m = p.toDateTime();
            if (!m.isValid()) continue;
            char buf[kLargoFecha];
            if (!MomentoEnTexto(m, buf))
                cnn.Falla(kValorInvalido, FechaFueraDeIntervalo(m.toString(QStringLiteral("dd/MM/yyyy HH:mm"))));
            t.assign(buf, kLargoFecha);
            break;
        }
        case QMetaType::QByteArray: {
            const QByteArray b = p.toByteArray();
            t.assign(b.constData(), static_cast<size_t>(b.size()));
            // Format 1 tells the server the bytes are raw, so a blob needs no escaping and may
            // contain zeros; its size comes from `largos`, which libpq ignores for text
            // parameters.
            v.formatos[static_cast<size_t>(i)] = 1;
            break;
        }
        case QMetaType::ULong:
        case QMetaType::ULongLong: {
            const qulonglong u = p.toULongLong();
            // The server's largest integer type is signed, so 9223372036854775807 is the last
            // value accepted and 9223372036854775808 is refused here.
            if (u > static_cast<qulonglong>(std::numeric_limits<qint64>::max()))
                cnn.Falla(kValorInvalido, QStringLiteral("El número %1 es demasiado grande").arg(u));
            t = std::to_string(u);
            break;
        }
        default:
            if (tipo == QMetaType::Int || tipo == QMetaType::UInt || tipo == QMetaType::Short ||
                tipo == QMetaType::UShort || tipo == QMetaType::Long || tipo == QMetaType::LongLong ||
                tipo == QMetaType::Char || tipo == QMetaType::SChar || tipo == QMetaType::UChar ||
                (p.metaType().flags() & QMetaType::IsEnumeration)) {
                // Signed and small integers and enumerations all travel as decimal digits, an
                // enumeration as its number.
                t = std::to_string(p.toLongLong());
                break;
            }
            cnn.Falla(kValorInvalido, QStringLiteral("El parámetro %1 es de un tipo que no se puede guardar (%2)")
                                          .arg(i + 1)
                                          .arg(QString::fromLatin1(p.metaType().name())));
        }
        v.punteros[static_cast<size_t>(i)] = t.data();
        v.largos[static_cast<size_t>(i)] = static_cast<int>(t.size());
    }
}

}  // namespace

// "pg:ventas" and " pg: ventas " both give "ventas", and "pg:" gives an empty name, which Abre and
// AbreCreacion refuse. The prefix is cut by length without being checked, so the caller must
// already know this is a PostgreSQL server.
QString ServicioPg(const QString& servidor) { return servidor.trimmed().mid(kPrefijoPg.size()).trimmed(); }

bool ExisteBaseDatosPg(const QString& servidor, const QString& nombre) {
    PGconn* c = ConectaMantenimiento(ServicioPg(servidor));
    const bool existe = !Coincidencias(c, nombre).isEmpty();
    PQfinish(c);
    return existe;
}

ProveedorPg::ProveedorPg(Conexion& cnn, const QString& srv)
    : cnn(cnn), servidor(srv.trimmed()), servicio(ServicioPg(srv)) {}

ProveedorPg::~ProveedorPg() {
    // A creation that was never published is dropped here. After PublicaCreacion succeeds, or when
    // none was started, the second call finds no maintenance connection and does nothing.
    Cierra();
    DescartaCreacion();
}

// ---- Opening and closing

void ProveedorPg::Abre(const QString& nombre, bool catalogo, bool soloLec) {
    soloLectura = soloLec;
    if (servicio.isEmpty()) {
        cnn.Falla(kFallaGeneral,
                  QStringLiteral("El servidor \"%1\" no nombra un servicio de PostgreSQL").arg(servidor));
    }
    QString error;
    if (catalogo) {
        // The catalog is the maintenance database itself, so no name is looked up and `nombre` is
        // not used.
        pg = Conecta(servicio, kBaseMantenimiento, soloLectura, error);
        ahoraSesion.clear();
        if (!pg) cnn.Falla(kFallaGeneral, TextoConexion(servicio), error);
        return;
    }
    // The name as the server keeps it, found without regard to case.
    PGconn* m = Conecta(servicio, kBaseMantenimiento, true, error);
    if (!m) cnn.Falla(kFallaGeneral, TextoConexion(servicio), error);
    const QStringList encontradas = Coincidencias(m, nombre);
    // A PostgreSQL session stays in the database it was opened on, so the lookup uses its own
    // short connection, closed before the errors below can be thrown.
    PQfinish(m);
    const QString enServidor = QStringLiteral(" del servidor \"%1\"").arg(servidor);
    if (encontradas.size() > 1) {
        cnn.Falla(kFallaGeneral,
                  QStringLiteral("No se puede abrir la base de datos \"%1\"%2: hay más de una base con ese nombre "
                                 "que solo difiere en mayúsculas y minúsculas")
                      .arg(nombre, enServidor));
    }
    if (encontradas.isEmpty()) {
        cnn.Falla(kFallaGeneral,
                  QStringLiteral("No se puede abrir la base de datos \"%1\"%2: la base de datos no existe")
                      .arg(nombre, enServidor));
    }
    // The server's spelling is used and not the caller's, because the database name in a
    // connection is case-sensitive: asking for "VENTAS" opens "ventas". The clock text is
    // forgotten afterwards because a new session has no ldv.ahora yet.
    pg = Conecta(servicio, encontradas.first(), soloLectura, error);
    ahoraSesion.clear();
    if (!pg) {
        cnn.Falla(kFallaGeneral, QStringLiteral("No se puede abrir la base de datos \"%1\"%2").arg(nombre, enServidor),
                  error);
    }
}

void ProveedorPg::Cierra() noexcept {
    // Calling it again is harmless. The caches go with the session because prepared statements and
    // their names exist only inside it; an entry kept past this point would name a statement the
    // next connection does not have.
    if (!pg) return;
    PQfinish(pg);  // the server rolls back a transaction left open
    pg = nullptr;
    trans = false;
    sentencias.clear();
    preparadas = 0;
    tipos.clear();
    columnas.clear();
    columnasLeidas = false;
}

// ---- Staged creation

void ProveedorPg::AbreCreacion(const QString& nombre) {
    if (servicio.isEmpty()) {
        throw ErrorLdv(kFallaGeneral,
                       QStringLiteral("El servidor \"%1\" no nombra un servicio de PostgreSQL").arg(servidor));
    }
    // This session stays open until the creation is published or discarded, because it holds the
    // advisory lock on the staging name. Closing it earlier would make the new database look
    // abandoned to another creation's sweep.
    mantenimiento = ConectaMantenimiento(servicio);
    QString error;
    // A staging database whose creator's session lock is free was left by a
    // creation that was killed: it goes first.
    {
        Resultado r(PQexec(mantenimiento, "SELECT datname FROM pg_database WHERE starts_with(datname, '.creando-')"));
        for (int i = 0; Correcto(r.r) && i < PQntuples(r.r); ++i) {
            const QString d = QString::fromUtf8(PQgetvalue(r.r, i, 0));
            QString libre;
            const QString sql = QStringLiteral("SELECT pg_try_advisory_lock(%1, hashtext($1))").arg(kClaseCreacion);
            // A creation still running holds this lock, so the answer is "f" and its database is
            // left alone. When the lock is obtained it must be released after the drop, or this
            // long-lived session would keep it.
            if (!Exec1(mantenimiento, sql.toUtf8().constData(), d, &libre) || libre != QLatin1String("t")) continue;
            Exec(mantenimiento, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(Cita(d)));
            Exec1(
                mantenimiento,
                QStringLiteral("SELECT pg_advisory_unlock(%1, hashtext($1))").arg(kClaseCreacion).toUtf8().constData(),
                d);
        }
    }
    temporal = kPrefijoTemporal + QString::number(QRandomGenerator::system()->generate64(), 16);
    // The lock comes before CREATE DATABASE, so there is no moment at which another client could
    // see the staging database with its lock free, and && prevents creating it without the lock.
    // template0 is the template that allows an encoding and locale different from those of the
    // server's default template.
    const bool ok =
        Exec1(mantenimiento,
              QStringLiteral("SELECT pg_advisory_lock(%1, hashtext($1))").arg(kClaseCreacion).toUtf8().constData(),
              temporal) &&
        Exec(mantenimiento,
             QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8' LOCALE 'C'").arg(Cita(temporal)),
             &error);
    if (!ok) {
        if (error.isEmpty()) error = Detalle(PQerrorMessage(mantenimiento));
        PQfinish(mantenimiento);
        mantenimiento = nullptr;
        temporal.clear();
        throw ErrorLdv(
            kArchivoBD,
            QStringLiteral("No se pudo crear la base de datos \"%1\" en el servidor \"%2\"").arg(nombre, servidor));
    }
    pg = Conecta(servicio, temporal, false, error);
    ahoraSesion.clear();
    if (!pg || !Exec(pg, QString::fromUtf8(PreparacionPg()), &error)) {
        // From here on the staging database exists, so a failure goes through DescartaCreacion,
        // which closes both connections and drops it, before the error is thrown.
        DescartaCreacion();
        throw ErrorLdv(
            kArchivoBD,
            QStringLiteral("No se pudo crear la base de datos \"%1\" en el servidor \"%2\"").arg(nombre, servidor));
    }
}

void ProveedorPg::PublicaCreacion(const QString& nombre) {
    // PostgreSQL refuses to rename a database that has sessions connected, so the provider's own
    // one is closed first.
    Cierra();
    QString error;
    // One publication at a time on a server: the name is tested and taken at once.
    Exec(mantenimiento, QStringLiteral("SELECT pg_advisory_lock(%1, 0)").arg(kClasePublicacion));
    const bool tomado = !Coincidencias(mantenimiento, nombre).isEmpty();
    const bool ok =
        !tomado &&
        Exec(mantenimiento, QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(Cita(temporal), Cita(nombre)), &error);
    Exec(mantenimiento, QStringLiteral("SELECT pg_advisory_unlock(%1, 0)").arg(kClasePublicacion));
    // On both failures `temporal` and the maintenance connection are kept, so DescartaCreacion,
    // called directly or by the destructor, can still drop the staging database. They are cleared
    // only after the rename has succeeded.
    if (tomado)
        throw ErrorLdv(kBDExiste, QStringLiteral("Ya existe una base de datos con el nombre \"%1\"").arg(nombre));
    if (!ok) {
        throw ErrorLdv(kArchivoBD, QStringLiteral("No se pudo publicar la base de datos \"%1\"").arg(nombre));
    }
    temporal.clear();
    PQfinish(mantenimiento);
    mantenimiento = nullptr;
}

void ProveedorPg::DescartaCreacion() noexcept {
    if (!mantenimiento) return;
    // The working session is closed before the drop; FORCE ends other sessions that may still be
    // connected. An empty `temporal` means there is no database to remove.
    Cierra();
    if (!temporal.isEmpty())
        Exec(mantenimiento, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(Cita(temporal)));
    temporal.clear();
    PQfinish(mantenimiento);  // the staging name's lock goes with the session
    mantenimiento = nullptr;
}

// ---- Transactions

bool ProveedorPg::EnTransaccion() const {
    if (!pg) return false;
    // libpq tracks this state locally, so asking costs no round trip. A broken connection reports
    // an unknown state and gives false while `trans` may still be true; Confirma and Deshace use
    // that difference to tell a lost transaction from one never started.
    const PGTransactionStatusType s = PQtransactionStatus(pg);
    return s == PQTRANS_INTRANS || s == PQTRANS_INERROR || s == PQTRANS_ACTIVE;
}

void ProveedorPg::Inicia() {
    // A read-only connection reads one snapshot; a writer first takes the
    // database's write lock, waiting no longer than SQLite's busy timeout.
    QString sql;
    if (soloLectura) {
        sql = QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
    } else {
        sql = cnn.NivelDeAislamiento() == NivelAislamiento::Serializable
                  ? QStringLiteral("BEGIN ISOLATION LEVEL SERIALIZABLE; ")
                  : QStringLiteral("BEGIN; ");
        // arg() fills the lowest-numbered marker first, so the class goes to %1 although %2 comes
        // earlier in the text. SET LOCAL limits both settings to this transaction, and the
        // advisory lock is of the transaction kind, so COMMIT or ROLLBACK releases it without an
        // explicit unlock.
        sql += QStringLiteral(
                   "SET LOCAL lock_timeout = '5s'; SET LOCAL ldv.ahora = '%2'; "
                   "SELECT pg_advisory_xact_lock(%1, hashtext(current_database()))")
                   .arg(kClaseEscritura)
                   .arg(QLatin1String(AhoraEnTexto()));
    }
    Resultado r(PQexec(pg, sql.toUtf8().constData()));
    if (!Correcto(r.r)) {
        // The guard lets go of the result because FallaResultado will clear it. The rollback comes
        // first, since BEGIN may have succeeded before a later statement failed, for example on
        // the lock timeout, and the session would otherwise stay in a failed transaction. The
        // original message survives because it is stored in the result.
        PGresult* res = r.r;
        r.r = nullptr;
        if (EnTransaccion()) Exec(pg, QStringLiteral("ROLLBACK"));
        FallaResultado(res, QStringLiteral("al iniciar la transacción"));
    }
    trans = true;
}

bool ProveedorPg::IntentaInicia() {
    if (soloLectura) return false;
    const QString sql =
        (cnn.NivelDeAislamiento() == NivelAislamiento::Serializable
             ? QStringLiteral("BEGIN ISOLATION LEVEL SERIALIZABLE; ")
             : QStringLiteral("BEGIN; ")) +
        QStringLiteral("SET LOCAL ldv.ahora = '%2'; SELECT pg_try_advisory_xact_lock(%1, hashtext(current_database()))")
            .arg(kClaseEscritura)
            .arg(QLatin1String(AhoraEnTexto()));
    Resultado r(PQexec(pg, sql.toUtf8().constData()));
    // PQexec returns the last statement's result, here the single boolean of the lock attempt.
    // Anything but "t" takes the failure path, where the transaction already begun is rolled back
    // and no error is entered.
    const bool tomado =
        PQresultStatus(r.r) == PGRES_TUPLES_OK && PQntuples(r.r) == 1 && PQgetvalue(r.r, 0, 0)[0] == 't';
    if (!tomado) {
        if (EnTransaccion()) Exec(pg, QStringLiteral("ROLLBACK"));
        return false;
    }
    trans = true;
    return true;
}

void ProveedorPg::Confirma() {
    if (!EnTransaccion()) {
        const bool deshecha = trans;
        trans = false;
        cnn.Falla(kTransaccion, deshecha ? QStringLiteral("La transacción ya fue deshecha por un error anterior; "
                                                          "no se guardó ningún cambio")
                                         : QStringLiteral("No hay una transacción iniciada que confirmar"));
    }
    // This test must come before COMMIT: PostgreSQL answers a COMMIT in a failed transaction with
    // a successful ROLLBACK, so the caller would believe the changes were saved.
    if (PQtransactionStatus(pg) == PQTRANS_INERROR) {
        // The server refuses every statement after a failed one: nothing is kept.
        Exec(pg, QStringLiteral("ROLLBACK"));
        trans = false;
        cnn.Falla(kTransaccion, QStringLiteral("La transacción ya fue deshecha por un error anterior; "
                                               "no se guardó ningún cambio"));
    }
    PGresult* res = PQexec(pg, "COMMIT");
    if (!Correcto(res)) {
        if (!EnTransaccion()) trans = false;
        FallaResultado(res, QStringLiteral("al confirmar la transacción"));
    }
    PQclear(res);
    trans = false;
}

void ProveedorPg::Deshace() {
    if (!EnTransaccion()) {
        // The transaction was already lost, for instance with the connection, so what the caller
        // asked for has happened and no error is raised. The flag is cleared, so a second call
        // does fail.
        if (trans) {
            trans = false;
            return;
        }
        cnn.Falla(kTransaccion, QStringLiteral("No hay una transacción iniciada que deshacer"));
    }
    PGresult* res = PQexec(pg, "ROLLBACK");
    trans = false;
    if (!Correcto(res)) FallaResultado(res, QStringLiteral("al deshacer la transacción"));
    PQclear(res);
}

// ---- Statements

ProveedorPg::Sentencia& ProveedorPg::Prepara(const QString& sql) {
    // The key is the caller's text exactly as written, so a repeated query skips translation and
    // two texts differing in one space are two entries. The reference returned points into the
    // cache and must not be kept across another call, which may insert or clear.
    auto it = sentencias.find(sql);
    if (it != sentencias.end()) return it.value();
    if (sentencias.size() >= kMaxSentencias) {
        Exec(pg, QStringLiteral("DEALLOCATE ALL"));
        // `preparadas` is not reset here, only in Cierra, so new statements get names not yet used
        // in this session even after the cache is emptied.
        sentencias.clear();
    }
    Sentencia s = Traduce(sql);
    const QString texto = QString::fromUtf8(s.texto);
    if (ComparaFilas(texto)) {
        // The layer's text comparison, by the tables' text columns; a table the
        // connection has not seen yet (created since) reads them again.
        if (!columnasLeidas) LeeColumnas();
        bool faltaTabla = false;
        QString plegado = PliegaTextos(texto, columnas, faltaTabla);
        if (faltaTabla) {
            LeeColumnas();
            plegado = PliegaTextos(texto, columnas, faltaTabla);
        }
        s.texto = plegado.toUtf8();
        if (!s.izquierda.isEmpty())
            s.izquierda = PliegaTextos(QString::fromUtf8(s.izquierda), columnas, faltaTabla).toUtf8();
    } else {
        columnasLeidas = false;  // a table may have been made or changed
    }
    return sentencias.insert(sql, std::move(s)).value();
}

void ProveedorPg::LeeColumnas() {
    Resultado r(PQexec(pg,
                       "SELECT c.relname, a.attname, a.atttypid IN ('text'::regtype, 'bpchar'::regtype, "
                       "'varchar'::regtype) AND a.attcollation <> 'ucs_basic'::regcollation "
                       "FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid "
                       "JOIN pg_namespace n ON n.oid = c.relnamespace WHERE c.relkind IN ('r', 'p', 'v', 'm') "
                       "AND n.nspname = current_schema() AND a.attnum > 0 AND NOT a.attisdropped"));
    if (!Correcto(r.r)) {
        PGresult* res = r.r;
        r.r = nullptr;
        FallaResultado(res);
    }
    // The old map is replaced only once the query has succeeded. Each table maps its columns to a
    // flag that is true for a text column whose collation is not ucs_basic; PliegaTextos receives
    // this map to decide on the comparisons. Views are read as well, while system and dropped
    // columns are left out.
    columnas.clear();
    for (int i = 0; i < PQntuples(r.r); ++i)
        columnas[QString::fromUtf8(PQgetvalue(r.r, i, 0))].insert(QString::fromUtf8(PQgetvalue(r.r, i, 1)),
                                                                  PQgetvalue(r.r, i, 2)[0] == 't');
    columnasLeidas = true;
}

// A statement outside a transaction sees the clock as it is now, one round trip a minute.
void ProveedorPg::PasaReloj() {
    // Inside a transaction the value set by Inicia stands, so its statements see one time from
    // start to end. The `false` passed to set_config below makes the value last for the session,
    // and `ahoraSesion` is updated only after the server has accepted it.
    if (soloLectura || PQtransactionStatus(pg) != PQTRANS_IDLE) return;
    const QByteArray ahora = AhoraEnTexto();
    if (ahora == ahoraSesion) return;
    const char* valores[] = {ahora.constData()};
    PGresult* res =
        PQexecParams(pg, "SELECT set_config('ldv.ahora', $1, false)", 1, nullptr, valores, nullptr, nullptr, 0);
    if (!Correcto(res)) FallaResultado(res);
    PQclear(res);
    ahoraSesion = ahora;
}

// Every statement of the caller goes through here: clock, cached translation, parameter count,
// preparation at first use, execution. The result belongs to the caller, who must clear it. The
// code relies on FallaResultado not returning, since a failed result has already been cleared by
// it.
PGresult* ProveedorPg::Corre(const QString& sql, std::span<const QVariant> parametros) {
    PasaReloj();
    Sentencia& s = Prepara(sql);
    if (static_cast<size_t>(s.parametros) != parametros.size()) {
        cnn.Falla(
            kParametros,
            QStringLiteral("La sentencia espera %1 parámetros y recibió %2").arg(s.parametros).arg(parametros.size()));
    }
    if (s.varias) {
        // Several statements: the simple protocol, which runs them in order.
        PGresult* res = PQexec(pg, s.texto.constData());
        if (!Correcto(res)) FallaResultado(res);
        return res;
    }
    if (s.nombre.isEmpty()) {
        // The name is stored in the entry only after the server accepts the statement, so a failed
        // preparation is tried again at the next use, under a new number. Prepared statements are
        // not undone by a rollback, so the cache remains valid after Deshace.
        const QByteArray nombre = "ldv" + QByteArray::number(++preparadas);
        PGresult* res = PQprepare(pg, nombre.constData(), s.texto.constData(), 0, nullptr);
        if (!Correcto(res)) FallaResultado(res);
        PQclear(res);
        s.nombre = nombre;
    }
    Valores v;
    Convierte(cnn, parametros, v);
    PGresult* res = PQexecPrepared(pg, s.nombre.constData(), s.parametros, v.punteros.data(), v.largos.data(),
                                   v.formatos.data(), 0);
    if (!Correcto(res)) FallaResultado(res);
    return res;
}

long long ProveedorPg::Ejecuta(const QString& sql, std::span<const QVariant> parametros) {
    Resultado r(Corre(sql, parametros));
    // libpq gives the affected rows as text, empty for commands that have no count such as CREATE
    // TABLE, which return 0.
    const char* n = PQcmdTuples(r.r);
    return (n && *n) ? std::strtoll(n, nullptr, 10) : 0;
}

std::optional<std::int64_t> ProveedorPg::LeeEntero(const QString& sql, std::span<const QVariant> parametros) {
    Resultado r(Corre(sql, parametros));
    if (PQntuples(r.r) < 1 || PQnfields(r.r) < 1 || PQgetisnull(r.r, 0, 0)) return std::nullopt;
    const char* v = PQgetvalue(r.r, 0, 0);
    // The first letter is enough to recognize a boolean, because the text of a number cannot start
    // with "t" or "f".
    if (v[0] == 't' || v[0] == 'f') return v[0] == 't' ? 1 : 0;  // a boolean
    return std::strtoll(v, nullptr, 10);
}

void ProveedorPg::Consulta(const QString& sql, const QVariantList& parametros, ResultadoConsulta& rc) {
    Resultado r(Corre(sql, std::span<const QVariant>(parametros.constData(), parametros.size())));
    const int todas = PQnfields(r.r);
    // This is a copy, used to restore the names. TiposDeLaIzquierda below is given the cached
    // entry itself, because the types it reads must be remembered for the next run.
    const Sentencia& s = sentencias.value(sql);
    // The rows' order column stays out of what the caller sees, as SQLite's rowid does.
    std::vector<int> vistas;
    // Holds the result positions of the visible columns. For "id, rowid, nombre" it is {0, 2}, so
    // the caller's column 1 is the server's column 2. In the loops below i counts visible columns
    // and c is the position in the result; `tipos` is indexed by c and `base` by i.
    vistas.reserve(static_cast<size_t>(todas));
    for (int c = 0; c < todas; ++c)
        if (std::strcmp(PQfname(r.r, c), "rowid") != 0) vistas.push_back(c);
    const int columnas = static_cast<int>(vistas.size());
    QStringList tipos;
    LeeTipos(r.r, tipos);
    // This runs on the full column list, before rowid is left out, because it compares that list's
    // size with the first select's.
    if (!s.izquierda.isEmpty()) TiposDeLaIzquierda(sentencias[sql], tipos);
    rc.nombres.reserve(columnas);
    rc.tipos.reserve(columnas);
    std::vector<Oid> base(static_cast<size_t>(columnas));
    for (int i = 0; i < columnas; ++i) {
        const int c = vistas[static_cast<size_t>(i)];
        const QString n = QString::fromUtf8(PQfname(r.r, c));
        rc.nombres << s.identificadores.value(n, n);
        rc.tipos << tipos.at(c);
        base[static_cast<size_t>(i)] = PQftype(r.r, c);
    }
    rc.filas = TablaCeldas(columnas);
    const int filas = PQntuples(r.r);
    for (int f = 0; f < filas; ++f) {
        Celda* celda = rc.filas.NuevaFila();
        for (int i = 0; i < columnas; ++i) {
            const int c = vistas[static_cast<size_t>(i)];
            if (PQgetisnull(r.r, f, c)) continue;
            PonCelda(rc.filas, celda[i], base[static_cast<size_t>(i)], PQgetvalue(r.r, f, c), PQgetlength(r.r, f, c));
        }
    }
}

// A compound's columns take the declared types of its first select's, described once.
void ProveedorPg::TiposDeLaIzquierda(Sentencia& s, QStringList& tipos) {
    // The optional tells "not asked yet" from "asked, nothing found": an empty list is remembered
    // too, so the question is put once per cached entry. The unnamed statement is used because the
    // next unnamed one replaces it and nothing has to be deallocated.
    if (!s.tiposIzquierda) {
        QStringList leidos;
        Resultado p(PQprepare(pg, "", s.izquierda.constData(), 0, nullptr));
        if (Correcto(p.r)) {
            Resultado d(PQdescribePrepared(pg, ""));
            if (Correcto(d.r)) LeeTipos(d.r, leidos);
        }
        s.tiposIzquierda = leidos;
    }
    // Types are matched by position, so lists of different length are not used and the columns
    // keep what they had. Only empty types are filled; one the server could already trace to a
    // table stays.
    if (s.tiposIzquierda->size() != tipos.size()) return;
    for (qsizetype c = 0; c < tipos.size(); ++c)
        if (tipos.at(c).isEmpty()) tipos[c] = s.tiposIzquierda->at(c);
}

void ProveedorPg::FallaResultado(PGresult* res, const QString& contexto) {
    // Takes ownership of `res`, which callers must not touch afterwards. State, constraint name
    // and message are pointers into the result, so the code and the detail are worked out before
    // PQclear. A null result, as when memory runs out, takes its message from the connection.
    const char* estado = res ? PQresultErrorField(res, PG_DIAG_SQLSTATE) : nullptr;
    const int codigo = CodigoDe(estado, res ? PQresultErrorField(res, PG_DIAG_CONSTRAINT_NAME) : nullptr);
    QString detalle = res ? Detalle(PQresultErrorMessage(res)) : QString();
    if (detalle.isEmpty() && pg) detalle = Detalle(PQerrorMessage(pg));
    if (res) PQclear(res);
    // A lost connection is reported as such whatever state the result carried, since the statement
    // itself is not what failed.
    if (pg && PQstatus(pg) == CONNECTION_BAD) {
        cnn.Falla(kFallaGeneral, TextoConexion(servicio), detalle);
    }
    QString texto = DescripcionCodigo(codigo);
    if (!contexto.isEmpty()) texto += u' ' + contexto;
    cnn.Falla(codigo, texto, detalle);
}

// ---- Catalog

// The name as the layout wrote it is the table's comment, while it still names the
// table (a statement that renames a table leaves the comment behind).
const QString& ProveedorPg::SqlTablas() const {
    // A table without a comment compares as NULL, which CASE treats as not true, so its catalog
    // name is used. The order follows that lower-case name and not the spelling shown.
    static const QString s = QStringLiteral(
        "SELECT CASE WHEN lower(obj_description(c.oid, 'pg_class')) = c.relname THEN obj_description(c.oid, "
        "'pg_class') ELSE c.relname END AS name FROM pg_class c "
        "JOIN pg_namespace n ON n.oid = c.relnamespace WHERE c.relkind IN ('r', 'p') AND n.nspname = current_schema() "
        "ORDER BY c.relname");
    return s;
}

const QString& ProveedorPg::SqlExisteTabla() const {
    // The catalog keeps names folded to lower case, so folding the parameter is enough to ignore
    // case. The "?" is turned into $1 by Traduce like that of any other statement, so this text
    // has to be run through the provider and not sent directly.
    static const QString s = QStringLiteral(
        "SELECT CASE WHEN lower(obj_description(c.oid, 'pg_class')) = c.relname THEN obj_description(c.oid, "
        "'pg_class') ELSE c.relname END AS name FROM pg_class c "
        "JOIN pg_namespace n ON n.oid = c.relnamespace WHERE c.relkind IN ('r', 'p') AND n.nspname = current_schema() "
        "AND c.relname = lower(?)");
    return s;
}

const QString& ProveedorPg::SqlExisteIndice() const {
    // Unlike tables, an index is returned under its folded catalog name, since its comment is not
    // consulted.
    static const QString s = QStringLiteral(
        "SELECT c.relname AS name FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
        "WHERE c.relkind = 'i' AND n.nspname = current_schema() AND c.relname = lower(?)");
    return s;
}

}  // namespace utilvex::bd

// The module's two entries, found by name when the first PostgreSQL server is used.
extern "C" utilvex::bd::Proveedor* utilvex_pg_proveedor(utilvex::bd::Conexion& cnn, const QString& servidor) {
    // Ownership passes to the caller as a raw pointer. C linkage keeps the symbol's name unmangled
    // so it can be looked up by its plain text; renaming either entry breaks the loading code
    // without any error at build time.
    return new utilvex::bd::ProveedorPg(cnn, servidor);
}

// Opens and closes its own connection, so it needs no Conexion; a server that cannot be reached is
// thrown as an ErrorLdv, not answered with false.
extern "C" bool utilvex_pg_existe_base_datos(const QString& servidor, const QString& nombre) {
    return utilvex::bd::ExisteBaseDatosPg(servidor, nombre);
}

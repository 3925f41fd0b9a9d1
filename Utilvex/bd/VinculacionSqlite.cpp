// The binding of a statement's values: each QVariant by its type, texts as UTF-8
// without copy, money and dates in the layer's stored forms.
#include <QStringEncoder>
#include <cstring>
#include <limits>

#include "ConexionSqlite.h"
#include "ValoresInternos.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/NumerosError.h"
#include "utilvex/bd/Valores.h"

namespace utilvex::bd {

using namespace utilvex::errores;

namespace {

// UTF-16 to UTF-8 into a reused buffer, ended by a NUL; gives its length. The
// buffer only grows, so a text is never preceded by clearing it: plain ASCII
// copied directly, anything else through Qt's encoder.
std::size_t EnUtf8(std::string& destino, QStringView texto) {
    const qsizetype n = texto.size();
    // A UTF-16 unit takes at most three bytes in UTF-8 (a surrogate pair takes four for two
    // units), and the NUL one more: a text of 5 units reserves 16 bytes.
    if (destino.size() < static_cast<size_t>(n) * 3 + 1) destino.resize(static_cast<size_t>(n) * 3 + 1);
    char* out = destino.data();
    const char16_t* in = texto.utf16();
    qsizetype i = 0;
    // Stops at the first unit outside ASCII: for "año" it copies the "a" and leaves "ño" to the
    // encoder, 4 bytes in all.
    for (; i < n && in[i] < 0x80; ++i) out[i] = static_cast<char>(in[i]);
    char* fin = out + i;
    if (i < n) {
        QStringEncoder codificador(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
        fin = codificador.appendToBuffer(fin, texto.mid(i));
    }
    *fin = '\0';
    // Bytes written without the NUL. The buffer may be longer and hold the tail of an earlier
    // text, so its size() is no measure of this one.
    return static_cast<std::size_t>(fin - out);
}

// A text bound with its terminator's place: SQLite then never copies it to end it
// (the length() of a CHECK does). One with a NUL inside goes by its length.
int VinculaTexto(sqlite3_stmt* st, int n, const char* b, std::size_t largo) {
    // With -1 SQLite reads up to the first NUL, which would cut a text with one inside, hence the
    // search. SQLITE_STATIC makes SQLite keep the pointer, so the bytes must stay in place and
    // unchanged while they are bound.
    if (largo < static_cast<size_t>(std::numeric_limits<int>::max()) && std::memchr(b, 0, largo) == nullptr)
        return sqlite3_bind_text(st, n, b, -1, SQLITE_STATIC);
    return sqlite3_bind_text64(st, n, b, largo, SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

// Binds the values by position. Texts and dates are written into p.textos, one buffer per
// parameter, and SQLite reads them from there when the statement runs. Another call with the same
// p rewrites those buffers, so st must be done with its values by then.
void ConexionSqlite::Vincula(ProveedorSqlite& p, sqlite3_stmt* st, std::span<const QVariant> parametros) {
    const int esperados = sqlite3_bind_parameter_count(st);
    // The loop below indexes the list up to the statement's count, so a shorter list would be read
    // past its end and the extra values of a longer one would be silently ignored.
    if (static_cast<std::size_t>(esperados) != parametros.size()) {
        p.cnn.Falla(
            kParametros,
            QStringLiteral("La sentencia espera %1 parámetros y recibió %2").arg(esperados).arg(parametros.size()));
    }
    // Sized before the first bind: growing it between binds could move the strings, and with them
    // the bytes SQLite already points to.
    if (p.textos.size() < static_cast<size_t>(esperados)) p.textos.resize(static_cast<size_t>(esperados));
    auto texto = [&](int n, QStringView t) {
        std::string& b = p.textos[static_cast<size_t>(n - 1)];
        const std::size_t largo = EnUtf8(b, t);
        return VinculaTexto(st, n, b.data(), largo);
    };
    // The caller's array ends with its case, before the statement runs, so the 19 characters move
    // to the parameter's own buffer, with the NUL that the -1 length relies on.
    auto fecha = [&](int n, bool ok, const char* buf) {
        std::string& b = p.textos[static_cast<size_t>(n - 1)];
        constexpr std::size_t kLargo = kLargoFecha;
        if (b.size() < kLargo + 1) b.resize(kLargo + 1);
        std::memcpy(b.data(), buf, kLargo);
        b[kLargo] = '\0';
        return ok ? sqlite3_bind_text(st, n, b.data(), -1, SQLITE_STATIC) : SQLITE_RANGE;
    };
    for (int i = 0; i < esperados; ++i) {
        const QVariant& v = parametros[static_cast<std::size_t>(i)];
        const int n = i + 1;
        int rc = SQLITE_OK;
        const int tipo = v.typeId();
        // In Qt 6 isNull() does not look inside the value: a QVariant made from a null QString
        // goes on and is bound as an empty text, and the date cases test for invalid dates
        // themselves.
        if (!v.isValid() || v.isNull() || tipo == QMetaType::Nullptr) {
            rc = sqlite3_bind_null(st, n);
        } else {
            switch (tipo) {
            case QMetaType::QString: rc = texto(n, *static_cast<const QString*>(v.constData())); break;
            case QMetaType::QChar: {
                const QChar c = v.toChar();
                rc = texto(n, QStringView(&c, 1));
                break;
            }
            case QMetaType::Bool:
                rc = sqlite3_bind_int64(st, n, *static_cast<const bool*>(v.constData()) ? 1 : 0);
                break;
            // The two kinds most statements bind, read in place without a conversion.
            case QMetaType::Int: rc = sqlite3_bind_int64(st, n, *static_cast<const int*>(v.constData())); break;
            case QMetaType::LongLong:
                rc = sqlite3_bind_int64(st, n, *static_cast<const qlonglong*>(v.constData()));
                break;
            case QMetaType::UInt:
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::Long:
            case QMetaType::Char:
            case QMetaType::SChar:
            case QMetaType::UChar: rc = sqlite3_bind_int64(st, n, v.toLongLong()); break;
            case QMetaType::ULong:
            case QMetaType::ULongLong: {
                const qulonglong u = v.toULongLong();
                // SQLite integers are signed 64-bit: 9223372036854775808 would be stored as a
                // negative number.
                if (u > static_cast<qulonglong>(std::numeric_limits<qint64>::max())) {
                    p.cnn.Falla(kValorInvalido, QStringLiteral("El número %1 es demasiado grande").arg(u));
                }
                rc = sqlite3_bind_int64(st, n, static_cast<sqlite3_int64>(u));
                break;
            }
            case QMetaType::Double:
            case QMetaType::Float: {
                // Every double is money: the schema has no floating-point column.
                const double d = tipo == QMetaType::Double ? *static_cast<const double*>(v.constData())
                                                           : *static_cast<const float*>(v.constData());
                // The amount times 10,000, rounded half away from zero: 12.5 is bound as 125000
                // and 0.00005 as 1.
                std::int64_t escalado = 0;
                if (!EscalaDecimal(d, 4, escalado)) {
                    // DobleAMoneda repeats the failed conversion just to throw its error, whose
                    // number and text are then reported through the connection.
                    try {
                        DobleAMoneda(d);
                    } catch (const ErrorLdv& e) {
                        p.cnn.Falla(e.Numero(), e.Descripcion());
                    }
                }
                rc = sqlite3_bind_int64(st, n, escalado);
                break;
            }
            case QMetaType::QDate: {
                const QDate& f = *static_cast<const QDate*>(v.constData());
                if (!f.isValid()) {
                    rc = sqlite3_bind_null(st, n);  // an empty date is NULL
                    break;
                }
                char buf[kLargoFecha];
                // A day takes midnight, "2024-03-05 00:00:00", so both date types share one form
                // whose text order is the order in time.
                const bool ok = FechaEnTexto(f, 0, 0, buf);
                if (!ok) p.cnn.Falla(kValorInvalido, FechaFueraDeIntervalo(f.toString(QStringLiteral("dd/MM/yyyy"))));
                rc = fecha(n, ok, buf);
                break;
            }
            case QMetaType::QDateTime: {
                const QDateTime& m = *static_cast<const QDateTime*>(v.constData());
                if (!m.isValid()) {
                    rc = sqlite3_bind_null(st, n);
                    break;
                }
                char buf[kLargoFecha];
                // Rounding to the minute can change the day: 23:59:30 becomes 00:00 of the next
                // one, which on 06/06/2079 falls out of the range.
                const bool ok = MomentoEnTexto(m, buf);
                if (!ok) {
                    p.cnn.Falla(kValorInvalido, FechaFueraDeIntervalo(m.toString(QStringLiteral("dd/MM/yyyy HH:mm"))));
                }
                rc = fecha(n, ok, buf);
                break;
            }
            case QMetaType::QByteArray: {
                const QByteArray& b = *static_cast<const QByteArray*>(v.constData());
                // These bytes stay in the caller's QVariant instead of p.textos, so SQLite makes
                // its own copy.
                rc = sqlite3_bind_blob64(st, n, b.constData(), static_cast<sqlite3_uint64>(b.size()), SQLITE_TRANSIENT);
                break;
            }
            default:
                // Enumerations get their type ids at run time, so no case label can name them;
                // they are stored by their number.
                if (v.metaType().flags() & QMetaType::IsEnumeration) {
                    rc = sqlite3_bind_int64(st, n, v.toLongLong());
                } else {
                    p.cnn.Falla(kValorInvalido,
                                QStringLiteral("El parámetro %1 es de un tipo que no se puede guardar (%2)")
                                    .arg(n)
                                    .arg(QString::fromLatin1(v.metaType().name())));
                }
            }
        }
        if (rc != SQLITE_OK) {
            // Drops the values bound so far, so that st keeps no pointers into p.textos after the
            // failure.
            sqlite3_clear_bindings(st);
            FallaSqlite(p, rc, QStringLiteral("al pasar el parámetro %1").arg(n));
        }
    }
}

}  // namespace utilvex::bd

// The prepared statements a connection keeps for the next run of the same text.
#include <cstring>

#include "ConexionSqlite.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/NumerosError.h"

namespace utilvex::bd {

using namespace utilvex::errores;

namespace {

constexpr int kMaxSentencias = 64;  // prepared statements kept per connection

}  // namespace

// Tells whether the text left after a statement holds nothing to run: blanks, semicolons and
// comments. "; -- end" is filler, "; SELECT 1" is not.
bool SoloRelleno(const char* p) {
    while (*p) {
        if (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == ';' || *p == '\f' || *p == '\v') {
            ++p;
        } else if (p[0] == '-' && p[1] == '-') {
            while (*p && *p != '\n') ++p;
        } else if (p[0] == '/' && p[1] == '*') {
            const char* fin = std::strstr(p + 2, "*/");
            // An unclosed block comment runs to the end of the text, as SQLite reads it.
            if (!fin) return true;
            p = fin + 2;
        } else {
            return false;
        }
    }
    return true;
}

// Statements obtained earlier from PreparaUna are invalid after this call.
void ProveedorSqlite::FinalizaSentencias() {
    for (const Guardada& g : std::as_const(sentencias)) sqlite3_finalize(g.st);
    sentencias.clear();
    usos.clear();
    ultimoSql.clear();
    ultima = nullptr;
    for (sqlite3_stmt** fija : {&inicio, &confirmacion, &reversion}) {
        // sqlite3_finalize does nothing on null, so a fixed statement that never ran needs no
        // test.
        sqlite3_finalize(*fija);
        *fija = nullptr;
    }
}

// Takes ownership of `st`. The text must not be in the cache yet; PreparaUna calls this only after
// Busca misses.
void ProveedorSqlite::Guarda(const QString& sql, sqlite3_stmt* st) {
    if (sentencias.size() >= kMaxSentencias) {
        // The least recently run makes room; a loop over many texts keeps the rest.
        const auto vieja = sentencias.find(usos.back());
        // `ultima` may point at the statement about to be finalized, so it is cleared first.
        if (vieja->st == ultima) {
            ultima = nullptr;
            ultimoSql.clear();
        }
        sqlite3_finalize(vieja->st);
        sentencias.erase(vieja);
        usos.pop_back();
    }
    // The front of `usos` is the latest text; it goes in first because the entry stores its
    // position there.
    usos.push_front(sql);
    sentencias.insert(sql, Guardada{st, usos.begin()});
}

// Prepares on first use and leaves the statement in `st` for later calls. A result other than
// SQLITE_DONE, even a row, is returned as it is.
int ProveedorSqlite::CorreFija(sqlite3_stmt*& st, const char* sql) {
    if (!st) {
        const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr);
        if (rc != SQLITE_OK) return rc;
    }
    const int rc = sqlite3_step(st);
    // Without the reset the statement would stay active after its step.
    sqlite3_reset(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

sqlite3_stmt* ConexionSqlite::PreparaUna(ProveedorSqlite& p, const QString& sql) {
    if (sqlite3_stmt* st = p.Busca(sql)) return st;
    const QByteArray u = sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    const char* resto = nullptr;
    const int rc =
        sqlite3_prepare_v3(p.db, u.constData(), static_cast<int>(u.size()) + 1, SQLITE_PREPARE_PERSISTENT, &st, &resto);
    if (rc != SQLITE_OK) FallaSqlite(p, sqlite3_extended_errcode(p.db));
    // SQLite reports success with a null statement when the text has only blanks or comments.
    if (!st) p.cnn.Falla(kArgumentoInvalido, QStringLiteral("El texto de la sentencia está vacío"));
    if (resto && !SoloRelleno(resto)) {
        // Not in the cache yet, so it must be finalized here. `resto` points into `u`, which has
        // to live until this test.
        sqlite3_finalize(st);
        p.cnn.Falla(kParametros,
                    QStringLiteral("Un texto de varias sentencias no admite parámetros ni devuelve registros"));
    }
    p.Guarda(sql, st);
    return st;
}

// Readies a cached statement for its next run without finalizing it. Bindings are cleared
// separately because a reset keeps them.
void ConexionSqlite::Libera(sqlite3_stmt* st) {
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
}

}  // namespace utilvex::bd

/*
 * Picks the database provider from the server text: the "pg:" prefix leads to a module loaded at
 * run time, and anything else to the SQLite provider built in here. The module is looked up on
 * first need and its two entry points are shared by the calls that create a provider and ask
 * whether a database exists. The row reader works over either, matching the requested columns by
 * name once and then handing the rows to a callback.
 */
#include "Proveedor.h"

#include <dlfcn.h>

#include <QFileInfo>

#include "ConexionSqlite.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/NumerosError.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/FilaLeida.h"

namespace utilvex::bd {

namespace {

using CreaPg = Proveedor* (*)(Conexion&, const QString&);
using ExistePg = bool (*)(const QString&, const QString&);

// A null pointer means that entry point cannot be used, and error then says why.
struct ModuloPg {
    CreaPg crea = nullptr;
    ExistePg existe = nullptr;
    QString error;
};

// The PostgreSQL module beside this library, loaded once and kept.
const ModuloPg& Modulo() {
    // The static runs this once, and a failed load is kept as well, so it is not tried again in
    // the same process.
    static const ModuloPg m = [] {
        ModuloPg r;
        Dl_info info{};
        // Finds the file that holds this very function, so the module is sought in the same
        // directory whatever the working directory is.
        dladdr(reinterpret_cast<void*>(&CreaProveedor), &info);
        const QString ruta = QFileInfo(QString::fromLocal8Bit(info.dli_fname ? info.dli_fname : "")).absolutePath() +
                             QStringLiteral("/libutilvex_pg.so");
        // RTLD_NOW makes unresolved symbols fail here, where dlerror can explain them. The handle
        // is never closed, because the function pointers stay in use.
        void* h = dlopen(QFile::encodeName(ruta).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!h) {
            r.error = QString::fromLocal8Bit(dlerror());
            return r;
        }
        // dlsym checks no types, so the module's functions must match CreaPg and ExistePg exactly
        // and be exported under these plain names.
        r.crea = reinterpret_cast<CreaPg>(dlsym(h, "utilvex_pg_proveedor"));
        r.existe = reinterpret_cast<ExistePg>(dlsym(h, "utilvex_pg_existe_base_datos"));
        if (!r.crea || !r.existe) r.error = QStringLiteral("el módulo no es el de esta versión");
        return r;
    }();
    return m;
}

[[noreturn]] void SinModulo(const QString& servidor) {
    throw ErrorLdv(errores::kFallaGeneral,
                   QStringLiteral("No se puede usar el servidor \"%1\": falta el proveedor de PostgreSQL (%2)")
                       .arg(servidor.trimmed(), Modulo().error));
}

}  // namespace

bool EsServidorPg(const QString& servidor) {
    // Blanks around the text and the case of the prefix do not matter: " PG:x" is a PostgreSQL
    // server.
    return servidor.trimmed().startsWith(QLatin1String("pg:"), Qt::CaseInsensitive);
}

std::unique_ptr<Proveedor> CreaProveedor(Conexion& cnn, const QString& servidor) {
    if (!EsServidorPg(servidor)) return std::make_unique<ProveedorSqlite>(cnn);
    if (!Modulo().crea) {
        // The throw is caught at once so that the message is built in one place and still reported
        // through the connection.
        try {
            SinModulo(servidor);
        } catch (const ErrorLdv& e) {
            cnn.Falla(e.Numero(), e.Descripcion());
        }
    }
    // The module returns a bare pointer, and ownership passes to the caller here.
    return std::unique_ptr<Proveedor>(Modulo().crea(cnn, servidor));
}

void ColumnaDesconocida(Conexion& cnn, const char* nombre) {
    cnn.Falla(errores::kCampoDesconocido, QStringLiteral("No existe el campo \"%1\"").arg(QLatin1String(nombre)));
}

void Proveedor::LeeFilas(Conexion& cnn, const QString& sql, std::span<const QVariant> parametros,
                         std::span<const char* const> columnas, const std::function<void(const FilaLeida&)>& fila) {
    ResultadoConsulta r;
    Consulta(sql, QVariantList(parametros.begin(), parametros.end()), r);
    // Fixed size, so columnas must not hold more than kMaxColumnas names.
    int indices[FilaLeida::kMaxColumnas];
    for (std::size_t i = 0; i < columnas.size(); ++i) {
        indices[i] = -1;
        // The first match wins if the result repeats a name. A missing column is reported even
        // when there are no rows.
        for (int c = 0; c < r.nombres.size() && indices[i] < 0; ++c)
            if (r.nombres[c].compare(QLatin1String(columnas[i]), Qt::CaseInsensitive) == 0) indices[i] = c;
        if (indices[i] < 0) ColumnaDesconocida(cnn, columnas[i]);
    }
    // One object serves all rows and is overwritten each time, so the callback must take what it
    // needs before it returns.
    FilaLeida f;
    r.filas.RecorreFilas([&](int, const Celda* celdas) {
        for (std::size_t i = 0; i < columnas.size(); ++i) {
            const Celda& c = celdas[indices[i]];
            switch (c.tipo) {
            case TipoCelda::Entero: f.PonEntero(static_cast<int>(i), c.entero); break;
            case TipoCelda::Real: f.PonReal(static_cast<int>(i), c.real); break;
            case TipoCelda::Texto:
            case TipoCelda::Blob: {
                const std::string_view b = r.filas.Bytes(c);
                f.PonTexto(static_cast<int>(i), b.data(), b.size());
                break;
            }
            default: f.PonNulo(static_cast<int>(i));
            }
        }
        fila(f);
    });
}

bool ExisteBaseDatosEnPg(const QString& servidor, const QString& nombre) {
    // There is no connection to report through here, so the exception goes straight to the caller.
    if (!Modulo().existe) SinModulo(servidor);
    return Modulo().existe(servidor, nombre);
}

}  // namespace utilvex::bd

/*
 * Lists the company register for a screen's grid, hands out the current row as a ClsEmpresa and
 * writes companies back with INSERT and UPDATE. Pares ties each column to a property, and
 * ParesDeLaTabla puts those pairs in the order of the table's layout; reading a row, Agregar and
 * Modificar all walk that one list, so they cannot disagree about which property a column holds.
 * Inicializa comes first: it opens the connection and the list that the other methods work on.
 */
#include "umbrava/clsCnsEmpresas.h"

#include <QStringList>
#include <functional>
#include <vector>

#include "umbrava/EscrituraLista.h"
#include "umbrava/Esquema.h"
#include "umbrava/ModAcceso.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/NumerosError.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/clsBiblioFunc.h"

namespace umbrava {

using utilvex::bd::Conexion;
using utilvex::bd::Recordset;

namespace {

const QString kTextoSinLista = QStringLiteral("La lista de empresas no está abierta");

// The record property a column of Empresasm is read into and written from. The
// columns and their order come from the table's layout (esquema::DefTablaEmpresasm);
// every column a row is written with has its property here.
struct Par {
    const char* columna;
    // Going through QVariant lets texts, numbers and flags share one list of bound values.
    std::function<QVariant(const ClsEmpresa&)> lee;
    std::function<void(ClsEmpresa&, const QVariant&)> asigna;
    bool modificable;  // Servidor, NomBaseDatos and RutaBD are never updated
};

using LeeTexto = QString (ClsEmpresa::*)() const;
using FijaTexto = void (ClsEmpresa::*)(const QString&);
using LeeBit = bool (ClsEmpresa::*)() const;
using FijaBit = void (ClsEmpresa::*)(bool);

// The member pointers are captured by value, so the lambdas stay valid after this returns. A null
// QVariant reaches the setter as an empty text.
Par Texto(const char* columna, LeeTexto lee, FijaTexto fija, bool modificable = true) {
    return {columna, [lee](const ClsEmpresa& e) { return QVariant((e.*lee)()); },
            [fija](ClsEmpresa& e, const QVariant& v) { (e.*fija)(v.toString()); }, modificable};
}

// A null QVariant reads as false. Flags made here can always be modified.
Par Bit(const char* columna, LeeBit lee, FijaBit fija) {
    return {columna, [lee](const ClsEmpresa& e) { return QVariant((e.*lee)()); },
            [fija](ClsEmpresa& e, const QVariant& v) { (e.*fija)(v.toBool()); }, true};
}

// Built once, at the first call, and never changed afterwards; ParesDeLaTabla relies on this,
// since it returns pointers to these elements. NumEmp is deliberately not a pair: the key is
// handled apart by ObtEmpAct and Modificar.
const std::vector<Par>& Pares() {
    static const std::vector<Par> pares = {
        Texto("NomEmp", &ClsEmpresa::Nombre, &ClsEmpresa::setNombre),
        Texto("NomCEmp", &ClsEmpresa::NombreCorto, &ClsEmpresa::setNombreCorto),
        Texto("Direccion", &ClsEmpresa::Direccion, &ClsEmpresa::setDireccion),
        Texto("Ciudad", &ClsEmpresa::Ciudad, &ClsEmpresa::setCiudad),
        Texto("Poblacion", &ClsEmpresa::Poblacion, &ClsEmpresa::setPoblacion),
        Texto("Estado", &ClsEmpresa::Estado, &ClsEmpresa::setEstado),
        Par{"CodPost", [](const ClsEmpresa& e) { return QVariant(static_cast<qint32>(e.CodigoPostal())); },
            [](ClsEmpresa& e, const QVariant& v) { e.setCodigoPostal(static_cast<std::int32_t>(v.toLongLong())); },
            true},
        Texto("RFC", &ClsEmpresa::RFC, &ClsEmpresa::setRFC),
        Texto("RegPat", &ClsEmpresa::RegPat, &ClsEmpresa::setRegPat),
        Texto("NumSegSoc", &ClsEmpresa::NumSegSoc, &ClsEmpresa::setNumSegSoc),
        Texto("Telefono", &ClsEmpresa::Telefonos, &ClsEmpresa::setTelefonos),
        Texto("Email", &ClsEmpresa::Email, &ClsEmpresa::setEmail),
        Texto("Servidor", &ClsEmpresa::Servidor, &ClsEmpresa::setServidor, false),
        Texto("NomBaseDatos", &ClsEmpresa::NomBaseDatos, &ClsEmpresa::setNomBaseDatos, false),
        Par{"RutaBD", [](const ClsEmpresa& e) { return QVariant(e.Directorio().toString()); },
            [](ClsEmpresa& e, const QVariant& v) { e.setDirectorio(QVariant(v.toString())); }, false},
        Par{"MascCta", [](const ClsEmpresa& e) { return QVariant(e.Mascara().toString()); },
            [](ClsEmpresa& e, const QVariant& v) { e.setMascara(QVariant(v.toString())); }, true},
        Par{"NumNiveles", [](const ClsEmpresa& e) { return QVariant(static_cast<int>(e.Niveles())); },
            [](ClsEmpresa& e, const QVariant& v) { e.setNiveles(static_cast<std::int16_t>(v.toInt())); }, true},
        Bit("DesoElimOpc", &ClsEmpresa::DesoElimOpc, &ClsEmpresa::setDesoElimOpc),
        Bit("Decimales", &ClsEmpresa::Decimales, &ClsEmpresa::setDecimales),
        Bit("Secuencial", &ClsEmpresa::Secuencial, &ClsEmpresa::setSecuencial),
        Bit("FolioUnico", &ClsEmpresa::FolioUnico, &ClsEmpresa::setFolioUnico),
        Bit("ContabEnLinea", &ClsEmpresa::ContabilizarEnLinea, &ClsEmpresa::setContabilizarEnLinea),
        Bit("AltaCtasEnTras", &ClsEmpresa::AltaAutoCETS, &ClsEmpresa::setAltaAutoCETS),
        Bit("PerAjuste", &ClsEmpresa::PerAjuste, &ClsEmpresa::setPerAjuste),
        Bit("AltaCtasEnPol", &ClsEmpresa::AltaAutoCECP, &ClsEmpresa::setAltaAutoCECP),
        Bit("Deptos", &ClsEmpresa::Departamentos, &ClsEmpresa::setDepartamentos),
        Bit("Multimoneda", &ClsEmpresa::MonedaExtranjera, &ClsEmpresa::setMonedaExtranjera),
        Bit("SugSigNumCta", &ClsEmpresa::SugSigNumCta, &ClsEmpresa::setSugSigNumCta),
        Bit("UtilCatRanCta", &ClsEmpresa::UtilCatRanCta, &ClsEmpresa::setUtilCatRanCta),
    };
    return pares;
}

// The pairs in the order of the table's columns. Throws ErrorLdv for a written
// column without a property, so that a column added to the layout cannot be
// silently left out of the writes.
std::vector<const Par*> ParesDeLaTabla() {
    std::vector<const Par*> r;
    // The layout decides the order and the set of columns. If it counted NumEmp among the written
    // ones, the search would find no pair and throw.
    for (const QString& columna : esquema::DefTablaEmpresasm().ColumnasEscritas()) {
        const Par* par = nullptr;
        // Case is ignored, as SQLite does with column names. No name appears twice in Pares, so
        // running on after a match changes nothing.
        for (const Par& p : Pares())
            if (columna.compare(QLatin1String(p.columna), Qt::CaseInsensitive) == 0) par = &p;
        if (!par)
            throw utilvex::ErrorLdv(
                utilvex::errores::kArgumentoInvalido,
                QStringLiteral("La columna %1 de la tabla de empresas no tiene propiedad").arg(columna));
        r.push_back(par);
    }
    return r;
}

// The key is that of the company passed in: the one kept by the object when the list is opened,
// but QueEmp in the writes.
QString TablaEmpresas(const ClsEmpresa& emp) {
    return utilvex::BiblioFunc().ArmaNomTabla(utilvex::EMP_DAT, emp.Clave());
}

}  // namespace

// The first object made in a thread runs the component's start, which sets the server name and the
// path of the global database; later ones return from it at once. If the start throws, the
// construction fails with it and the next object tries again.
clsCnsEmpresas::clsCnsEmpresas(clsCnsEmpresasEventos* eventos) : ConsultaLista(eventos) { AseguraInicioModAcceso(); }

clsCnsEmpresas::~clsCnsEmpresas() = default;

// The steps are handed over as functions so that they read the members when they run, not now.
// That matters for grid_, which the screen may set only while InitCtls is being raised, and for
// lista_, which InitCtls dereferences and AbreConsulta must have opened before.
bool clsCnsEmpresas::Inicializa(ClsEmpresa* Empresa) {
    PasosInicializa pasos;
    pasos.sinEmpresa = {kErrEmpresa, kTextoEmpresaConsulta};
    pasos.abre = {[this] { return AbreConexion(); }, [this] { return AbreConsulta(); }};
    pasos.controles = [this] { Ev().InitCtls(*lista_); };
    pasos.faltaRejilla = [this] { return grid_ == nullptr; };
    pasos.sinRejilla = {kErrRejilla, kTextoRejillaConsulta};
    return Inicia(pasos, Empresa);
}

// Reads the server from empresa_, so the company must be in place before this step runs.
bool clsCnsEmpresas::AbreConexion() {
    return utilvex::AbreConexionConsulta(eventos_, *cnn_, empresa_->Servidor(), utilvex::BiblioFunc().BaseDatosEmp());
}

bool clsCnsEmpresas::AbreConsulta() {
    // The screen's grid gets the whole register row, every column of it.
    return AbreLista(lista_, QStringLiteral("SELECT * FROM %1 ORDER BY NumEmp").arg(TablaEmpresas(*empresa_)));
}

// Returns a separate ClsEmpresa, so changing it does not touch the list; Modificar is what stores
// the changes. Throws kRecordsetCerrado while there is no list.
ClsEmpresa clsCnsEmpresas::ObtEmpAct() {
    return LeeFilaActual(lista_.get(), kTextoSinLista, [](Recordset& fila) {
        ClsEmpresa emp;
        // The key has no pair, so it goes in through Crea and the loop below fills in the rest.
        emp.Crea(static_cast<std::int16_t>(fila.Valor(QStringLiteral("NumEmp")).toInt()), VIRTUAL);
        // Values are fetched by column name, so their position in the SELECT * does not matter.
        // Columns that are never updated are read here too.
        for (const Par* par : ParesDeLaTabla()) par->asigna(emp, fila.Valor(QString::fromLatin1(par->columna)));
        return emp;
    });
}

// Throws kArgumentoInvalido when no grid has been set.
void clsCnsEmpresas::Despliega() { DespliegaLista(grid_, lista_.get()); }

void clsCnsEmpresas::Refresca() { RefrescaLista(lista_.get(), grid_, kTextoSinLista); }

// The new row's NumEmp is left to the table: QueEmp's key is not among the inserted columns, and
// the number given is not copied back into QueEmp. Refresca has to run for the list to show the
// row.
bool clsCnsEmpresas::Agregar(ClsEmpresa& QueEmp) {
    QStringList columnas, marcas;
    QVariantList valores;
    // The three lists grow together, so the nth mark, column and value belong to each other. With
    // only NomEmp and NomCEmp the statement would end in "(NomEmp, NomCEmp) VALUES (?, ?)".
    for (const Par* par : ParesDeLaTabla()) {
        columnas << QString::fromLatin1(par->columna);
        marcas << QStringLiteral("?");
        valores << par->lee(QueEmp);
    }
    return Escribe(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(TablaEmpresas(QueEmp), columnas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
        valores);
}

// Writes every modifiable column, changed or not, so QueEmp must be complete; one taken from
// ObtEmpAct is.
bool clsCnsEmpresas::Modificar(ClsEmpresa& QueEmp) {
    QStringList asignaciones;
    QVariantList valores;
    for (const Par* par : ParesDeLaTabla()) {
        // Skips before either list grows. Adding the value without its "= ?" would shift all the
        // later values onto the wrong columns.
        if (!par->modificable) continue;
        asignaciones << QStringLiteral("%1 = ?").arg(QString::fromLatin1(par->columna));
        valores << par->lee(QueEmp);
    }
    // Goes last because the mark of the WHERE is the last one in the statement. A key that no row
    // has updates nothing, which SQLite does not treat as an error.
    valores << static_cast<int>(QueEmp.Clave());
    return Escribe(QStringLiteral("UPDATE %1 SET %2 WHERE NumEmp = ?")
                       .arg(TablaEmpresas(QueEmp), asignaciones.join(QStringLiteral(", "))),
                   valores);
}

// Agregar and Modificar both end here, each with one statement in a transaction of its own. The
// lambda holds `sql` and `valores` by reference, so it can be used only while this call lasts.
bool clsCnsEmpresas::Escribe(const QString& sql, const QVariantList& valores) {
    return EscribeEnTransaccion(eventos_, *cnn_, [&] { cnn_->Ejecuta(sql, valores); });
}

}  // namespace umbrava

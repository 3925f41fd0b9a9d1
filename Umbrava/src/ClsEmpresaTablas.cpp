// The members of ClsEmpresa that create the company database and its tables, and
// answer questions about its periods, tables and currencies.
#include "ConexionesInternas.h"
#include "umbrava/ClavesAcceso.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/ClsPeriodo.h"
#include "umbrava/ClsVigilante.h"
#include "umbrava/Conexiones.h"
#include "umbrava/Esquema.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/Mensajes.h"
#include "utilvex/bd/CreacionBD.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/bd/TransaccionEnCurso.h"
#include "utilvex/clsBiblioFunc.h"

namespace umbrava {

using utilvex::BiblioFunc;
using utilvex::bd::Conexion;
using utilvex::bd::TransaccionEnCurso;

namespace {

const QString kPivotes[] = {QStringLiteral("Cuentas"), QStringLiteral("EncPol"), QStringLiteral("DetPol")};

// The catalogs and the four tables of a start period, in the order of their
// references: every referenced table exists before the one that references it.
void CreaTablasDeInicio(Conexion& cnn, std::int16_t empresa, const QString& per) {
    esquema::CreaTablaMon(cnn, empresa);
    esquema::InsertaMonedaNacional(cnn, empresa);
    esquema::CreaTablaDpt(cnn, empresa);
    esquema::InsertaDeptoNinguno(cnn, empresa);
    esquema::CreaTablaTpz(cnn, empresa, per);
    esquema::InsertaTiposPolizaIniciales(cnn, empresa, per);
    esquema::CreaTablaCta(cnn, empresa, per);
    esquema::CreaTablaRan(cnn, empresa, per);
    esquema::CreaTablaCdp(cnn, empresa, per);
    esquema::CreaTablaCpz(cnn, empresa, per);
    esquema::CreaTablaDpz(cnn, empresa, per);
    esquema::CreaTablaInp(cnn, empresa);
}

}  // namespace

void ClsEmpresa::DestruyeTablasPivote() {
    Conexion& cnn = ConexionDe(CnnBDEmp());
    for (const QString& tabla : kPivotes)
        if (ExisteTabla(tabla)) cnn.Ejecuta(QStringLiteral("DROP TABLE ") + tabla);
}

bool ClsEmpresa::CreaTablasPivote() {
    Conexion& cnn = ConexionDe(CnnBDEmp());
    try {
        TransaccionEnCurso trans(cnn);
        esquema::CreaTablaCuentas(cnn);
        esquema::CreaTablaEncPol(cnn);
        esquema::CreaTablaDetPol(cnn);
        trans.Confirma();
        return true;
    } catch (const utilvex::ErrorLdv&) {
        return false;
    }
}

bool ClsEmpresa::CreaTodTab(ClsPeriodo& Periodo) {
    const QString per = Periodo.ObtenIniPerTxt(true);
    Conexion& cnn = ConexionDe(CnnBDEmp());
    try {
        TransaccionEnCurso trans(cnn);
        CreaTablasDeInicio(cnn, clave_, per);
        cnn.Ejecuta(QStringLiteral("INSERT INTO ") + esquema::NombreCitado(utilvex::PER_DAT, clave_) +
                        QStringLiteral(" (IDPer, FecIni, FecFin) VALUES (?, ?, ?)"),
                    {Periodo.ClvIniPer(), Periodo.FechaInicial(), Periodo.FechaFinal()});
        trans.Confirma();
        return true;
    } catch (const utilvex::ErrorLdv& e) {
        // The transaction is rolled back by now; the failure that stopped it is reported.
        utilvex::MuestraMensaje(QString::number(e.Numero()) + QStringLiteral(": ") + e.Descripcion(),
                                QStringLiteral("Error al intentar crear las tablas"), utilvex::IconoMensaje::Critico);
        cnn.LimpiaErrores();
        return false;
    }
}

bool ClsEmpresa::ExistePeriodo(ClsPeriodo& Periodo) {
    auto rs = ConexionDe(CnnBDEmp())
                  .Consulta(QStringLiteral("SELECT FecIni, FecFin FROM ") +
                                esquema::NombreCitado(utilvex::PER_DAT, clave_) + QStringLiteral(" WHERE IDPer = ?"),
                            {Periodo.ClvIniPer()});
    if (rs->RecordCount() < 1) return false;
    rs->MoveFirst();
    Periodo.setFechaInicial(rs->Valor(QStringLiteral("FecIni")).toDateTime().date());
    Periodo.setFechaFinal(rs->Valor(QStringLiteral("FecFin")).toDateTime().date());
    return true;
}

std::int16_t ClsEmpresa::NumPerCre() {
    auto rs = ConexionDe(CnnBDEmp())
                  .Consulta(QStringLiteral("SELECT COUNT(*) AS Periodos FROM ") +
                            esquema::NombreCitado(utilvex::PER_DAT, clave_));
    rs->MoveFirst();
    return static_cast<std::int16_t>(rs->Valor(QStringLiteral("Periodos")).toLongLong());
}

std::optional<std::int16_t> ClsEmpresa::NumPerCreEnSuBase(ClsVigilante& vigilante) const {
    const QString nombre = nomBaseDatos_.trimmed();
    if (nombre.isEmpty()) return 0;
    switch (vigilante.ExisteBDEmp(nombre)) {
    case NOEXISTEBD: return 0;  // no database yet: no periods
    case NOERROR: break;
    default: return std::nullopt;
    }
    utilvex::clsBiblioFunc& biblio = BiblioFunc();
    Conexion cnn;
    cnn.setProveedor(QStringLiteral("SQLOLEDB"));
    cnn.setPropiedad(QStringLiteral("Data Source"), biblio.NomSrv());
    cnn.setPropiedad(QStringLiteral("Initial Catalog"), nombre);
    cnn.setPropiedad(QStringLiteral("Mode"), QStringLiteral("Read"));
    cnn.Abrir();
    auto rs = cnn.Consulta(QStringLiteral("SELECT COUNT(*) AS Periodos FROM ") +
                           esquema::NombreCitado(utilvex::PER_DAT, clave_));
    rs->MoveFirst();
    return static_cast<std::int16_t>(rs->Valor(QStringLiteral("Periodos")).toLongLong());
}

bool ClsEmpresa::CreaTablas(std::int16_t QueTabla, const QString& PerTabla) {
    Conexion& cnn = ConexionDe(CnnBDEmp());
    try {
        switch (QueTabla) {
        case utilvex::MON_DAT:
        case utilvex::DEP_DAT:
        case utilvex::TPZ_DAT:
        case utilvex::CTA_DAT:
        case utilvex::RAN_DAT:
        case utilvex::DPT_DAT:
        case utilvex::CPZ_DAT:
        case utilvex::INP_DAT:
        case utilvex::USU_DAT:
        case utilvex::PER_DAT: break;
        default: return true;  // no table of its own: nothing to create
        }
        std::optional<QString> hashAdmin;
        if (QueTabla == utilvex::USU_DAT) {
            hashAdmin = LeeHashClaveAdmin();
            if (!hashAdmin) return false;  // no administrator key to give the table's first row
        }
        TransaccionEnCurso trans(cnn);
        switch (QueTabla) {
        case utilvex::MON_DAT:
            esquema::CreaTablaMon(cnn, clave_);
            esquema::InsertaMonedaNacional(cnn, clave_);
            break;
        case utilvex::DEP_DAT:
            esquema::CreaTablaDpt(cnn, clave_);
            esquema::InsertaDeptoNinguno(cnn, clave_);
            break;
        case utilvex::TPZ_DAT:
            esquema::CreaTablaTpz(cnn, clave_, PerTabla);
            esquema::InsertaTiposPolizaIniciales(cnn, clave_, PerTabla);
            break;
        case utilvex::CTA_DAT: esquema::CreaTablaCta(cnn, clave_, PerTabla); break;
        case utilvex::RAN_DAT: esquema::CreaTablaRan(cnn, clave_, PerTabla); break;
        case utilvex::DPT_DAT: esquema::CreaTablaCdp(cnn, clave_, PerTabla); break;
        case utilvex::CPZ_DAT:
            esquema::CreaTablaCpz(cnn, clave_, PerTabla);
            esquema::CreaTablaDpz(cnn, clave_, PerTabla);
            break;
        case utilvex::INP_DAT: esquema::CreaTablaInp(cnn, clave_); break;
        case utilvex::USU_DAT:
            esquema::CreaTablaUsu(cnn, clave_);
            esquema::InsertaAdministrador(cnn, clave_, *hashAdmin);
            break;
        case utilvex::PER_DAT: esquema::CreaTablaPer(cnn, clave_); break;
        default: break;
        }
        trans.Confirma();
        return true;
    } catch (const utilvex::ErrorLdv&) {
        return false;
    }
}

bool ClsEmpresa::Monedas(QStringList& MonExt) {
    auto rs = ConexionDe(CnnBDEmp())
                  .Consulta(QStringLiteral("SELECT Nombre FROM ") + esquema::NombreCitado(utilvex::MON_DAT, clave_) +
                            QStringLiteral(" WHERE NumMoneda > 1 ORDER BY NumMoneda"));
    if (rs->RecordCount() < 1) return false;
    QStringList nombres;
    for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext()) nombres << rs->Valor(QStringLiteral("Nombre")).toString();
    MonExt = nombres;
    return true;
}

std::unique_ptr<utilvex::bd::Recordset> ClsEmpresa::TabdeUsu() {
    return ConexionDe(CnnBDEmp()).ConsultaTablasDeUsuario();
}

bool ClsEmpresa::ExisteTabla(const QString& NomTabla) { return ConexionDe(CnnBDEmp()).ExisteTabla(NomTabla); }

bool ClsEmpresa::CreaBaseDatos() {
    if (fEstado_ != CREADA || modalidad_ != Real || edoError_ != NOERROR) return false;
    // The administrator row receives the installation's stored key hash as it stands.
    const auto hashAdmin = LeeHashClaveAdmin();
    if (!hashAdmin) {
        utilvex::MuestraMensaje(QStringLiteral("No se ha establecido la clave del administrador"));
        return false;
    }
    try {
        // Built on a connection of its own, on a file that appears under its name only
        // once the users and periods tables are committed; any failure leaves no file.
        utilvex::bd::CreacionBD creacion(BiblioFunc().NomSrv(), nomBaseDatos_);
        Conexion& cnn = creacion.Cnn();
        {
            TransaccionEnCurso trans(cnn);
            esquema::CreaTablaUsu(cnn, clave_);
            esquema::InsertaAdministrador(cnn, clave_, *hashAdmin);
            esquema::CreaTablaPer(cnn, clave_);
            trans.Confirma();
        }
        creacion.Publica();
    } catch (const utilvex::ErrorLdv& e) {
        utilvex::MuestraMensaje(e.Descripcion());
        return false;
    }
    ConectaBD();
    return fEstado_ == CONECTADA;
}

}  // namespace umbrava

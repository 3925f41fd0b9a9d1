#include "umbrava/ClsEmpresa.h"

#include "ConexionesInternas.h"
#include "umbrava/ClavesAcceso.h"
#include "umbrava/ClsPeriodo.h"
#include "umbrava/Conexiones.h"
#include "umbrava/Esquema.h"
#include "umbrava/ModAcceso.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/Mensajes.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/clsBiblioFunc.h"

namespace umbrava {

using utilvex::BiblioFunc;

ClsEmpresa::ClsEmpresa() {
    AseguraInicioModAcceso();
    // Without the global connection at this moment the register cannot be read later.
    if (!EstaAbierta(CnnBDGlobal())) edoError_ = SINCONEXION;
}

ClsEmpresa::~ClsEmpresa() = default;

QString ClsEmpresa::FormaNomBD() const {
    QString nombre = nombreCorto_;
    nombre.remove(u'.');
    nombre.remove(u' ');
    return nombre;
}

void ClsEmpresa::Crea(std::int16_t ClaveEmp, EnumModalCreaObjetos Modalidad) {
    modalidad_ = Modalidad;
    clave_ = ClaveEmp;
    if (Modalidad == VIRTUAL) {
        rsEmpresas_.reset();
        ValoresVirtuales();
        fEstado_ = CREADA;
    } else if (Modalidad == Real) {
        LeeRegistro();
    }
}

void ClsEmpresa::ValoresVirtuales() {
    const QString interrogacion = QStringLiteral("?");
    nombre_ = QStringLiteral("Empresa Inválida S.A. de C.V.");
    nombreCorto_ = QStringLiteral("EmpInv");
    direccion_ = ciudad_ = poblacion_ = estado_ = rfc_ = regPat_ = numSegSoc_ = telefonos_ = email_ = interrogacion;
    codigoPostal_ = 0;
    servidor_ = BiblioFunc().NomSrv();
    directorio_ = BiblioFunc().RutaBDGlobal();
    mascara_ = QStringLiteral("4-3-2-0-0-0-0-0-0");
    niveles_ = 3;
    desoElimOpc_ = false;
    decimales_ = true;
    secuencial_ = false;
    folioUnico_ = false;
    contabilizarEnLinea_ = true;
    altaAutoCETS_ = true;
    perAjuste_ = true;
    altaAutoCECP_ = true;
    departamentos_ = false;
    monedaExtranjera_ = true;
    sugSigNumCta_ = true;
    utilCatRanCta_ = false;
}

void ClsEmpresa::LeeRegistro() {
    if (edoError_ != NOERROR || modalidad_ != Real) {
        fEstado_ = NOCREADA;
        edoError_ = NOEXISTEREGEMP;
        return;
    }
    const QString tabla = BiblioFunc().ArmaNomTabla(utilvex::EMP_DAT, clave_);
    // A server error reaches the caller; the state stays as it was.
    std::shared_ptr<utilvex::bd::Recordset> rs =
        ConexionDe(CnnBDGlobal())
            .Consulta(QStringLiteral("SELECT NumEmp, NomEmp, NomCEmp, Direccion, Ciudad, Poblacion, Estado, CodPost, "
                                     "RFC, RegPat, NumSegSoc, Telefono, Email, Servidor, NomBaseDatos, RutaBD, "
                                     "MascCta, NumNiveles, DesoElimOpc, Decimales, Secuencial, FolioUnico, "
                                     "ContabEnLinea, AltaCtasEnTras, PerAjuste, AltaCtasEnPol, Deptos, Multimoneda, "
                                     "SugSigNumCta, UtilCatRanCta FROM ") +
                          tabla + QStringLiteral(" WHERE NumEmp = ?"),
                      {QVariant::fromValue<qlonglong>(clave_)});
    rsEmpresas_ = rs;
    if (rs->RecordCount() < 1) {
        fEstado_ = NOCREADA;
        edoError_ = NOEXISTEREGEMP;
        return;
    }
    rs->MoveFirst();
    auto texto = [&](const char* c) { return rs->Valor(QLatin1String(c)).toString().trimmed(); };
    auto entero = [&](const char* c) { return rs->Valor(QLatin1String(c)).toLongLong(); };
    auto interruptor = [&](const char* c) { return rs->Valor(QLatin1String(c)).toBool(); };
    // NumEmp is the number given.
    nombre_ = texto("NomEmp");
    nombreCorto_ = texto("NomCEmp");
    direccion_ = texto("Direccion");
    ciudad_ = texto("Ciudad");
    poblacion_ = texto("Poblacion");
    estado_ = texto("Estado");
    codigoPostal_ = static_cast<std::int32_t>(entero("CodPost"));
    rfc_ = texto("RFC");
    regPat_ = texto("RegPat");
    numSegSoc_ = texto("NumSegSoc");
    telefonos_ = texto("Telefono");
    email_ = texto("Email");
    servidor_ = texto("Servidor");
    nomBaseDatos_ = texto("NomBaseDatos");
    directorio_ = texto("RutaBD");
    mascara_ = texto("MascCta");
    niveles_ = static_cast<std::int16_t>(entero("NumNiveles"));
    desoElimOpc_ = interruptor("DesoElimOpc");
    decimales_ = interruptor("Decimales");
    secuencial_ = interruptor("Secuencial");
    folioUnico_ = interruptor("FolioUnico");
    contabilizarEnLinea_ = interruptor("ContabEnLinea");
    altaAutoCETS_ = interruptor("AltaCtasEnTras");
    perAjuste_ = interruptor("PerAjuste");
    altaAutoCECP_ = interruptor("AltaCtasEnPol");
    departamentos_ = interruptor("Deptos");
    monedaExtranjera_ = interruptor("Multimoneda");
    sugSigNumCta_ = interruptor("SugSigNumCta");
    utilCatRanCta_ = interruptor("UtilCatRanCta");
    fEstado_ = CREADA;
}

void ClsEmpresa::ConectaBD() {
    // The settings' server name, not the company's Servidor.
    auto& bf = BiblioFunc();
    CnnBDEmp() = bf.AbreBaseDatos(nomBaseDatos_, QStringLiteral("NT"), QString(), QString(), QStringLiteral("SQLOLEDB"),
                                  bf.NomSrv());
    // A database made before the lines tables' indexes existed gets them now.
    if (CnnBDEmp()) esquema::AgregaIndicesFaltantes(*CnnBDEmp(), clave_);
    fEstado_ = CnnBDEmp() ? CONECTADA : NOCONECTADA;
}

void ClsEmpresa::DesconectaBD() {
    BiblioFunc().CierraBaseDatos(CnnBDEmp());
    fEstado_ = NOCONECTADA;
}

QString TextoCodigoPostal(std::int32_t codigo) {
    return codigo == 0 ? QString() : QStringLiteral("%1").arg(codigo, 5, 10, QLatin1Char('0'));
}

}  // namespace umbrava

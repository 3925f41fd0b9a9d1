#include "umbrava/ClsEmpresa.h"

#include "ConexionesInternas.h"
#include "umbrava/ClavesAcceso.h"
#include "umbrava/ClsPeriodo.h"
#include "umbrava/Conexiones.h"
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
            .Consulta(QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" WHERE NumEmp = ?"),
                      {QVariant::fromValue<qlonglong>(clave_)});
    rsEmpresas_ = rs;
    if (rs->RecordCount() < 1) {
        fEstado_ = NOCREADA;
        edoError_ = NOEXISTEREGEMP;
        return;
    }
    rs->MoveFirst();
    auto texto = [&](int i) { return rs->Campos(i).Valor().toString().trimmed(); };
    auto entero = [&](int i) { return rs->Campos(i).Valor().toLongLong(); };
    auto interruptor = [&](int i) { return rs->Campos(i).Valor().toBool(); };
    // In the column order of Empresasm; NumEmp (column 0) is the number given.
    nombre_ = texto(1);
    nombreCorto_ = texto(2);
    direccion_ = texto(3);
    ciudad_ = texto(4);
    poblacion_ = texto(5);
    estado_ = texto(6);
    codigoPostal_ = static_cast<std::int32_t>(entero(7));
    rfc_ = texto(8);
    regPat_ = texto(9);
    numSegSoc_ = texto(10);
    telefonos_ = texto(11);
    email_ = texto(12);
    servidor_ = texto(13);
    nomBaseDatos_ = texto(14);
    directorio_ = texto(15);
    mascara_ = texto(16);
    niveles_ = static_cast<std::int16_t>(entero(17));
    desoElimOpc_ = interruptor(18);
    decimales_ = interruptor(19);
    secuencial_ = interruptor(20);
    folioUnico_ = interruptor(21);
    contabilizarEnLinea_ = interruptor(22);
    altaAutoCETS_ = interruptor(23);
    perAjuste_ = interruptor(24);
    altaAutoCECP_ = interruptor(25);
    departamentos_ = interruptor(26);
    monedaExtranjera_ = interruptor(27);
    sugSigNumCta_ = interruptor(28);
    utilCatRanCta_ = interruptor(29);
    fEstado_ = CREADA;
}

void ClsEmpresa::ConectaBD() {
    // The settings' server name, not the company's Servidor.
    auto& bf = BiblioFunc();
    CnnBDEmp() = bf.AbreBaseDatos(nomBaseDatos_, QStringLiteral("NT"), QString(), QString(), QStringLiteral("SQLOLEDB"),
                                  bf.NomSrv());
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

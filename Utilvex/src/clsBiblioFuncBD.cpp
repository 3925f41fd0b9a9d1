// The function library's connections and table names.
//
// The defaults of AbreBaseDatos for connections without integrated security are
// installation settings of the settings file, section INSTALACION, all empty when
// missing: "LoginBD" (login name), "ClaveBD" (its password) and "ServidorBD"
// (server host). An argument left out (a null text) takes the setting; an empty
// text passed on purpose stays empty. No password is built in, and none is ever
// shown or written anywhere: error descriptions name the database only.
#include <cmath>

#include "base/Perfil.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/Mensajes.h"
#include "utilvex/NumerosError.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/clsBiblioFunc.h"

namespace utilvex {
namespace {

const QString kSeccionInstalacion = QStringLiteral("INSTALACION");

QString Ajuste(const QString& archivo, const char* clave) {
    return base::LeeValorNoVacio(archivo, kSeccionInstalacion, QString::fromLatin1(clave), -1).value_or(QString(""));
}

}  // namespace

std::unique_ptr<bd::Conexion> clsBiblioFunc::AbreBaseDatos(const QString& BaseDatos, const QString& Autenticacion,
                                                           const QString& Login, const QString& Clave,
                                                           const QString& Proveedor, const QString& Servidor) {
    auto cnn = std::make_unique<bd::Conexion>();
    try {
        cnn->setProveedor(Proveedor);
        cnn->setPropiedad(QStringLiteral("Data Source"),
                          Servidor.isNull() ? Ajuste(RutaArchIni(), "ServidorBD") : Servidor);
        cnn->setPropiedad(QStringLiteral("Initial Catalog"), BaseDatos);
        // Exactly "NT" (so "nt" is not) means integrated security.
        if (Autenticacion == QLatin1String("NT")) {
            cnn->setPropiedad(QStringLiteral("Integrated Security"), QStringLiteral("SSPI"));
        } else {
            cnn->setPropiedad(QStringLiteral("User ID"), Login.isNull() ? Ajuste(RutaArchIni(), "LoginBD") : Login);
            cnn->setPropiedad(QStringLiteral("Password"), Clave.isNull() ? Ajuste(RutaArchIni(), "ClaveBD") : Clave);
        }
        cnn->Abrir();
        return cnn;
    } catch (const ErrorLdv& e) {
        // The general failure (no server or no database) is the caller's to report.
        if (e.Numero() != errores::kFallaGeneral) {
            MuestraMensaje(QString::number(e.Numero()) + QStringLiteral(": ") + e.Descripcion());
        }
    } catch (const std::exception& e) {
        MuestraMensaje(QString::fromUtf8(e.what()));
    }
    return nullptr;
}

void clsBiblioFunc::CierraBaseDatos(std::unique_ptr<bd::Conexion>& Cnn) {
    if (!Cnn) return;
    Cnn->Cerrar();
    Cnn.reset();
}

QString clsBiblioFunc::ObtenRutaBDGlobalTvx(const QString& NomBD) {
    auto cnn = AbreBaseDatos(QStringLiteral("master"), QStringLiteral("NT"), QString(), QString(),
                             QStringLiteral("SQLOLEDB"), NomSrv());
    if (!cnn) return QString();
    QString ruta;
    try {
        // The folder of the database's file, with its trailing "/"; "" when the
        // catalog has no such database.
        ruta = cnn->RutaBaseDatos(NomBD);
        CierraBaseDatos(cnn);
    } catch (const std::exception&) {
        if (!cnn->Errores().isEmpty()) MuestraMensaje(cnn->Errores().first().Descripcion);
        cnn->LimpiaErrores();
        try {
            CierraBaseDatos(cnn);
        } catch (const std::exception&) {}
    }
    return ruta;
}

QString clsBiblioFunc::ArmaClvEmpComoStr(std::int16_t QueEmp) {
    const int n = QueEmp;
    const QString digitos = QStringLiteral("%1").arg(std::abs(n), 3, 10, QLatin1Char('0'));
    return n < 0 ? u'-' + digitos : digitos;
}

QString clsBiblioFunc::ArmaNomTabla(std::int32_t QueTabla, std::int16_t QueEmp, const QString& PerComoStr) {
    const QString emp = ArmaClvEmpComoStr(QueEmp);
    const QString anio = PerComoStr.size() < 4 ? PerComoStr : PerComoStr.right(4);
    switch (QueTabla) {
    case MON_DAT: return QStringLiteral("Mon") + emp;
    case DEP_DAT: return QStringLiteral("Dpt") + emp;
    case TPZ_DAT: return QStringLiteral("Tpz") + emp + anio;
    case CTA_DAT: return QStringLiteral("Cta") + emp + PerComoStr;
    case RAN_DAT: return QStringLiteral("Ran") + emp;
    case DPT_DAT: return QStringLiteral("Cdp") + emp + PerComoStr;
    case CPZ_DAT: return QStringLiteral("Cpz") + emp + PerComoStr;
    case DPZ_DAT: return QStringLiteral("Dpz") + emp + PerComoStr;
    case TPA_DAT: return QStringLiteral("Tpa") + emp;
    case INP_DAT: return QStringLiteral("Inp") + emp;
    case ACT_DAT: return QStringLiteral("Act") + emp + anio;
    case USU_DAT: return QStringLiteral("Usu") + emp;
    case PER_DAT: return QStringLiteral("Per") + emp;
    case EMP_DAT: return QStringLiteral("Empresasm");
    default: return QString();
    }
}

bool clsBiblioFunc::Iguales(double X, double Y) { return std::fabs(X - Y) <= 0.00001; }

}  // namespace utilvex

#pragma once
// Fixture of the period-process tests: a company database with its first period
// made by ClsEmpresa::CreaTodTab and the later ones by the next-period process
// itself, a small chart of accounts with a departmental and a foreign-currency
// account, listeners that write down the events they receive, and a dump of the
// whole database to compare states with.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <memory>

#include "EntornoComponente.h"
#include "EntornoPruebas.h"
#include "InstalacionPrueba.h"
#include "periflux/clsCreaSigPer.h"
#include "periflux/clsTrasSaldos.h"
#include "umbrava/ClavesAcceso.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/ClsPeriodo.h"
#include "umbrava/Conexiones.h"
#include "umbrava/Esquema.h"
#include "umbrava/ModAcceso.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/CreacionBD.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/clsBiblioFunc.h"

namespace pruebas_periflux {

inline const QString kServidor = pruebas::ServidorPrueba();
inline const QString kBase = QStringLiteral("Contable");
constexpr std::int16_t kEmp = 1;

// A month period.
inline umbrava::ClsPeriodo Mes(int anio, int mes) {
    umbrava::ClsPeriodo p;
    const QDate ini(anio, mes, 1);
    p.CreaConFIniyFFin(ini, ini.addMonths(1).addDays(-1));
    return p;
}
inline umbrava::ClsPeriodo Ajuste(int anio) {
    umbrava::ClsPeriodo p;
    p.CreaPerAjt(anio);
    return p;
}

// Stored account keys of the chart (mask 4-3-2).
inline QString Cuenta(const char* digitos, int nivel) {
    return QString::fromLatin1(digitos).leftJustified(20, u'0') + QString::number(nivel);
}
inline const QString kActivo = Cuenta("1000", 1);
inline const QString kBancos = Cuenta("1000001", 2);
inline const QString kBanco = Cuenta("100000101", 3);    // a detail account
inline const QString kCaja = Cuenta("100000102", 3);     // departmental, in departments 1 and 2
inline const QString kDolares = Cuenta("100000103", 3);  // in currency 2

inline std::unique_ptr<utilvex::bd::Conexion> Abre(const QString& base = kBase) {
    return pruebas::AbreBase(base, kServidor);
}

inline QString Tabla(std::int32_t id, const umbrava::ClsPeriodo& p) {
    return utilvex::BiblioFunc().ArmaNomTabla(id, kEmp, p.ObtenIniPerTxt(true));
}
inline QString Per() { return utilvex::BiblioFunc().ArmaNomTabla(utilvex::PER_DAT, kEmp); }

// The first row of a query, as fetched (empty when there is none).
inline QVariantList Fila(utilvex::bd::Conexion& cnn, const QString& sql, const QVariantList& params = {}) {
    auto rs = cnn.Consulta(sql, params);
    QVariantList fila;
    if (rs->RecordCount() == 0) return fila;
    rs->MoveFirst();
    for (int i = 0; i < rs->NumCampos(); ++i) fila << rs->Campos(i).Valor();
    return fila;
}
inline QVariant Valor(utilvex::bd::Conexion& cnn, const QString& sql, const QVariantList& params = {}) {
    const QVariantList f = Fila(cnn, sql, params);
    return f.isEmpty() ? QVariant() : f.first();
}

// Every row of a query, its fields as texts joined by "|".
inline QStringList Filas(utilvex::bd::Conexion& cnn, const QString& sql, const QVariantList& params = {}) {
    auto rs = cnn.Consulta(sql, params);
    QStringList filas;
    if (rs->RecordCount() == 0) return filas;
    for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext()) {
        QStringList campos;
        for (int i = 0; i < rs->NumCampos(); ++i) campos << rs->Campos(i).Valor().toString();
        filas << campos.join(u'|');
    }
    return filas;
}

// The state of every period of a periods table in key order, "1" open and "0" closed.
inline QString EstadosPeriodos(utilvex::bd::Conexion& cnn, const QString& tabla) {
    auto rs = cnn.Consulta(QStringLiteral("SELECT Abierto FROM %1 ORDER BY IDPer").arg(tabla));
    QString estados;
    if (rs->RecordCount() == 0) return estados;
    for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext())
        estados += rs->Campos(QStringLiteral("Abierto")).Valor().toBool() ? u'1' : u'0';
    return estados;
}

// Every table and every row of every table in the order written, as text.
inline QStringList Volcado(utilvex::bd::Conexion& cnn) { return pruebas::VolcadoBase(cnn); }
inline QStringList Volcado() { return Volcado(*Abre()); }

// The events of a period process, as texts: "Avance(p,i,f)", "Error(n)", "Aborta".
template <class Eventos>
class OyenteProceso : public Eventos {
public:
    void Error(long Numero, const QString& Descripcion) override {
        vistos << QStringLiteral("Error(%1)").arg(Numero);
        descripciones << Descripcion;
    }
    void Avance(int Progreso, int Ini, int Fin, bool& Cancel) override {
        vistos << QStringLiteral("Avance(%1,%2,%3)").arg(Progreso).arg(Ini).arg(Fin);
        progresos << Progreso;
        ++avances;
        if (avances == cancelaEnAvance) Cancel = true;
        if (alAvance) alAvance(Progreso, Cancel);
    }
    // The progress values only, in order.
    QList<int> progresos;
    QStringList vistos;
    QStringList descripciones;
    int avances = 0;
    int cancelaEnAvance = 0;  // the n-th Avance (1-based) sets Cancel; 0 never
    std::function<void(int, bool&)> alAvance;
    void Limpia() {
        progresos.clear();
        vistos.clear();
        descripciones.clear();
        avances = 0;
    }
};

class OyenteCreaSigPer : public OyenteProceso<periflux::clsCreaSigPerEventos> {
public:
    void AbortaCreaSigPer() override { vistos << QStringLiteral("Aborta"); }
};
using OyenteTrasSaldos = OyenteProceso<periflux::clsTrasSaldosEventos>;

// The failed starts of a process object: without a company, without a period,
// without its database; each case gives the events seen and the last Error's text.
enum class Falta { Empresa, Periodo, Base };
struct CasoInicio {
    const char* nombre;
    Falta falta;
    QStringList eventos;
    QString texto;
};
template <class Objeto, class Oyente>
void CompruebaIniciosFallidos(const umbrava::ClsEmpresa& empresa, std::initializer_list<CasoInicio> casos,
                              const std::function<void(Objeto&, Oyente&)>& despues = {}) {
    umbrava::ClsEmpresa buena = empresa, sinBase = empresa;
    sinBase.setNomBaseDatos(QStringLiteral("NoExiste"));
    umbrava::ClsPeriodo actual;
    for (const CasoInicio& c : casos) {
        SCOPED_TRACE(c.nombre);
        Oyente oyente;
        Objeto objeto(&oyente);
        EXPECT_FALSE(objeto.Inicializa(c.falta == Falta::Empresa ? nullptr
                                       : c.falta == Falta::Base  ? &sinBase
                                                                 : &buena,
                                       c.falta == Falta::Periodo ? nullptr : &actual));
        EXPECT_EQ(oyente.vistos, c.eventos);
        EXPECT_EQ(oyente.descripciones.last(), c.texto);
        if (despues) despues(objeto, oyente);
    }
}

class EntornoPeriodos : public pruebas::EntornoComponente {
protected:
    void SetUp() override {
        pruebas::EntornoComponente::SetUp();
        empresa.Crea(kEmp, umbrava::VIRTUAL);
        empresa.setServidor(kServidor);
        empresa.setNomBaseDatos(kBase);
        empresa.setPerAjuste(false);
        empresa.setAltaAutoCETS(false);
    }

    // The company database with its users and empty periods tables, open as CnnBDEmp
    // (a database left by a case before is removed first).
    void CreaBD() {
        umbrava::CnnBDEmp().reset();
        pruebas::BorraBase(kServidor, kBase);
        {
            // A fixed stored key, not a salted hash: two databases built alike dump alike.
            utilvex::bd::CreacionBD creacion(kServidor, kBase);
            umbrava::esquema::CreaTablaUsu(creacion.Cnn(), kEmp);
            umbrava::esquema::InsertaAdministrador(creacion.Cnn(), kEmp, QStringLiteral("hash"));
            umbrava::esquema::CreaTablaPer(creacion.Cnn(), kEmp);
            creacion.Publica();
        }
        umbrava::CnnBDEmp() = Abre();
    }

    // The database, the first period `primero` (catalogs, a second currency, two
    // departments and the chart), then `mas` periods made by the process.
    void CreaEmpresa(umbrava::ClsPeriodo primero, int mas = 0) {
        CreaBD();
        ASSERT_TRUE(empresa.CreaTodTab(primero));
        auto& cnn = *umbrava::CnnBDEmp();
        const QString mon = utilvex::BiblioFunc().ArmaNomTabla(utilvex::MON_DAT, kEmp);
        const QString dpt = utilvex::BiblioFunc().ArmaNomTabla(utilvex::DEP_DAT, kEmp);
        cnn.Ejecuta(QStringLiteral("INSERT INTO %1 (Nombre, TipoCambio) VALUES ('Dólares', ?)").arg(mon), {18.5});
        cnn.Ejecuta(QStringLiteral("INSERT INTO %1 (Descripcion) VALUES ('Ventas')").arg(dpt));
        cnn.Ejecuta(QStringLiteral("INSERT INTO %1 (Descripcion) VALUES ('Compras')").arg(dpt));
        const QString cta = Tabla(utilvex::CTA_DAT, primero);
        const QString alta =
            QStringLiteral(
                "INSERT INTO %1 (NumCta, Descripcion, Afectable, Deptal, Moneda, PreAnual, ReqTrasSaldos) "
                "VALUES (?, ?, ?, ?, ?, ?, 0)")
                .arg(cta);
        cnn.Ejecuta(alta, {kActivo, QStringLiteral("Activo"), 0, 0, 1, 0.0});
        cnn.Ejecuta(alta, {kBancos, QStringLiteral("Bancos"), 0, 0, 1, 0.0});
        cnn.Ejecuta(alta, {kBanco, QStringLiteral("Banco nacional"), 1, 0, 1, 1200.0});
        cnn.Ejecuta(alta, {kCaja, QStringLiteral("Caja por departamento"), 1, 1, 1, 600.0});
        cnn.Ejecuta(alta, {kDolares, QStringLiteral("Cuenta en dólares"), 1, 0, 2, 0.0});
        const QString cdp = Tabla(utilvex::DPT_DAT, primero);
        for (int depto : {1, 2})
            cnn.Ejecuta(QStringLiteral("INSERT INTO %1 (NumCta, Depto, ReqTrasSaldos) VALUES (?, ?, 0)").arg(cdp),
                        {kCaja, depto});
        for (int i = 0; i < mas; ++i) CreaSiguiente();
    }

    // The next period by the process; fails the test when it does not run.
    void CreaSiguiente() {
        periflux::clsCreaSigPer crea;
        umbrava::ClsPeriodo actual;
        ASSERT_TRUE(crea.Inicializa(&empresa, &actual));
        ASSERT_TRUE(crea.Ejecuta());
    }

    // Movements and a mark on a row of a period, as posting leaves them.
    void Mueve(const umbrava::ClsPeriodo& p, const QString& numCta, double debe, double haber, double debeComp = 0,
               double haberComp = 0, int marca = 1) {
        Abre()->Ejecuta(QStringLiteral("UPDATE %1 SET Debe = ?, Haber = ?, DebeComp = ?, HaberComp = ?, BandMov = 1, "
                                       "ReqTrasSaldos = ? WHERE NumCta = ?")
                            .arg(Tabla(utilvex::CTA_DAT, p)),
                        {debe, haber, debeComp, haberComp, marca, numCta});
    }
    void MueveDepto(const umbrava::ClsPeriodo& p, const QString& numCta, int depto, double debe, double haber,
                    int marca = 1) {
        Abre()->Ejecuta(QStringLiteral("UPDATE %1 SET Debe = ?, Haber = ?, BandMov = 1, ReqTrasSaldos = ? "
                                       "WHERE NumCta = ? AND Depto = ?")
                            .arg(Tabla(utilvex::DPT_DAT, p)),
                        {debe, haber, marca, numCta, depto});
    }

    umbrava::ClsEmpresa empresa;
};

}  // namespace pruebas_periflux

#include "umbrava/Esquema.h"

#include <QStringList>

#include "EsquemaColumnas.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/NumerosError.h"
#include "utilvex/bd/Comando.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/clsBiblioFunc.h"

namespace umbrava::esquema {

using namespace col;
using utilvex::BiblioFunc;

namespace {

QString Nombre(std::int32_t id, std::int16_t empresa, const QString& perTxt = QString()) {
    return BiblioFunc().ArmaNomTabla(id, empresa, perTxt);
}

QString Ref(const QString& tabla, const QString& columnas) {
    return QStringLiteral(" REFERENCES ") + CitaIdentificador(tabla) + QStringLiteral(" (") + columnas +
           QStringLiteral(")");
}

QString Lit(const QString& texto) { return utilvex::bd::CitaLiteral(texto); }

// The balances of an account (Cta) or of an account in a department (Cdp), from
// SaldoIni to SaldoFinEquiMN, in the order of both tables.
QStringList Saldos() {
    return {
        Money(QStringLiteral("SaldoIni"), 0),
        Money(QStringLiteral("Debe"), 0),
        Money(QStringLiteral("Haber"), 0),
        Calculada(QStringLiteral("SaldoFin"), QStringLiteral("SaldoIni + Debe - Haber")),
        Money(QStringLiteral("SaldoIniComp"), 0),
        Money(QStringLiteral("DebeComp"), 0),
        Money(QStringLiteral("HaberComp"), 0),
        Calculada(QStringLiteral("SaldoFinComp"), QStringLiteral("SaldoIniComp + DebeComp - HaberComp")),
        Calculada(QStringLiteral("SaldoIniEquiMN"), QStringLiteral("SaldoIni + SaldoIniComp")),
        Calculada(QStringLiteral("DebeEquiMN"), QStringLiteral("Debe + DebeComp")),
        Calculada(QStringLiteral("HaberEquiMN"), QStringLiteral("Haber + HaberComp")),
        Calculada(QStringLiteral("SaldoFinEquiMN"),
                  QStringLiteral("SaldoIni + Debe - Haber + SaldoIniComp + DebeComp - HaberComp")),
    };
}

// The foreign-currency complement of an amount: amount x (rate - 1), both scaled by
// 10,000, rounded back to money.
QString Complemento(const QString& importe) {
    return QStringLiteral("CAST(round(%1 * (TipoCambio - 10000) / 10000.0) AS INTEGER)").arg(importe);
}

void Ejecuta(Conexion& cnn, const QString& sql, const QVariantList& parametros = {}) {
    cnn.Ejecuta(sql, parametros);
}

}  // namespace

QString CitaIdentificador(const QString& nombre) {
    bool valido = !nombre.isEmpty();
    for (const QChar c : nombre)
        if (c.category() == QChar::Other_Control) valido = false;
    if (!valido)
        throw utilvex::ErrorLdv(utilvex::errores::kArgumentoInvalido,
                                QStringLiteral("El nombre de la tabla no es válido"));
    QString s = nombre;
    s.replace(u'"', QStringLiteral("\"\""));
    return u'"' + s + u'"';
}

// ---- Global database

void CreaTablaEmpresasm(Conexion& cnn) {
    auto& bf = BiblioFunc();
    const auto No = Nulo::No;
    const QStringList columnas{
        IdentidadTinyInt(QStringLiteral("NumEmp")),
        Char(QStringLiteral("NomEmp"), 60, No, Lit(bf.NomEmpxDefecto())),
        Char(QStringLiteral("NomCEmp"), 20, No, Lit(bf.NomCEmpxDefecto())),
        Char(QStringLiteral("Direccion"), 60, No, Lit(bf.DireccionxDefecto())),
        Char(QStringLiteral("Ciudad"), 20, No, Lit(bf.CiudadxDefecto())),
        Char(QStringLiteral("Poblacion"), 20, No, Lit(bf.PoblacionxDefecto())),
        Char(QStringLiteral("Estado"), 20, No, Lit(bf.EstadoxDefecto())),
        Int(QStringLiteral("CodPost"), No, QString::number(bf.CodPostxDefecto())),
        Char(QStringLiteral("RFC"), 15, No, Lit(bf.RegFedConxDefecto())),
        Char(QStringLiteral("RegPat"), 20, No, Lit(bf.RegPatxDefecto())),
        Char(QStringLiteral("NumSegSoc"), 20, No, Lit(bf.NumSegSocxDefecto())),
        VarChar(QStringLiteral("Telefono"), 40, No, Lit(bf.TelefonosxDefecto())),
        Char(QStringLiteral("Email"), 30, No, Lit(bf.EmailxDefecto())),
        VarChar(QStringLiteral("Servidor"), 20, No, Lit(bf.NomSrv())),
        VarChar(QStringLiteral("NomBaseDatos"), 20, No, Lit(bf.NomBaseDatosxDefecto())),
        // 255 characters, so that a long data folder fits.
        VarChar(QStringLiteral("RutaBD"), 255, No, Lit(bf.RutaBDGlobal())),
        Char(QStringLiteral("MascCta"), 17, No, Lit(QStringLiteral("4-3-2-0-0-0-0-0-0"))),
        TinyInt(QStringLiteral("NumNiveles"), No, QStringLiteral("3")),
        Bit(QStringLiteral("DesoElimOpc"), 0),
        Bit(QStringLiteral("Decimales"), 1),
        Bit(QStringLiteral("Secuencial"), 0),
        Bit(QStringLiteral("FolioUnico"), 1),
        Bit(QStringLiteral("ContabEnLinea"), 1),
        Bit(QStringLiteral("AltaCtasEnTras"), 1),
        Bit(QStringLiteral("PerAjuste"), 0),
        Bit(QStringLiteral("AltaCtasEnPol"), 1),
        Bit(QStringLiteral("Deptos"), 0),
        Bit(QStringLiteral("Multimoneda"), 0),
        Bit(QStringLiteral("SugSigNumCta"), 1),
        Bit(QStringLiteral("UtilCatRanCta"), 0),
    };
    Ejecuta(cnn, CreaTabla(Nombre(utilvex::EMP_DAT, 0), columnas));
}

void InsertaEmpresaInicial(Conexion& cnn) {
    Ejecuta(cnn, QStringLiteral("INSERT INTO ") + CitaIdentificador(Nombre(utilvex::EMP_DAT, 0)) +
                     QStringLiteral(" DEFAULT VALUES"));
}

// ---- Per company

void CreaTablaUsu(Conexion& cnn, std::int16_t empresa) {
    // The access key is held as a salted hash, compared exactly.
    const QStringList columnas{
        VarCharExacto(QStringLiteral("ClvAcceso"), 128, Nulo::No) + QStringLiteral(" PRIMARY KEY"),
        Char(QStringLiteral("Nombre"), 35, Nulo::No, QStringLiteral("'Usuario'")),
        VarChar(QStringLiteral("Perfil"), 999, Nulo::No, QStringLiteral("''")),
        Imagen(QStringLiteral("Fotografia")),
    };
    Ejecuta(cnn, CreaTabla(Nombre(utilvex::USU_DAT, empresa), columnas));
}

void CreaTablaPer(Conexion& cnn, std::int16_t empresa) {
    // A period never ends before it starts and lies within one calendar month
    // (the dates are "YYYY-MM-DD HH:MM:00": the first seven characters are the month).
    const QStringList columnas{
        Int(QStringLiteral("IDPer"), Nulo::No) + QStringLiteral(" PRIMARY KEY"),
        Bit(QStringLiteral("Abierto"), 1),
        SmallDateTime(QStringLiteral("FecIni"), Nulo::No),
        SmallDateTime(QStringLiteral("FecFin"), Nulo::No),
        Bit(QStringLiteral("SigPerCre"), 0),
        Bit(QStringLiteral("TabCtaMod"), 0),
        QStringLiteral("CHECK (FecFin >= FecIni AND substr(FecIni, 1, 7) = substr(FecFin, 1, 7))"),
    };
    Ejecuta(cnn, CreaTabla(Nombre(utilvex::PER_DAT, empresa), columnas));
}

void CreaTablaMon(Conexion& cnn, std::int16_t empresa) {
    const QStringList columnas{
        IdentidadTinyInt(QStringLiteral("NumMoneda")),
        Char(QStringLiteral("Nombre"), 20, Nulo::No, QStringLiteral("''")),
        SmallDateTime(QStringLiteral("FechaAlta"), Nulo::No, true),
        SmallMoney(QStringLiteral("TipoCambio"), 1.0, QStringLiteral("TipoCambio >= ") + LiteralMoneda(1.0)),
    };
    Ejecuta(cnn, CreaTabla(Nombre(utilvex::MON_DAT, empresa), columnas));
}

void CreaTablaDpt(Conexion& cnn, std::int16_t empresa) {
    const QStringList columnas{
        IdentidadTinyInt(QStringLiteral("NumDepto")),
        Char(QStringLiteral("Descripcion"), 40, Nulo::No, QStringLiteral("''")),
    };
    Ejecuta(cnn, CreaTabla(Nombre(utilvex::DEP_DAT, empresa), columnas));
}

void CreaTablaRan(Conexion& cnn, std::int16_t empresa, const QString& perTxt) {
    const QString cta = Nombre(utilvex::CTA_DAT, empresa, perTxt);
    const QStringList columnas{
        IdentidadTinyInt(QStringLiteral("NumRango")),
        Char(QStringLiteral("Descripcion"), 40, Nulo::No, QStringLiteral("''")),
        Char(QStringLiteral("NumCtaIni"), 21, Nulo::No) + Ref(cta, QStringLiteral("NumCta")),
        Char(QStringLiteral("NumCtaFin"), 21, Nulo::No) + Ref(cta, QStringLiteral("NumCta")),
    };
    Ejecuta(cnn, CreaTabla(Nombre(utilvex::RAN_DAT, empresa), columnas));
}

void CreaTablaInp(Conexion& cnn, std::int16_t empresa) {
    QStringList columnas{IdentidadTinyInt(QStringLiteral("NumInpc"))};
    for (const char* mes :
         {"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"})
        columnas << Money(QLatin1String(mes), 0);
    Ejecuta(cnn, CreaTabla(Nombre(utilvex::INP_DAT, empresa), columnas));
}

// ---- Per fiscal year

QString ColumnaUltNumPol(int mes) {
    static constexpr const char* kMeses[] = {"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul",
                                             "Ago", "Sep", "Oct", "Nov", "Dic", "Ajt"};
    if (mes < 1 || mes > 13)
        throw utilvex::ErrorLdv(utilvex::errores::kArgumentoInvalido,
                                QStringLiteral("El mes %1 no tiene contador de pólizas").arg(mes));
    return QStringLiteral("UltNumPol") + QLatin1String(kMeses[mes - 1]);
}

void CreaTablaTpz(Conexion& cnn, std::int16_t empresa, const QString& perTxt) {
    QStringList columnas{
        Char(QStringLiteral("TipoPol"), 2, Nulo::No) + QStringLiteral(" PRIMARY KEY"),
        Char(QStringLiteral("Descripcion"), 20, Nulo::No, QStringLiteral("''")),
    };
    for (int mes = 1; mes <= 13; ++mes) columnas << IntNoNegativo(ColumnaUltNumPol(mes));
    Ejecuta(cnn, CreaTabla(Nombre(utilvex::TPZ_DAT, empresa, perTxt), columnas));
}

// ---- Per period

void CreaTablaCta(Conexion& cnn, std::int16_t empresa, const QString& perTxt) {
    QStringList columnas{
        Char(QStringLiteral("NumCta"), 21, Nulo::No) + QStringLiteral(" PRIMARY KEY"),
        Char(QStringLiteral("Tipo"), 1, Nulo::No, QStringLiteral("'A'")),
        Char(QStringLiteral("Naturaleza"), 1, Nulo::No, QStringLiteral("'D'")),
        Char(QStringLiteral("Descripcion"), 40, Nulo::No, QStringLiteral("''")),
        Bit(QStringLiteral("Estatus"), 1),
        Bit(QStringLiteral("Afectable"), 1),
    };
    columnas << Saldos();
    columnas << Money(QStringLiteral("PreAnual"), 0)
             << Calculada(QStringLiteral("PreMen"), QStringLiteral("CAST(round(PreAnual / 12.0) AS INTEGER)"))
             << Money(QStringLiteral("PreAcum"), 0) << Bit(QStringLiteral("Deptal"), 0)
             << TinyInt(QStringLiteral("Moneda"), Nulo::Si, QStringLiteral("1")) +
                    Ref(Nombre(utilvex::MON_DAT, empresa), QStringLiteral("NumMoneda"))
             << Bit(QStringLiteral("BandMov"), 0) << Bit(QStringLiteral("ReqTrasSaldos"), 1)
             << Bit(QStringLiteral("AfePolAjuCam"), 0);
    Ejecuta(cnn, CreaTabla(Nombre(utilvex::CTA_DAT, empresa, perTxt), columnas));
}

void CreaTablaCdp(Conexion& cnn, std::int16_t empresa, const QString& perTxt) {
    QStringList columnas{
        Char(QStringLiteral("NumCta"), 21, Nulo::No) +
            Ref(Nombre(utilvex::CTA_DAT, empresa, perTxt), QStringLiteral("NumCta")),
        TinyInt(QStringLiteral("Depto"), Nulo::No) +
            Ref(Nombre(utilvex::DEP_DAT, empresa), QStringLiteral("NumDepto")) +
            QStringLiteral(" CHECK (Depto > 0)"),
    };
    columnas << Saldos();
    columnas << Bit(QStringLiteral("Afectable"), 1) << Bit(QStringLiteral("BandMov"), 0)
             << Bit(QStringLiteral("ReqTrasSaldos"), 1) << QStringLiteral("PRIMARY KEY (NumCta, Depto)");
    Ejecuta(cnn, CreaTabla(Nombre(utilvex::DPT_DAT, empresa, perTxt), columnas));
}

void CreaTablaCpz(Conexion& cnn, std::int16_t empresa, const QString& perTxt) {
    const QStringList columnas{
        Char(QStringLiteral("TipoPol"), 2, Nulo::No),
        Int(QStringLiteral("NumPol"), Nulo::No) + QStringLiteral(" CHECK (NumPol >= 0)"),
        SmallDateTime(QStringLiteral("FechaPol"), Nulo::No),
        Char(QStringLiteral("Concepto"), 60, Nulo::No, QStringLiteral("''")),
        Bit(QStringLiteral("BandAudi"), 0),
        VarChar(QStringLiteral("NomUsuCap"), 35, Nulo::No, QStringLiteral("''")),
        SmallDateTime(QStringLiteral("FechaCapt"), Nulo::No, true),
        QStringLiteral("PRIMARY KEY (TipoPol, NumPol, FechaPol)"),
        QStringLiteral("FOREIGN KEY (TipoPol)") +
            Ref(Nombre(utilvex::TPZ_DAT, empresa, perTxt), QStringLiteral("TipoPol")),
    };
    Ejecuta(cnn, CreaTabla(Nombre(utilvex::CPZ_DAT, empresa, perTxt), columnas));
}

void CreaTablaDpz(Conexion& cnn, std::int16_t empresa, const QString& perTxt) {
    const QStringList columnas{
        Char(QStringLiteral("TipoPol"), 2, Nulo::No),
        Int(QStringLiteral("NumPol"), Nulo::No) + QStringLiteral(" CHECK (NumPol >= 0)"),
        SmallDateTime(QStringLiteral("FechaPol"), Nulo::No),
        Char(QStringLiteral("NumCtaAfec"), 21, Nulo::No) +
            Ref(Nombre(utilvex::CTA_DAT, empresa, perTxt), QStringLiteral("NumCta")),
        TinyInt(QStringLiteral("Depto"), Nulo::No) +
            Ref(Nombre(utilvex::DEP_DAT, empresa), QStringLiteral("NumDepto")),
        Char(QStringLiteral("ConcepMov"), 40, Nulo::No, QStringLiteral("''")),
        Char(QStringLiteral("Referencia"), 8, Nulo::Si, QStringLiteral("''")),
        Money(QStringLiteral("TipoCambio"), 1.0) + QStringLiteral(" CHECK (TipoCambio >= ") +
            LiteralMoneda(1.0) + u')',
        Money(QStringLiteral("CargoMov"), 0),
        Money(QStringLiteral("AbonoMov"), 0),
        Calculada(QStringLiteral("CargoMovComp"), Complemento(QStringLiteral("CargoMov"))),
        Calculada(QStringLiteral("AbonoMovComp"), Complemento(QStringLiteral("AbonoMov"))),
        Calculada(QStringLiteral("CargoEquiMN"),
                  QStringLiteral("CargoMov + ") + Complemento(QStringLiteral("CargoMov"))),
        Calculada(QStringLiteral("AbonoEquiMN"),
                  QStringLiteral("AbonoMov + ") + Complemento(QStringLiteral("AbonoMov"))),
        QStringLiteral("FOREIGN KEY (TipoPol, NumPol, FechaPol)") +
            Ref(Nombre(utilvex::CPZ_DAT, empresa, perTxt), QStringLiteral("TipoPol, NumPol, FechaPol")),
        // A line is a debit or a credit, never both.
        QStringLiteral("CHECK (CargoMov = 0 OR AbonoMov = 0)"),
    };
    Ejecuta(cnn, CreaTabla(Nombre(utilvex::DPZ_DAT, empresa, perTxt), columnas));
}

// ---- Pivot tables

void CreaTablaCuentas(Conexion& cnn) {
    const auto Si = Nulo::Si;
    QStringList columnas{
        Char(QStringLiteral("cuenta"), 12, Si),    Char(QStringLiteral("descrip"), 30, Si),
        Char(QStringLiteral("tipo"), 1, Si),       BitNulo(QStringLiteral("afecta")),
        Decimal(QStringLiteral("nivel"), 1, 0),    Char(QStringLiteral("acumula"), 12, Si),
        Char(QStringLiteral("natural"), 1, Si),    BitNulo(QStringLiteral("bloquea")),
        SmallDateTime(QStringLiteral("alta"), Si), SmallDateTime(QStringLiteral("ultmov"), Si),
        Decimal(QStringLiteral("salini"), 12, 2),
    };
    for (const char* prefijo : {"c", "a"})
        for (int i = 1; i <= 12; ++i) columnas << Decimal(QLatin1String(prefijo) + QString::number(i), 12, 2);
    columnas << Decimal(QStringLiteral("salinip"), 12, 2);
    for (const char* prefijo : {"cp", "ap"})
        for (int i = 1; i <= 12; ++i) columnas << Decimal(QLatin1String(prefijo) + QString::number(i), 12, 2);
    Ejecuta(cnn, CreaTabla(QStringLiteral("Cuentas"), columnas));
}

void CreaTablaEncPol(Conexion& cnn) {
    const QStringList columnas{
        Decimal(QStringLiteral("poliza"), 6, 0),
        SmallDateTime(QStringLiteral("fecha"), Nulo::Si),
        Decimal(QStringLiteral("tipo"), 1, 0),
        Char(QStringLiteral("concepto"), 30, Nulo::Si),
    };
    Ejecuta(cnn, CreaTabla(QStringLiteral("EncPol"), columnas));
}

void CreaTablaDetPol(Conexion& cnn) {
    const QStringList columnas{
        SmallDateTime(QStringLiteral("fecha"), Nulo::Si),  Decimal(QStringLiteral("tipo"), 1, 0),
        Decimal(QStringLiteral("poliza"), 6, 0),           Decimal(QStringLiteral("consec"), 6, 0),
        Char(QStringLiteral("cuenta"), 12, Nulo::Si),      BitNulo(QStringLiteral("tipocb")),
        Decimal(QStringLiteral("importe"), 12, 2),         Char(QStringLiteral("referencia"), 8, Nulo::Si),
        Char(QStringLiteral("descripcion"), 30, Nulo::Si),
    };
    Ejecuta(cnn, CreaTabla(QStringLiteral("DetPol"), columnas));
}

// ---- Initial rows

void InsertaAdministrador(Conexion& cnn, std::int16_t empresa, const QString& hashClave) {
    Ejecuta(cnn,
            QStringLiteral("INSERT INTO ") + CitaIdentificador(Nombre(utilvex::USU_DAT, empresa)) +
                QStringLiteral(" (ClvAcceso) VALUES (?)"),
            {hashClave});
}

void InsertaMonedaNacional(Conexion& cnn, std::int16_t empresa) {
    Ejecuta(cnn,
            QStringLiteral("INSERT INTO ") + CitaIdentificador(Nombre(utilvex::MON_DAT, empresa)) +
                QStringLiteral(" (Nombre) VALUES (?)"),
            {QStringLiteral("Pesos Mexicanos")});
}

void InsertaDeptoNinguno(Conexion& cnn, std::int16_t empresa) {
    // The numbering starts at 0: the first row takes it explicitly, SQLite then goes on from 1.
    Ejecuta(cnn,
            QStringLiteral("INSERT INTO ") + CitaIdentificador(Nombre(utilvex::DEP_DAT, empresa)) +
                QStringLiteral(" (NumDepto, Descripcion) VALUES (0, ?)"),
            {QStringLiteral("Ningún departamento")});
}

void InsertaTiposPolizaIniciales(Conexion& cnn, std::int16_t empresa, const QString& perTxt) {
    const QString sql = QStringLiteral("INSERT INTO ") +
                        CitaIdentificador(Nombre(utilvex::TPZ_DAT, empresa, perTxt)) +
                        QStringLiteral(" (TipoPol, Descripcion) VALUES (?, ?)");
    Ejecuta(cnn, sql, {QStringLiteral("Dr"), QStringLiteral("Póliza de diario")});
    Ejecuta(cnn, sql, {QStringLiteral("In"), QStringLiteral("Póliza de ingresos")});
    Ejecuta(cnn, sql, {QStringLiteral("Eg"), QStringLiteral("Póliza de Egresos")});
}

}  // namespace umbrava::esquema

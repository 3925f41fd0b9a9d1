/*
 * Describes the tables of the global database, a company, a fiscal year and a period, creates them
 * and inserts their first rows. Each DefTabla function only builds a description, and the matching
 * CreaTabla function hands it to the database layer. Table names come from a table id, the company
 * and the period text, and foreign keys build their targets the same way, so related tables must
 * be created with the same arguments. Amounts are integers scaled by 10,000, which the generated
 * columns and conditions rely on. The inserting functions leave unnamed columns to the defaults
 * declared here.
 */
#include "umbrava/Esquema.h"

#include <QStringList>

#include "utilvex/ErrorLdv.h"
#include "utilvex/NumerosError.h"
#include "utilvex/bd/Comando.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/clsBiblioFunc.h"

namespace umbrava::esquema {

using utilvex::BiblioFunc;
using utilvex::bd::Columna;
using utilvex::bd::CreaTabla;
using utilvex::bd::LiteralMoneda;

// For SQL text put together by hand. Definitions and their references take the unquoted name from
// Nombre instead.
QString NombreCitado(std::int32_t id, std::int16_t empresa, const QString& perTxt) {
    return CitaIdentificador(BiblioFunc().ArmaNomTabla(id, empresa, perTxt));
}

namespace {

QString Nombre(std::int32_t id, std::int16_t empresa, const QString& perTxt = QString()) {
    return BiblioFunc().ArmaNomTabla(id, empresa, perTxt);
}

// The balances of an account (Cta) or of an account in a department (Cdp), from
// SaldoIni to SaldoFinEquiMN, in the order of both tables.
void Saldos(DefinicionTabla& t) {
    // With SaldoIni 1000, Debe 300 and Haber 200, SaldoFin is 1100. With complements of 50, 20 and
    // 10, SaldoFinComp is 60 and SaldoFinEquiMN is 1160. The sign is always debit minus credit, so
    // an account with more credits ends negative whatever its Naturaleza. SQLite refuses writes to
    // generated columns: posting may only change the six base amounts.
    t << Columna::Money(QStringLiteral("SaldoIni"), 0) << Columna::Money(QStringLiteral("Debe"), 0)
      << Columna::Money(QStringLiteral("Haber"), 0)
      << Columna::Calculada(QStringLiteral("SaldoFin"), QStringLiteral("SaldoIni + Debe - Haber"))
      << Columna::Money(QStringLiteral("SaldoIniComp"), 0) << Columna::Money(QStringLiteral("DebeComp"), 0)
      << Columna::Money(QStringLiteral("HaberComp"), 0)
      << Columna::Calculada(QStringLiteral("SaldoFinComp"), QStringLiteral("SaldoIniComp + DebeComp - HaberComp"))
      << Columna::Calculada(QStringLiteral("SaldoIniEquiMN"), QStringLiteral("SaldoIni + SaldoIniComp"))
      << Columna::Calculada(QStringLiteral("DebeEquiMN"), QStringLiteral("Debe + DebeComp"))
      << Columna::Calculada(QStringLiteral("HaberEquiMN"), QStringLiteral("Haber + HaberComp"))
      << Columna::Calculada(QStringLiteral("SaldoFinEquiMN"),
                            QStringLiteral("SaldoIni + Debe - Haber + SaldoIniComp + DebeComp - HaberComp"));
}

// The foreign-currency complement of an amount: amount x (rate - 1), both scaled by
// 10,000, rounded back to money. Posting applies the same value through
// utilvex::Moneda::Complemento: a change here is a change there.
QString Complemento(const QString& importe) {
    // An amount of 100.00 is stored as 1000000 and a rate of 18.5 as 185000, so 1000000 * 175000 /
    // 10000.0 gives 17500000, which is 1750.00. A rate of 1 gives 0. The divisor must stay
    // 10000.0: with an integer divisor the fraction would be cut before round sees it, and 0.6
    // would become 0 instead of 1. ComplementoMoneda repeats this arithmetic in C++ and has to
    // change with it.
    return QStringLiteral("CAST(round(%1 * (TipoCambio - 10000) / 10000.0) AS BIGINT)").arg(importe);
}

void Ejecuta(Conexion& cnn, const QString& sql, const QVariantList& parametros = {}) { cnn.Ejecuta(sql, parametros); }

}  // namespace

// ---- Global database

DefinicionTabla DefTablaEmpresasm() {
    auto& bf = BiblioFunc();
    DefinicionTabla t{Nombre(utilvex::EMP_DAT, 0)};
    // Every column besides the identity has a default, and InsertaEmpresaInicial depends on that
    // because it supplies no values. The defaults are read from BiblioFunc when the definition is
    // built, so later changes there do not reach a table already created. The default mask has
    // three non-zero groups, in step with the default of 3 for NumNiveles, and its nine digits and
    // eight hyphens fill the 17 characters exactly.
    t << Columna::Identidad(QStringLiteral("NumEmp"))
      << Columna::Char(QStringLiteral("NomEmp"), 60).Defecto(bf.NomEmpxDefecto())
      << Columna::Char(QStringLiteral("NomCEmp"), 20).Defecto(bf.NomCEmpxDefecto())
      << Columna::Char(QStringLiteral("Direccion"), 60).Defecto(bf.DireccionxDefecto())
      << Columna::Char(QStringLiteral("Ciudad"), 20).Defecto(bf.CiudadxDefecto())
      << Columna::Char(QStringLiteral("Poblacion"), 20).Defecto(bf.PoblacionxDefecto())
      << Columna::Char(QStringLiteral("Estado"), 20).Defecto(bf.EstadoxDefecto())
      << Columna::Int(QStringLiteral("CodPost")).Defecto(bf.CodPostxDefecto())
      << Columna::Char(QStringLiteral("RFC"), 15).Defecto(bf.RegFedConxDefecto())
      << Columna::Char(QStringLiteral("RegPat"), 20).Defecto(bf.RegPatxDefecto())
      << Columna::Char(QStringLiteral("NumSegSoc"), 20).Defecto(bf.NumSegSocxDefecto())
      << Columna::VarChar(QStringLiteral("Telefono"), 40).Defecto(bf.TelefonosxDefecto())
      << Columna::Char(QStringLiteral("Email"), 30).Defecto(bf.EmailxDefecto())
      << Columna::VarChar(QStringLiteral("Servidor"), 20).Defecto(bf.NomSrv())
      << Columna::VarChar(QStringLiteral("NomBaseDatos"), 20).Defecto(bf.NomBaseDatosxDefecto())
      // 255 characters, so that a long data folder fits.
      << Columna::VarChar(QStringLiteral("RutaBD"), 255).Defecto(bf.RutaBDGlobal())
      << Columna::Char(QStringLiteral("MascCta"), 17).Defecto(QStringLiteral("4-3-2-0-0-0-0-0-0"))
      << Columna::TinyInt(QStringLiteral("NumNiveles")).Defecto(3) << Columna::Bit(QStringLiteral("DesoElimOpc"), false)
      << Columna::Bit(QStringLiteral("Decimales"), true) << Columna::Bit(QStringLiteral("Secuencial"), false)
      << Columna::Bit(QStringLiteral("FolioUnico"), true) << Columna::Bit(QStringLiteral("ContabEnLinea"), true)
      << Columna::Bit(QStringLiteral("AltaCtasEnTras"), true) << Columna::Bit(QStringLiteral("PerAjuste"), false)
      << Columna::Bit(QStringLiteral("AltaCtasEnPol"), true) << Columna::Bit(QStringLiteral("Deptos"), false)
      << Columna::Bit(QStringLiteral("Multimoneda"), false) << Columna::Bit(QStringLiteral("SugSigNumCta"), true)
      << Columna::Bit(QStringLiteral("UtilCatRanCta"), false);
    return t;
}

void CreaTablaEmpresasm(Conexion& cnn) { CreaTabla(cnn, DefTablaEmpresasm()); }

// Needs the table from CreaTablaEmpresasm. Each call adds one more row, so it belongs to the
// creation of the database only.
void InsertaEmpresaInicial(Conexion& cnn) {
    Ejecuta(cnn, QStringLiteral("INSERT INTO ") + CitaIdentificador(Nombre(utilvex::EMP_DAT, 0)) +
                     QStringLiteral(" DEFAULT VALUES"));
}

// ---- Per company

DefinicionTabla DefTablaUsu(std::int16_t empresa) {
    // The hash is the primary key, so two rows cannot hold the same one. The 999 characters of
    // Perfil have to hold the whole list of denied options, separators included.
    DefinicionTabla t{Nombre(utilvex::USU_DAT, empresa)};
    // The access key is held as a salted hash, compared exactly.
    t << Columna::VarChar(QStringLiteral("ClvAcceso"), 128).Exacta().Clave()
      << Columna::Char(QStringLiteral("Nombre"), 35).Defecto(QStringLiteral("Usuario"))
      << Columna::VarChar(QStringLiteral("Perfil"), 999).Defecto(QString(""))
      << Columna::Imagen(QStringLiteral("Fotografia"));
    return t;
}

DefinicionTabla DefTablaPer(std::int16_t empresa) {
    DefinicionTabla t{Nombre(utilvex::PER_DAT, empresa)};
    // IDPer is given by the caller, not numbered by the database. The condition below can compare
    // dates as text because their fixed-width form puts year, month and day in that order. A
    // period from 15 January to 14 February is refused, since its ends differ within the first
    // seven characters.
    t << Columna::Int(QStringLiteral("IDPer")).Clave() << Columna::Bit(QStringLiteral("Abierto"), true)
      << Columna::SmallDateTime(QStringLiteral("FecIni")) << Columna::SmallDateTime(QStringLiteral("FecFin"))
      << Columna::Bit(QStringLiteral("SigPerCre"), false) << Columna::Bit(QStringLiteral("TabCtaMod"), false);
    // A period never ends before it starts and lies within one calendar month
    // (the dates are "YYYY-MM-DD HH:MM:00": the first seven characters are the month).
    t.condiciones << QStringLiteral("FecFin >= FecIni AND substr(FecIni, 1, 7) = substr(FecFin, 1, 7)");
    return t;
}

DefinicionTabla DefTablaMon(std::int16_t empresa) {
    DefinicionTabla t{Nombre(utilvex::MON_DAT, empresa)};
    // The limit goes through LiteralMoneda because the column holds scaled integers: a plain 1 in
    // the condition would mean 0.0001. A rate of at least 1 also keeps the complement of a
    // non-negative amount from going below zero.
    t << Columna::Identidad(QStringLiteral("NumMoneda"))
      << Columna::Char(QStringLiteral("Nombre"), 20).Defecto(QString(""))
      << Columna::SmallDateTime(QStringLiteral("FechaAlta")).DefectoAhora()
      << Columna::SmallMoney(QStringLiteral("TipoCambio"), 1.0)
             .Condicion(QStringLiteral("TipoCambio >= ") + LiteralMoneda(1.0));
    return t;
}

DefinicionTabla DefTablaDpt(std::int16_t empresa) {
    DefinicionTabla t{Nombre(utilvex::DEP_DAT, empresa)};
    // Number 0 is taken by the row InsertaDeptoNinguno adds, which stands for no department.
    t << Columna::Identidad(QStringLiteral("NumDepto"))
      << Columna::Char(QStringLiteral("Descripcion"), 40).Defecto(QString(""));
    return t;
}

DefinicionTabla DefTablaRan(std::int16_t empresa, const QString& perTxt) {
    // The range table is named without the period text, yet both of its bounds refer to the
    // accounts table of perTxt. The perTxt passed at creation therefore fixes which accounts the
    // ranges refer to.
    const QString cta = Nombre(utilvex::CTA_DAT, empresa, perTxt);
    DefinicionTabla t{Nombre(utilvex::RAN_DAT, empresa)};
    t << Columna::Identidad(QStringLiteral("NumRango"))
      << Columna::Char(QStringLiteral("Descripcion"), 40).Defecto(QString(""))
      << Columna::Char(QStringLiteral("NumCtaIni"), 21).Referencia(cta, QStringLiteral("NumCta"))
      << Columna::Char(QStringLiteral("NumCtaFin"), 21).Referencia(cta, QStringLiteral("NumCta"));
    return t;
}

DefinicionTabla DefTablaInp(std::int16_t empresa) {
    DefinicionTabla t{Nombre(utilvex::INP_DAT, empresa)};
    t << Columna::Identidad(QStringLiteral("NumInpc"));
    // One row carries twelve amounts, one column per month, and a month not given is 0.
    for (const char* mes : {"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"})
        t << Columna::Money(QLatin1String(mes), 0);
    return t;
}

// ---- Per fiscal year

QString ColumnaUltNumPol(int mes) {
    static constexpr const char* kMeses[] = {"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul",
                                             "Ago", "Sep", "Oct", "Nov", "Dic", "Ajt"};
    // Checked before the array is read, since the index is mes - 1. Month 3 gives UltNumPolMar and
    // 13, the adjustment month, gives UltNumPolAjt, while 0 and 14 throw. The name always comes
    // from the fixed list, so it can be placed in SQL text, where a column name cannot be a bound
    // parameter.
    if (mes < 1 || mes > 13)
        throw utilvex::ErrorLdv(utilvex::errores::kArgumentoInvalido,
                                QStringLiteral("El mes %1 no tiene contador de pólizas").arg(mes));
    return QStringLiteral("UltNumPol") + QLatin1String(kMeses[mes - 1]);
}

DefinicionTabla DefTablaTpz(std::int16_t empresa, const QString& perTxt) {
    DefinicionTabla t{Nombre(utilvex::TPZ_DAT, empresa, perTxt)};
    t << Columna::Char(QStringLiteral("TipoPol"), 2).Clave()
      << Columna::Char(QStringLiteral("Descripcion"), 20).Defecto(QString(""));
    // Thirteen counters, the twelve months and the adjustment, all starting at 0. Their names come
    // from ColumnaUltNumPol, so the table and any code that asks for a counter by month agree.
    for (int mes = 1; mes <= 13; ++mes) {
        const QString nombre = ColumnaUltNumPol(mes);
        t << Columna::Int(nombre).Defecto(0).Condicion(nombre + QStringLiteral(" >= 0"));
    }
    return t;
}

// ---- Per period

DefinicionTabla DefTablaCta(std::int16_t empresa, const QString& perTxt) {
    DefinicionTabla t{Nombre(utilvex::CTA_DAT, empresa, perTxt)};
    // NumCta is the key that ranges, department balances and entry lines refer to. Its 21
    // characters are repeated in those tables, so a change of width has to be made in all of them.
    t << Columna::Char(QStringLiteral("NumCta"), 21).Clave()
      << Columna::Char(QStringLiteral("Tipo"), 1).Defecto(QStringLiteral("A"))
      << Columna::Char(QStringLiteral("Naturaleza"), 1).Defecto(QStringLiteral("D"))
      << Columna::Char(QStringLiteral("Descripcion"), 40).Defecto(QString(""))
      << Columna::Bit(QStringLiteral("Estatus"), true) << Columna::Bit(QStringLiteral("Afectable"), true);
    Saldos(t);
    // PreMen is rounded to the last stored unit. A yearly budget of 1000.00 is stored as 10000000
    // and gives 833333, or 83.3333; twelve such months add up to 9999996, so they need not equal
    // the yearly figure. Moneda may be null, but its default of 1 refers to a row of the currency
    // table, which must hold that row before accounts rely on the default.
    t << Columna::Money(QStringLiteral("PreAnual"), 0)
      << Columna::Calculada(QStringLiteral("PreMen"), QStringLiteral("CAST(round(PreAnual / 12.0) AS BIGINT)"))
      << Columna::Money(QStringLiteral("PreAcum"), 0) << Columna::Bit(QStringLiteral("Deptal"), false)
      << Columna::TinyInt(QStringLiteral("Moneda"))
             .Nula()
             .Defecto(1)
             .Referencia(Nombre(utilvex::MON_DAT, empresa), QStringLiteral("NumMoneda"))
      << Columna::Bit(QStringLiteral("BandMov"), false) << Columna::Bit(QStringLiteral("ReqTrasSaldos"), true)
      << Columna::Bit(QStringLiteral("AfePolAjuCam"), false);
    return t;
}

DefinicionTabla DefTablaCdp(std::int16_t empresa, const QString& perTxt) {
    DefinicionTabla t{Nombre(utilvex::DPT_DAT, empresa, perTxt)};
    // The condition on Depto shuts out department 0: an account's balance without a department has
    // no row here, while entry lines may still name 0.
    t << Columna::Char(QStringLiteral("NumCta"), 21)
             .Referencia(Nombre(utilvex::CTA_DAT, empresa, perTxt), QStringLiteral("NumCta"))
      << Columna::TinyInt(QStringLiteral("Depto"))
             .Referencia(Nombre(utilvex::DEP_DAT, empresa), QStringLiteral("NumDepto"))
             .Condicion(QStringLiteral("Depto > 0"));
    Saldos(t);
    t << Columna::Bit(QStringLiteral("Afectable"), true) << Columna::Bit(QStringLiteral("BandMov"), false)
      << Columna::Bit(QStringLiteral("ReqTrasSaldos"), true);
    // An account may have many departments and a department many accounts, so only the pair is
    // unique, and the key is declared on the table instead of on a column.
    t.clavePrimaria = QStringList{QStringLiteral("NumCta"), QStringLiteral("Depto")};
    return t;
}

DefinicionTabla DefTablaCpz(std::int16_t empresa, const QString& perTxt) {
    DefinicionTabla t{Nombre(utilvex::CPZ_DAT, empresa, perTxt)};
    // The negative numbers refused here are refused in the same way in the table of lines, which
    // repeats the three key columns.
    t << Columna::Char(QStringLiteral("TipoPol"), 2)
      << Columna::Int(QStringLiteral("NumPol")).Condicion(QStringLiteral("NumPol >= 0"))
      << Columna::SmallDateTime(QStringLiteral("FechaPol"))
      << Columna::Char(QStringLiteral("Concepto"), 60).Defecto(QString(""))
      << Columna::Bit(QStringLiteral("BandAudi"), false)
      << Columna::VarChar(QStringLiteral("NomUsuCap"), 35).Defecto(QString(""))
      << Columna::SmallDateTime(QStringLiteral("FechaCapt")).DefectoAhora();
    // The date is part of the key, so the same type and number can occur again on another date. It
    // also means that moving an entry to another date changes the key its lines refer to.
    t.clavePrimaria = QStringList{QStringLiteral("TipoPol"), QStringLiteral("NumPol"), QStringLiteral("FechaPol")};
    // The entry type must exist in the types table before an entry can use it. The same perTxt is
    // passed for both names, and ArmaNomTabla builds each of them from the table id.
    t.foraneas.push_back(
        {{QStringLiteral("TipoPol")}, Nombre(utilvex::TPZ_DAT, empresa, perTxt), {QStringLiteral("TipoPol")}});
    return t;
}

DefinicionTabla DefTablaDpz(std::int16_t empresa, const QString& perTxt) {
    DefinicionTabla t{Nombre(utilvex::DPZ_DAT, empresa, perTxt)};
    // A debit of 100.00 at a rate of 18.5 has a CargoMovComp of 1750.00 and a CargoEquiMN of
    // 1850.00. TipoCambio has the same lower limit of 1 as the currency table, and its default of
    // 1 makes the complement 0. Depto has no condition of its own, so department 0 is accepted as
    // long as its row exists.
    t << Columna::Char(QStringLiteral("TipoPol"), 2)
      << Columna::Int(QStringLiteral("NumPol")).Condicion(QStringLiteral("NumPol >= 0"))
      << Columna::SmallDateTime(QStringLiteral("FechaPol"))
      << Columna::Char(QStringLiteral("NumCtaAfec"), 21)
             .Referencia(Nombre(utilvex::CTA_DAT, empresa, perTxt), QStringLiteral("NumCta"))
      << Columna::TinyInt(QStringLiteral("Depto"))
             .Referencia(Nombre(utilvex::DEP_DAT, empresa), QStringLiteral("NumDepto"))
      << Columna::Char(QStringLiteral("ConcepMov"), 40).Defecto(QString(""))
      << Columna::Char(QStringLiteral("Referencia"), 8).Nula().Defecto(QString(""))
      << Columna::Money(QStringLiteral("TipoCambio"), 1.0)
             .Condicion(QStringLiteral("TipoCambio >= ") + LiteralMoneda(1.0))
      << Columna::Money(QStringLiteral("CargoMov"), 0) << Columna::Money(QStringLiteral("AbonoMov"), 0)
      << Columna::Calculada(QStringLiteral("CargoMovComp"), Complemento(QStringLiteral("CargoMov")))
      << Columna::Calculada(QStringLiteral("AbonoMovComp"), Complemento(QStringLiteral("AbonoMov")))
      << Columna::Calculada(QStringLiteral("CargoEquiMN"),
                            QStringLiteral("CargoMov + ") + Complemento(QStringLiteral("CargoMov")))
      << Columna::Calculada(QStringLiteral("AbonoEquiMN"),
                            QStringLiteral("AbonoMov + ") + Complemento(QStringLiteral("AbonoMov")));
    // The three columns together point to one entry header, in the order of that table's key. With
    // foreign keys enforced, the header has to be inserted before its lines, and the lines deleted
    // before the header. The condition below refuses a line with both amounts but accepts one
    // where both are zero.
    t.foraneas.push_back({{QStringLiteral("TipoPol"), QStringLiteral("NumPol"), QStringLiteral("FechaPol")},
                          Nombre(utilvex::CPZ_DAT, empresa, perTxt),
                          {QStringLiteral("TipoPol"), QStringLiteral("NumPol"), QStringLiteral("FechaPol")}});
    // A line is a debit or a credit, never both.
    t.condiciones << QStringLiteral("CargoMov = 0 OR AbonoMov = 0");
    // An entry's lines are deleted and read again by its key without scanning the period.
    t.Indice(t.nombre + QStringLiteral("_Poliza"),
             {QStringLiteral("TipoPol"), QStringLiteral("NumPol"), QStringLiteral("FechaPol")});
    // An account's ledger reads its own lines by date, whatever the size of the period.
    t.Indice(t.nombre + QStringLiteral("_Cuenta"), {QStringLiteral("NumCtaAfec"), QStringLiteral("FechaPol")});
    return t;
}

// ---- Pivot tables

DefinicionTabla DefTablaCuentas() {
    // The pivot tables have fixed names without company or period, so a database can hold only one
    // set of them. They declare no keys or references.
    DefinicionTabla t{QStringLiteral("Cuentas")};
    t << Columna::Char(QStringLiteral("cuenta"), 12).Nula() << Columna::Char(QStringLiteral("descrip"), 30).Nula()
      << Columna::Char(QStringLiteral("tipo"), 1).Nula() << Columna::Bit(QStringLiteral("afecta")).Nula()
      << Columna::Decimal(QStringLiteral("nivel"), 1, 0) << Columna::Char(QStringLiteral("acumula"), 12).Nula()
      << Columna::Char(QStringLiteral("natural"), 1).Nula() << Columna::Bit(QStringLiteral("bloquea")).Nula()
      << Columna::SmallDateTime(QStringLiteral("alta")).Nula()
      << Columna::SmallDateTime(QStringLiteral("ultmov")).Nula() << Columna::Decimal(QStringLiteral("salini"), 12, 2);
    // Gives c1 to c12 and then a1 to a12, not alternating pairs. The second pair of loops repeats
    // the pattern as cp1 to cp12 and ap1 to ap12, after salinip.
    for (const char* prefijo : {"c", "a"})
        for (int i = 1; i <= 12; ++i) t << Columna::Decimal(QLatin1String(prefijo) + QString::number(i), 12, 2);
    t << Columna::Decimal(QStringLiteral("salinip"), 12, 2);
    for (const char* prefijo : {"cp", "ap"})
        for (int i = 1; i <= 12; ++i) t << Columna::Decimal(QLatin1String(prefijo) + QString::number(i), 12, 2);
    return t;
}

DefinicionTabla DefTablaEncPol() {
    DefinicionTabla t{QStringLiteral("EncPol")};
    t << Columna::Decimal(QStringLiteral("poliza"), 6, 0) << Columna::SmallDateTime(QStringLiteral("fecha")).Nula()
      << Columna::Decimal(QStringLiteral("tipo"), 1, 0) << Columna::Char(QStringLiteral("concepto"), 30).Nula();
    return t;
}

DefinicionTabla DefTablaDetPol() {
    // poliza, tipo and fecha match columns of EncPol in name and size, but no foreign key ties the
    // rows together.
    DefinicionTabla t{QStringLiteral("DetPol")};
    t << Columna::SmallDateTime(QStringLiteral("fecha")).Nula() << Columna::Decimal(QStringLiteral("tipo"), 1, 0)
      << Columna::Decimal(QStringLiteral("poliza"), 6, 0) << Columna::Decimal(QStringLiteral("consec"), 6, 0)
      << Columna::Char(QStringLiteral("cuenta"), 12).Nula() << Columna::Bit(QStringLiteral("tipocb")).Nula()
      << Columna::Decimal(QStringLiteral("importe"), 12, 2) << Columna::Char(QStringLiteral("referencia"), 8).Nula()
      << Columna::Char(QStringLiteral("descripcion"), 30).Nula();
    return t;
}

// SQLite looks for the parent of a foreign key when rows are written, not when the table is
// created. By the first insert, accounts need the currencies; department balances need accounts
// and departments; headers need the entry types; and lines need headers, accounts and departments.
void CreaTablaUsu(Conexion& cnn, std::int16_t empresa) { CreaTabla(cnn, DefTablaUsu(empresa)); }
void CreaTablaPer(Conexion& cnn, std::int16_t empresa) { CreaTabla(cnn, DefTablaPer(empresa)); }
void CreaTablaMon(Conexion& cnn, std::int16_t empresa) { CreaTabla(cnn, DefTablaMon(empresa)); }
void CreaTablaDpt(Conexion& cnn, std::int16_t empresa) { CreaTabla(cnn, DefTablaDpt(empresa)); }
void CreaTablaRan(Conexion& cnn, std::int16_t empresa, const QString& perTxt) {
    CreaTabla(cnn, DefTablaRan(empresa, perTxt));
}
void CreaTablaInp(Conexion& cnn, std::int16_t empresa) { CreaTabla(cnn, DefTablaInp(empresa)); }
void CreaTablaTpz(Conexion& cnn, std::int16_t empresa, const QString& perTxt) {
    CreaTabla(cnn, DefTablaTpz(empresa, perTxt));
}
void CreaTablaCta(Conexion& cnn, std::int16_t empresa, const QString& perTxt) {
    CreaTabla(cnn, DefTablaCta(empresa, perTxt));
}
void CreaTablaCdp(Conexion& cnn, std::int16_t empresa, const QString& perTxt) {
    CreaTabla(cnn, DefTablaCdp(empresa, perTxt));
}
void CreaTablaCpz(Conexion& cnn, std::int16_t empresa, const QString& perTxt) {
    CreaTabla(cnn, DefTablaCpz(empresa, perTxt));
}
void CreaTablaDpz(Conexion& cnn, std::int16_t empresa, const QString& perTxt) {
    CreaTabla(cnn, DefTablaDpz(empresa, perTxt));
}
void CreaTablaCuentas(Conexion& cnn) { CreaTabla(cnn, DefTablaCuentas()); }
void CreaTablaEncPol(Conexion& cnn) { CreaTabla(cnn, DefTablaEncPol()); }
void CreaTablaDetPol(Conexion& cnn) { CreaTabla(cnn, DefTablaDetPol()); }

// ---- Initial rows

void InsertaAdministrador(Conexion& cnn, std::int16_t empresa, const QString& hashClave) {
    // hashClave is stored as given, so it must already be hashed: a plain key would end up
    // readable in the table and fail the comparison at login. Name and profile come from the
    // defaults in DefTablaUsu.
    Ejecuta(cnn,
            QStringLiteral("INSERT INTO ") + CitaIdentificador(Nombre(utilvex::USU_DAT, empresa)) +
                QStringLiteral(" (ClvAcceso) VALUES (?)"),
            {hashClave});
}

void InsertaMonedaNacional(Conexion& cnn, std::int16_t empresa) {
    // Has to be the first row of a new table, so that it is numbered 1, the value the accounts
    // table uses as its default currency. The rate starts at the default of 1.
    Ejecuta(cnn,
            QStringLiteral("INSERT INTO ") + CitaIdentificador(Nombre(utilvex::MON_DAT, empresa)) +
                QStringLiteral(" (Nombre) VALUES (?)"),
            {QStringLiteral("Pesos Mexicanos")});
}

// Meant for a new table: a second call would fail on the repeated number 0.
void InsertaDeptoNinguno(Conexion& cnn, std::int16_t empresa) {
    // The numbering starts at 0: the first row takes it explicitly, SQLite then goes on from 1.
    Ejecuta(cnn,
            QStringLiteral("INSERT INTO ") + CitaIdentificador(Nombre(utilvex::DEP_DAT, empresa)) +
                QStringLiteral(" (NumDepto, Descripcion) VALUES (0, ?)"),
            {QStringLiteral("Ningún departamento")});
}

void InsertaTiposPolizaIniciales(Conexion& cnn, std::int16_t empresa, const QString& perTxt) {
    // The table name is quoted into the text because SQL cannot bind it, while the values are
    // bound. The two-letter codes fill the width of TipoPol, and entries must use them in exactly
    // this spelling to refer to these rows. The counters are left to their default of 0.
    const QString sql = QStringLiteral("INSERT INTO ") + CitaIdentificador(Nombre(utilvex::TPZ_DAT, empresa, perTxt)) +
                        QStringLiteral(" (TipoPol, Descripcion) VALUES (?, ?)");
    Ejecuta(cnn, sql, {QStringLiteral("Dr"), QStringLiteral("Póliza de diario")});
    Ejecuta(cnn, sql, {QStringLiteral("In"), QStringLiteral("Póliza de ingresos")});
    Ejecuta(cnn, sql, {QStringLiteral("Eg"), QStringLiteral("Póliza de Egresos")});
}

}  // namespace umbrava::esquema

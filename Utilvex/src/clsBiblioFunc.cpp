// The settings side of the function library: the shared values of the thread,
// the default instance and the readers and writers of the settings file.
#include "utilvex/clsBiblioFunc.h"

#include "base/Carpetas.h"
#include "base/Perfil.h"
#include "base/Regional.h"
#include "base/Reloj.h"

#include <limits>
#include <optional>

namespace utilvex {
namespace {

const QString kSeccionAcceso = QStringLiteral("ACCESO");
const QString kSeccionEmpresaDef = QStringLiteral("EMPRESADEF");
const QString kEmpresaInvalida = QStringLiteral("Empresa Invalida S.A. de C.V.");
// Stands for a missing text setting, so callers that need to know whether a value was configured
// must compare with it.
const QString kSinDato = QStringLiteral("?");

// One set per thread that uses the library; every instance works on it.
struct ValoresCompartidos {
    QString NomArchIni = QStringLiteral("Ledvora.ini");
    QString NomSrv;
    QString RutaBDGlobal;
    QString NomEmpxDefecto;
    QString NomCEmpxDefecto;
    QString DireccionxDefecto;
    QString CiudadxDefecto;
    QString PoblacionxDefecto;
    QString EstadoxDefecto;
    // 0 also stands for "no postal code", as in CodPostxDef.
    std::int32_t CodPostxDefecto = 0;
    QString RegFedConxDefecto;
    QString RegPatxDefecto;
    QString NumSegSocxDefecto;
    QString TelefonosxDefecto;
    QString EmailxDefecto;
    QString NomBaseDatosxDefecto;
    QString BaseDatosEmp = QStringLiteral("BDGlobalLdv");
    QString MascCanPosyCero;
    QString MascCanNeg;
    QString MascCan;
    QString MascCanMonPosyCero;
    QString MascCanMonNeg;
    QString MascCanMon;
    QString MascPorc;
    QString MascTipoCamb;
};

// The set is built with the defaults above at a thread's first call and lives until that thread
// ends. A value stored in one thread is not seen in another, so no lock is needed, but a new
// thread starts from the defaults and must be given its own values.
ValoresCompartidos& Valores() {
    thread_local ValoresCompartidos valores;
    return valores;
}

// A whole decimal number (optional sign); nullopt for any other text or out of range.
template <typename Entero>
std::optional<Entero> ComoEntero(const QString& texto) {
    bool ok = false;
    const qlonglong n = texto.toLongLong(&ok, 10);
    // The text is read as 64 bits and only then compared with the target's limits, so "40000" for
    // a 16-bit number gives nullopt instead of wrapping to a negative value.
    if (!ok || n < std::numeric_limits<Entero>::min() || n > std::numeric_limits<Entero>::max()) return std::nullopt;
    return static_cast<Entero>(n);
}

}  // namespace

// Building any instance puts these two shared values back to their defaults for the whole thread,
// also for instances that already exist. The other shared values keep what they hold.
clsBiblioFunc::clsBiblioFunc() {
    Valores().NomArchIni = QStringLiteral("Ledvora.ini");
    Valores().BaseDatosEmp = QStringLiteral("BDGlobalLdv");
}

// The instance is built at the thread's first call, so that call also runs the constructor's
// resets. An instance holds no shared values itself: used from another thread, it works on that
// thread's set.
clsBiblioFunc& BiblioFunc() {
    thread_local clsBiblioFunc instancia;
    return instancia;
}

// Assigns over the existing set, so references from Valores() stay valid. The masks become empty
// and stay so until ArmaMascaras or their writers run again.
void ReiniciaValoresCompartidos() { Valores() = ValoresCompartidos{}; }

namespace {

// One key of the settings file: trimmed, cut to `caracteres` characters and trimmed
// again; nullopt when the file, the section or the key is missing or the value empty.
std::optional<QString> LeeClave(const QString& seccion, const char* clave, int caracteres) {
    // The path is worked out from NomArchIni at each read, and no value is kept here, so a reader
    // asks for the key again on every call.
    return base::LeeValorNoVacio(base::RutaConfiguracion(Valores().NomArchIni), seccion, QString::fromLatin1(clave),
                                 caracteres);
}

std::optional<QString> LeeAcceso(const char* clave, int caracteres) {
    return LeeClave(kSeccionAcceso, clave, caracteres);
}

QString LeeEmpresaDef(const char* clave, int caracteres, const QString& siFalta) {
    return LeeClave(kSeccionEmpresaDef, clave, caracteres).value_or(siFalta);
}

}  // namespace

QString clsBiblioFunc::RutaArchIni() const { return base::RutaConfiguracion(Valores().NomArchIni); }

// ---- Section ACCESO

bool clsBiblioFunc::ObtClvUltEmpSel(std::int16_t& NumEmp) {
    // Set before any return, so a caller that ignores the result still gets company 1.
    NumEmp = 1;
    // Three characters hold numbers from -99 to 999, so the range check for 16 bits cannot fail
    // here.
    const auto texto = LeeAcceso("UltEmpSel", 3);
    if (!texto) return false;
    // A value that is no whole number counts as missing.
    const auto numero = ComoEntero<std::int16_t>(*texto);
    if (!numero) return false;
    NumEmp = *numero;
    return true;
}

bool clsBiblioFunc::SetClvUltEmpSel(std::int16_t NumEmp) {
    return base::EscribeValor(RutaArchIni(), kSeccionAcceso, QStringLiteral("UltEmpSel"), QString::number(NumEmp));
}

bool clsBiblioFunc::ObtParPerAct(QDate& FecIni, QDate& FecFin, bool& EsPerAjt) {
    // Read once, so that both defaults are the same day even when midnight passes during the call.
    const QDate hoy = base::Hoy();
    FecIni = hoy;
    FecFin = hoy;
    EsPerAjt = false;

    // Only the first character of PerAjt counts: "10" is 1, "01" is 0.
    const auto perAjt = LeeAcceso("PerAjt", 1);
    // A first character that is no digit, such as "S", ends the call here, before the dates are
    // read.
    const auto marca = perAjt ? ComoEntero<int>(*perAjt) : std::nullopt;
    if (!marca) return false;
    // A missing date, or one that does not convert, gives today, today and False,
    // whatever was read before it.
    const auto fecIniTxt = LeeAcceso("FecIniPer", 11);
    const auto fecIni = fecIniTxt ? base::regional::LeeFecha(*fecIniTxt) : std::nullopt;
    if (!fecIni) return false;
    const auto fecFinTxt = LeeAcceso("FecFinPer", 11);
    const auto fecFin = fecFinTxt ? base::regional::LeeFecha(*fecFinTxt) : std::nullopt;
    if (!fecFin) return false;

    // The outputs are set only after all three keys have converted, so a caller never gets a mix
    // of stored values and defaults.
    FecIni = *fecIni;
    FecFin = *fecFin;
    // Only 1 means true. A digit from 2 to 9 gives false, yet the call still succeeds.
    EsPerAjt = (*marca == 1);
    return true;
}

bool clsBiblioFunc::SetParPerAct(const QDate& FecIni, const QDate& FecFin, bool EsPerAjt) {
    // A date that is no date would be stored as an empty value: refuse it and write nothing.
    if (!FecIni.isValid() || !FecFin.isValid()) return false;
    // The three keys go in one replacement of the file: all of them or none.
    const QString marca = EsPerAjt ? QStringLiteral("1") : QStringLiteral("0");
    // ObtParPerAct reads these dates back with LeeFecha, so the form written by FechaCorta must
    // stay one that LeeFecha accepts.
    return base::EscribeValores(RutaArchIni(), kSeccionAcceso,
                                {{QStringLiteral("PerAjt"), marca},
                                 {QStringLiteral("FecIniPer"), base::regional::FechaCorta(FecIni)},
                                 {QStringLiteral("FecFinPer"), base::regional::FechaCorta(FecFin)}});
}

// Reads the settings file and leaves the shared NomSrv alone; ObtenRutaBDGlobalTvx connects with
// NomSrv, not with this name.
QString clsBiblioFunc::NombreServidor() { return LeeAcceso("Servidor", 20).value_or(kSinDato); }

// ---- Section EMPRESADEF: the defaults for the first company row

QString clsBiblioFunc::NomEmpxDef() { return LeeEmpresaDef("RazonSocial", 60, kEmpresaInvalida); }

QString clsBiblioFunc::NomCEmpxDef() {
    if (auto v = LeeClave(kSeccionEmpresaDef, "NombreCorto", 20)) return *v;
    // Without a short name, the company name is cut to 20 characters and trimmed again, as the cut
    // can fall just after a space. With both keys missing the result is "Empresa Invalida S.A".
    return base::Recorta(base::CortaCaracteres(NomEmpxDef(), 20));
}

// This reader and those like it below take the value from the file; they neither read nor fill the
// shared value of similar name, such as DireccionxDefecto.
QString clsBiblioFunc::DireccionxDef() { return LeeEmpresaDef("Direccion", 60, kSinDato); }
QString clsBiblioFunc::CiudadxDef() { return LeeEmpresaDef("Ciudad", 20, kSinDato); }
QString clsBiblioFunc::PoblacionxDef() { return LeeEmpresaDef("Poblacion", 20, kSinDato); }
QString clsBiblioFunc::EstadoxDef() { return LeeEmpresaDef("Estado", 20, kSinDato); }

std::int32_t clsBiblioFunc::CodPostxDef() {
    // Missing, or present but no whole number: 0.
    const auto texto = LeeClave(kSeccionEmpresaDef, "CodPost", 5);
    // Leading zeros are lost in the number: "01234" gives 1234. Five characters always fit in 32
    // bits, so the 0 comes from text such as "12A".
    return texto ? ComoEntero<std::int32_t>(*texto).value_or(0) : 0;
}

QString clsBiblioFunc::RegFedConxDef() { return LeeEmpresaDef("RegFedCon", 15, kSinDato); }
QString clsBiblioFunc::RegPatronalxDef() { return LeeEmpresaDef("RegPatronal", 20, kSinDato); }
QString clsBiblioFunc::NumSegSocxDef() { return LeeEmpresaDef("NumSegSoc", 20, kSinDato); }
QString clsBiblioFunc::TelefonosxDef() { return LeeEmpresaDef("Telefonos", 40, kSinDato); }
QString clsBiblioFunc::EmailxDef() { return LeeEmpresaDef("Email", 30, kSinDato); }

// Falls back step by step: the database name, then the short name, then the cut company name, then
// the fixed text for an invalid company.
QString clsBiblioFunc::NomBaseDatosxDef() {
    if (auto v = LeeClave(kSeccionEmpresaDef, "NomBaseDatos", 20)) return *v;
    return NomCEmpxDef();
}

// ---- Shared values: each writer stores its argument unchanged, each reader returns it.

QString clsBiblioFunc::NomArchIni() const { return Valores().NomArchIni; }
// Like NomArchIni, this value has no writer of its own: it changes only through the constructor
// and ReiniciaValoresCompartidos.
QString clsBiblioFunc::BaseDatosEmp() const { return Valores().BaseDatosEmp; }

QString clsBiblioFunc::NomSrv() const { return Valores().NomSrv; }
// Null and empty differ here. While the name is null, ObtenRutaBDGlobalTvx passes it on and
// AbreBaseDatos takes the "ServidorBD" setting; an empty text that is not null is used as it
// stands.
void clsBiblioFunc::setNomSrv(const QString& v) { Valores().NomSrv = v; }
QString clsBiblioFunc::RutaBDGlobal() const { return Valores().RutaBDGlobal; }
void clsBiblioFunc::setRutaBDGlobal(const QString& v) { Valores().RutaBDGlobal = v; }
QString clsBiblioFunc::NomEmpxDefecto() const { return Valores().NomEmpxDefecto; }
void clsBiblioFunc::setNomEmpxDefecto(const QString& v) { Valores().NomEmpxDefecto = v; }
QString clsBiblioFunc::NomCEmpxDefecto() const { return Valores().NomCEmpxDefecto; }
void clsBiblioFunc::setNomCEmpxDefecto(const QString& v) { Valores().NomCEmpxDefecto = v; }
QString clsBiblioFunc::DireccionxDefecto() const { return Valores().DireccionxDefecto; }
void clsBiblioFunc::setDireccionxDefecto(const QString& v) { Valores().DireccionxDefecto = v; }
QString clsBiblioFunc::CiudadxDefecto() const { return Valores().CiudadxDefecto; }
void clsBiblioFunc::setCiudadxDefecto(const QString& v) { Valores().CiudadxDefecto = v; }
QString clsBiblioFunc::PoblacionxDefecto() const { return Valores().PoblacionxDefecto; }
void clsBiblioFunc::setPoblacionxDefecto(const QString& v) { Valores().PoblacionxDefecto = v; }
QString clsBiblioFunc::EstadoxDefecto() const { return Valores().EstadoxDefecto; }
void clsBiblioFunc::setEstadoxDefecto(const QString& v) { Valores().EstadoxDefecto = v; }
std::int32_t clsBiblioFunc::CodPostxDefecto() const { return Valores().CodPostxDefecto; }
void clsBiblioFunc::setCodPostxDefecto(std::int32_t v) { Valores().CodPostxDefecto = v; }
QString clsBiblioFunc::RegFedConxDefecto() const { return Valores().RegFedConxDefecto; }
void clsBiblioFunc::setRegFedConxDefecto(const QString& v) { Valores().RegFedConxDefecto = v; }
QString clsBiblioFunc::RegPatxDefecto() const { return Valores().RegPatxDefecto; }
void clsBiblioFunc::setRegPatxDefecto(const QString& v) { Valores().RegPatxDefecto = v; }
QString clsBiblioFunc::NumSegSocxDefecto() const { return Valores().NumSegSocxDefecto; }
void clsBiblioFunc::setNumSegSocxDefecto(const QString& v) { Valores().NumSegSocxDefecto = v; }
QString clsBiblioFunc::TelefonosxDefecto() const { return Valores().TelefonosxDefecto; }
void clsBiblioFunc::setTelefonosxDefecto(const QString& v) { Valores().TelefonosxDefecto = v; }
QString clsBiblioFunc::EmailxDefecto() const { return Valores().EmailxDefecto; }
void clsBiblioFunc::setEmailxDefecto(const QString& v) { Valores().EmailxDefecto = v; }
QString clsBiblioFunc::NomBaseDatosxDefecto() const { return Valores().NomBaseDatosxDefecto; }
void clsBiblioFunc::setNomBaseDatosxDefecto(const QString& v) { Valores().NomBaseDatosxDefecto = v; }
QString clsBiblioFunc::MascCanPosyCero() const { return Valores().MascCanPosyCero; }
// Changing one part does not rebuild the joined MascCan. ArmaMascaras joins the parts once, so a
// caller that sets a part later must also set MascCan.
void clsBiblioFunc::setMascCanPosyCero(const QString& v) { Valores().MascCanPosyCero = v; }
QString clsBiblioFunc::MascCanNeg() const { return Valores().MascCanNeg; }
void clsBiblioFunc::setMascCanNeg(const QString& v) { Valores().MascCanNeg = v; }
QString clsBiblioFunc::MascCan() const { return Valores().MascCan; }
void clsBiblioFunc::setMascCan(const QString& v) { Valores().MascCan = v; }
QString clsBiblioFunc::MascCanMonPosyCero() const { return Valores().MascCanMonPosyCero; }
void clsBiblioFunc::setMascCanMonPosyCero(const QString& v) { Valores().MascCanMonPosyCero = v; }
QString clsBiblioFunc::MascCanMonNeg() const { return Valores().MascCanMonNeg; }
void clsBiblioFunc::setMascCanMonNeg(const QString& v) { Valores().MascCanMonNeg = v; }
QString clsBiblioFunc::MascCanMon() const { return Valores().MascCanMon; }
// Holds both forms split by ";", for example "$#,##0.00;$-#,##0.00" after ArmaMascaras(true).
void clsBiblioFunc::setMascCanMon(const QString& v) { Valores().MascCanMon = v; }
QString clsBiblioFunc::MascPorc() const { return Valores().MascPorc; }
// Unlike the quantity masks, this one and MascTipoCamb have no separate parts: ArmaMascaras stores
// both signs in one text, such as "##0%;-##0%".
void clsBiblioFunc::setMascPorc(const QString& v) { Valores().MascPorc = v; }
QString clsBiblioFunc::MascTipoCamb() const { return Valores().MascTipoCamb; }
void clsBiblioFunc::setMascTipoCamb(const QString& v) { Valores().MascTipoCamb = v; }

}  // namespace utilvex

#pragma once
// The function library: settings file, database connections, table names,
// account-number forms and number masks, over one set of shared values per
// thread that every instance reads and writes.
#include <QDate>
#include <QString>
#include <QVariant>
#include <array>
#include <cstdint>
#include <memory>

#include "utilvex/bd/Conexion.h"

namespace utilvex {

enum IdsTablas : std::int32_t {
    MON_DAT = 1,
    DEP_DAT = 2,
    TPZ_DAT = 3,
    CTA_DAT = 4,
    RAN_DAT = 5,
    DPT_DAT = 6,
    CPZ_DAT = 7,
    DPZ_DAT = 8,
    TPA_DAT = 9,
    INP_DAT = 10,
    ACT_DAT = 11,
    USU_DAT = 12,
    PER_DAT = 13,
    EMP_DAT = 14,
    TOTTABLAS = 14,
};

enum MaxNivyTotDig : std::int16_t { MaxNiv = 9, TotDigNumCta = 21 };
enum OrigCtaParaFormat : std::int16_t { OrgCaptura = 0, OrgTabla = 1 };

// Digits per level: index 0 is level 1 ... index 8 is level 9.
using DigitosNivel = std::array<std::int16_t, 9>;

class clsBiblioFunc {
public:
    clsBiblioFunc();  // sets NomArchIni and BaseDatosEmp again; touches nothing else

    // ---- Settings file (section ACCESO)
    bool ObtClvUltEmpSel(std::int16_t& NumEmp);
    bool SetClvUltEmpSel(std::int16_t NumEmp);
    bool ObtParPerAct(QDate& FecIni, QDate& FecFin, bool& EsPerAjt);
    // True when the three keys were written in one replacement of the file, else false.
    bool SetParPerAct(const QDate& FecIni, const QDate& FecFin, bool EsPerAjt);

    // ---- Connections and table names
    QString ObtenRutaBDGlobalTvx(const QString& NomBD = QString());
    // Open connection, or nullptr.
    std::unique_ptr<bd::Conexion> AbreBaseDatos(const QString& BaseDatos, const QString& Autenticacion = "NT",
                                                const QString& Login = QString(), const QString& Clave = QString(),
                                                const QString& Proveedor = "SQLOLEDB",
                                                const QString& Servidor = QString());
    void CierraBaseDatos(std::unique_ptr<bd::Conexion>& Cnn);
    QString ArmaClvEmpComoStr(std::int16_t QueEmp);
    QString ArmaNomTabla(std::int32_t QueTabla, std::int16_t QueEmp, const QString& PerComoStr = QString());
    bool Iguales(double X, double Y);

    // ---- Settings file (ACCESO Servidor, section EMPRESADEF)
    QString NombreServidor();
    QString NomEmpxDef();
    QString NomCEmpxDef();
    QString DireccionxDef();
    QString CiudadxDef();
    QString PoblacionxDef();
    QString EstadoxDef();
    std::int32_t CodPostxDef();
    QString RegFedConxDef();
    QString RegPatronalxDef();
    QString NumSegSocxDef();
    QString TelefonosxDef();
    QString EmailxDef();
    QString NomBaseDatosxDef();

    // ---- Account-number forms and number masks
    std::int16_t TotDig(DigitosNivel& DigxNiv, std::int16_t Nivel);
    QString NumCtaPapa(DigitosNivel& DigxNiv, QString& NumCta);
    void DigitosxNivel(DigitosNivel& DigxNiv, const QString& StrDigxNiv);
    bool FormatNumCta(QString& NumCtaConFormat, QString& NumCtaSinFormat, DigitosNivel& DigxNivel,
                      const QString& Cuenta, std::int16_t Origen);
    QString MascCapCta(const QString& DigxNiv);
    void ArmaMascaras(bool Decimales);

    // ---- Shared values
    QString NomArchIni() const;
    QString NomSrv() const;
    void setNomSrv(const QString& v);
    QString RutaBDGlobal() const;
    void setRutaBDGlobal(const QString& v);
    QString NomEmpxDefecto() const;
    void setNomEmpxDefecto(const QString& v);
    QString NomCEmpxDefecto() const;
    void setNomCEmpxDefecto(const QString& v);
    QString DireccionxDefecto() const;
    void setDireccionxDefecto(const QString& v);
    QString CiudadxDefecto() const;
    void setCiudadxDefecto(const QString& v);
    QString PoblacionxDefecto() const;
    void setPoblacionxDefecto(const QString& v);
    QString EstadoxDefecto() const;
    void setEstadoxDefecto(const QString& v);
    std::int32_t CodPostxDefecto() const;
    void setCodPostxDefecto(std::int32_t v);
    QString RegFedConxDefecto() const;
    void setRegFedConxDefecto(const QString& v);
    QString RegPatxDefecto() const;
    void setRegPatxDefecto(const QString& v);
    QString NumSegSocxDefecto() const;
    void setNumSegSocxDefecto(const QString& v);
    QString TelefonosxDefecto() const;
    void setTelefonosxDefecto(const QString& v);
    QString EmailxDefecto() const;
    void setEmailxDefecto(const QString& v);
    QString NomBaseDatosxDefecto() const;
    void setNomBaseDatosxDefecto(const QString& v);
    QString BaseDatosEmp() const;
    QString MascCanPosyCero() const;
    void setMascCanPosyCero(const QString& v);
    QString MascCanNeg() const;
    void setMascCanNeg(const QString& v);
    QString MascCan() const;
    void setMascCan(const QString& v);
    QString MascCanMonPosyCero() const;
    void setMascCanMonPosyCero(const QString& v);
    QString MascCanMonNeg() const;
    void setMascCanMonNeg(const QString& v);
    QString MascCanMon() const;
    void setMascCanMon(const QString& v);
    QString MascPorc() const;
    void setMascPorc(const QString& v);
    QString MascTipoCamb() const;
    void setMascTipoCamb(const QString& v);

    // Full path of the settings file.
    QString RutaArchIni() const;
};

// The rule of a digits-per-level mask of the account number ("4-3-2-0-0-0-0-0-0"),
// beside DigitosxNivel which reads one: every level a digit (the "-" between them
// skipped), at least 1 and at most 20 digits in all, and no level with digits
// after a level of none. The screens that take a mask give each failure its message.
enum class FallaMascara { Ninguna, NivelIndefinido, TotalDigitos, NivelAnterior };
// `muestra`, when the mask is valid: "Mascara: 9999-999-99", a 9 for each digit.
FallaMascara RevisaMascaraCuenta(const QString& mascara, QString* muestra = nullptr);
// The levels of a mask: its levels with one digit or more.
std::int16_t NivelesDeMascara(const QString& mascara);

// The default instance of the thread.
clsBiblioFunc& BiblioFunc();

// Returns the thread's shared values to their first state ("Ledvora.ini",
// "BDGlobalLdv", every other value empty or 0). For tests, before each test.
void ReiniciaValoresCompartidos();

}  // namespace utilvex

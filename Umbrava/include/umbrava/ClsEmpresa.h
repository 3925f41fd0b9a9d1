#pragma once
// One company of the register: the fields of its Empresasm row, its switches,
// the state of the object, its database connection (the component's CnnBDEmp),
// and the creation of the company database and its tables.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <optional>

#include "umbrava/Enumeraciones.h"

namespace utilvex::bd {
class Recordset;
}

namespace umbrava {

class ClsPeriodo;
class ClsVigilante;

class ClsEmpresa {
public:
    // A new object: INICIALIZADA, texts empty, numbers 0, switches off. It can read
    // the register only when CnnBDGlobal is open at this moment.
    ClsEmpresa();
    ~ClsEmpresa();
    ClsEmpresa(const ClsEmpresa&) = default;
    ClsEmpresa& operator=(const ClsEmpresa&) = default;

    // The short name without "." and " ": a proposed database name.
    QString FormaNomBD() const;

    EnumEdoObjetos FEstado() const { return fEstado_; }
    std::int16_t Clave() const { return clave_; }

    // Properties store and return what they are given: no trimming, no checks.
    QString Nombre() const { return nombre_; }
    void setNombre(const QString& v) { nombre_ = v; }
    QString NombreCorto() const { return nombreCorto_; }
    void setNombreCorto(const QString& v) { nombreCorto_ = v; }
    QString Direccion() const { return direccion_; }
    void setDireccion(const QString& v) { direccion_ = v; }
    QString Ciudad() const { return ciudad_; }
    void setCiudad(const QString& v) { ciudad_ = v; }
    QString Poblacion() const { return poblacion_; }
    void setPoblacion(const QString& v) { poblacion_ = v; }
    QString Estado() const { return estado_; }
    void setEstado(const QString& v) { estado_ = v; }
    QString RFC() const { return rfc_; }
    void setRFC(const QString& v) { rfc_ = v; }
    QString RegPat() const { return regPat_; }
    void setRegPat(const QString& v) { regPat_ = v; }
    QString NumSegSoc() const { return numSegSoc_; }
    void setNumSegSoc(const QString& v) { numSegSoc_ = v; }
    std::int32_t CodigoPostal() const { return codigoPostal_; }
    void setCodigoPostal(std::int32_t v) { codigoPostal_ = v; }
    QString Telefonos() const { return telefonos_; }
    void setTelefonos(const QString& v) { telefonos_ = v; }
    QString Email() const { return email_; }
    void setEmail(const QString& v) { email_ = v; }
    // Text is stored: the variant's text form.
    QVariant Directorio() const { return QVariant(directorio_); }
    void setDirectorio(const QVariant& v) { directorio_ = v.toString(); }
    QVariant Mascara() const { return QVariant(mascara_); }
    void setMascara(const QVariant& v) { mascara_ = v.toString(); }

    bool AltaAutoCETS() const { return altaAutoCETS_; }
    void setAltaAutoCETS(bool v) { altaAutoCETS_ = v; }
    bool AltaAutoCECP() const { return altaAutoCECP_; }
    void setAltaAutoCECP(bool v) { altaAutoCECP_ = v; }
    bool PerAjuste() const { return perAjuste_; }
    void setPerAjuste(bool v) { perAjuste_ = v; }
    bool Departamentos() const { return departamentos_; }
    void setDepartamentos(bool v) { departamentos_ = v; }
    bool MonedaExtranjera() const { return monedaExtranjera_; }
    void setMonedaExtranjera(bool v) { monedaExtranjera_ = v; }
    bool Secuencial() const { return secuencial_; }
    void setSecuencial(bool v) { secuencial_ = v; }
    bool FolioUnico() const { return folioUnico_; }
    void setFolioUnico(bool v) { folioUnico_ = v; }
    bool Decimales() const { return decimales_; }
    void setDecimales(bool v) { decimales_ = v; }
    bool ContabilizarEnLinea() const { return contabilizarEnLinea_; }
    void setContabilizarEnLinea(bool v) { contabilizarEnLinea_ = v; }
    // Kept by the object only; nothing reads it.
    bool ProponerTC() const { return proponerTC_; }
    void setProponerTC(bool v) { proponerTC_ = v; }
    std::int16_t Niveles() const { return niveles_; }
    void setNiveles(std::int16_t v) { niveles_ = v; }
    bool DesoElimOpc() const { return desoElimOpc_; }
    void setDesoElimOpc(bool v) { desoElimOpc_ = v; }
    QString Servidor() const { return servidor_; }
    void setServidor(const QString& v) { servidor_ = v; }
    QString NomBaseDatos() const { return nomBaseDatos_; }
    void setNomBaseDatos(const QString& v) { nomBaseDatos_ = v; }
    // Second name of NombreCorto.
    QString NomCorto() const { return nombreCorto_; }
    void setNomCorto(const QString& v) { nombreCorto_ = v; }
    // The recordset of the row read by Crea in Real mode (kept open, fully fetched,
    // for the life of the object); nullptr (Nothing) until then, in VIRTUAL mode and
    // when the object cannot read the register.
    std::shared_ptr<utilvex::bd::Recordset> RsEmpresas() const { return rsEmpresas_; }
    void setRsEmpresas(std::shared_ptr<utilvex::bd::Recordset> rs) { rsEmpresas_ = std::move(rs); }
    bool SugSigNumCta() const { return sugSigNumCta_; }
    void setSugSigNumCta(bool v) { sugSigNumCta_ = v; }
    bool UtilCatRanCta() const { return utilCatRanCta_; }
    void setUtilCatRanCta(bool v) { utilCatRanCta_ = v; }

    // Real: reads the row of company ClaveEmp over CnnBDGlobal (CREADA, or NOCREADA
    // when there is none); VIRTUAL: the placeholder values (CREADA). A server error
    // during the read reaches the caller (the state stays INICIALIZADA).
    void Crea(std::int16_t ClaveEmp, EnumModalCreaObjetos Modalidad = Real);
    // Opens NomBaseDatos on the settings' server NomSrv as the component's CnnBDEmp
    // (replacing the previous one): CONECTADA or NOCONECTADA.
    void ConectaBD();
    // Closes CnnBDEmp: NOCONECTADA.
    void DesconectaBD();

    // ---- The company database and its tables (all but CreaBaseDatos on CnnBDEmp)
    // Drops Cuentas, EncPol and DetPol where they exist. Errors reach the caller.
    void DestruyeTablasPivote();
    // Creates Cuentas, EncPol and DetPol in one transaction; false (rolled back, no
    // message) on failure.
    bool CreaTablasPivote();
    // Every per-company table, the journal types of the period's year, the four
    // tables of the period and its Per row, in one transaction. On failure everything
    // is rolled back, "<number>: <description>" is shown (critical, "Error al intentar
    // crear las tablas") and the result is false.
    bool CreaTodTab(ClsPeriodo& Periodo);
    // True when Per has the period's key; then its dates are set from the row.
    // Errors reach the caller.
    bool ExistePeriodo(ClsPeriodo& Periodo);
    // Number of rows of Per. Errors reach the caller.
    std::int16_t NumPerCre();
    // The same for a company that need not be the connected one: Per is read in the
    // company's own database (NomBaseDatos), opened read-only on a connection of its
    // own. 0 when `vigilante` finds no database of that name (or the name is empty);
    // nullopt when it cannot tell. Errors of opening or reading reach the caller.
    std::optional<std::int16_t> NumPerCreEnSuBase(ClsVigilante& vigilante) const;
    // One table (id 7: Cpz and Dpz) of IdsTablas in its own transaction; any other
    // id creates nothing and gives true; false (rolled back, no message) on failure.
    bool CreaTablas(std::int16_t QueTabla, const QString& PerTabla = QString());
    // Names of the foreign currencies (number > 1) in number order, padded as stored;
    // false and MonExt unchanged when there is none. Errors reach the caller.
    bool Monedas(QStringList& MonExt);
    // Recordset of the names of the company database's user tables. Errors reach the caller.
    std::unique_ptr<utilvex::bd::Recordset> TabdeUsu();
    // True when the company database has a user table of that name. Errors reach the caller.
    bool ExisteTabla(const QString& NomTabla);
    // Creates the company database with its users table (the administrator row
    // holding the installation's administrator key hash) and its empty periods table,
    // as one staged creation on a connection of its own: the database appears whole
    // or not at all, and CnnBDGlobal is left untouched. Then ConectaBD. True when
    // the object is CONECTADA afterwards. Only for an object made in Real mode whose
    // row was read (CREADA); a failure shows its description and gives false.
    bool CreaBaseDatos();

private:
    void LeeRegistro();
    void ValoresVirtuales();

    EnumEdoObjetos fEstado_ = INICIALIZADA;
    EnumErrorVigil edoError_ = NOERROR;
    EnumModalCreaObjetos modalidad_ = Real;
    std::int16_t clave_ = 0;
    QString nombre_, nombreCorto_, direccion_, ciudad_, poblacion_, estado_, rfc_, regPat_, numSegSoc_;
    std::int32_t codigoPostal_ = 0;
    QString telefonos_, email_, servidor_, nomBaseDatos_, directorio_, mascara_;
    std::int16_t niveles_ = 0;
    bool desoElimOpc_ = false, decimales_ = false, secuencial_ = false, folioUnico_ = false;
    bool contabilizarEnLinea_ = false, altaAutoCETS_ = false, perAjuste_ = false, altaAutoCECP_ = false;
    bool departamentos_ = false, monedaExtranjera_ = false, sugSigNumCta_ = false, utilCatRanCta_ = false;
    bool proponerTC_ = false;
    std::shared_ptr<utilvex::bd::Recordset> rsEmpresas_;
};

// A postal code as shown and printed: Mexican codes have five digits and many
// start with 0, so a stored 3100 is "03100"; 0 (none typed) is "".
QString TextoCodigoPostal(std::int32_t codigo);

}  // namespace umbrava

/*
 * Keeps the journal-entry list of one company and period: it opens the header, line, type and
 * open-period sets, filters and searches the list, proposes numbers and rebuilds the current entry
 * as a clsPoliza. Inicializa must run first, since it supplies the company, the period and the
 * connection that the openings build on. The open methods all go through AbreConjunto, which
 * refuses a set that is still open, so a set is closed before it is opened again. The grid reads
 * the header set directly, so the code that refilters or requeries that set also tells the grid.
 * Changing period swaps the three period-bound sets and goes back to the former period if they do
 * not all open.
 */
#include "asentix/clsCnsCabPol.h"

#include "ApoyoConsultas.h"
#include "asentix/NumerosError.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/Esquema.h"
#include "utilvex/Rejilla.h"
#include "utilvex/bd/Colacion.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/clsBiblioFunc.h"

namespace asentix {

using utilvex::bd::Recordset;
namespace err = asentix::errores;

namespace {

const QString kTextoEmpresa = QStringLiteral("El objeto empresa actual utilizado por la consulta es invalido");
const QString kTextoPeriodo = QStringLiteral("El objeto periodo actual utilizado por la consulta es invalido");
const QString kTextoRejilla = QStringLiteral("El usuario no enlazo su grid al recordset de la consulta");
const QString kTextoSinCabezas = QStringLiteral("La consulta de pólizas no está abierta");

// The counter column of a period in the types set.
QString ColumnaContador(const umbrava::ClsPeriodo& per) {
    // An adjustment period has a counter column of its own, 13, because its start date would
    // otherwise pick a calendar month's column. An ordinary period starting on 1 March uses column
    // 3.
    return umbrava::esquema::ColumnaUltNumPol(per.EsPerAjt() ? 13 : per.FechaInicial().month());
}

// The columns of an entry's key in a header or line set, found once per walk.
struct ColumnasClave {
    // The positions hold for the set they were read from; the header and line sets lay out their
    // columns differently, so each needs its own instance.
    int tipo, numero, fecha;
    explicit ColumnasClave(const Recordset& rs)
        : tipo(rs.IndiceCampo(QStringLiteral("TipoPol"))),
          numero(rs.IndiceCampo(QStringLiteral("NumPol"))),
          fecha(rs.IndiceCampo(QStringLiteral("FechaPol"))) {}
};

// The key of a header row: type, number and date.
struct ClavePoliza {
    QString tipo;
    qlonglong numero = 0;
    QDateTime fecha;

    static ClavePoliza DeFila(const Recordset& rs, const ColumnasClave& c, int posicion) {
        return {rs.ValorEnPosicion(posicion, c.tipo).toString(), rs.ValorEnPosicion(posicion, c.numero).toLongLong(),
                rs.ValorEnPosicion(posicion, c.fecha).toDateTime()};
    }
    // The number is compared first, so most rows are ruled out before a date or text is converted.
    // The type goes through TextosIguales rather than ==, the same comparison SigNumPol uses for
    // types.
    bool Es(const Recordset& rs, const ColumnasClave& c, int posicion) const {
        return rs.ValorEnPosicion(posicion, c.numero).toLongLong() == numero &&
               rs.ValorEnPosicion(posicion, c.fecha).toDateTime() == fecha &&
               utilvex::bd::TextosIguales(rs.ValorEnPosicion(posicion, c.tipo).toString(), tipo);
    }
};

}  // namespace

// The filter helper gets a callable instead of a reference, so Ev() is evaluated when the helper
// asks for it and not while this object is still being built.
clsCnsCabPol::clsCnsCabPol(clsCnsCabPolEventos* eventos)
    : umbrava::ConsultaLista<clsCnsCabPolEventos>(eventos), filtros_([this]() -> EventosFiltrado& { return Ev(); }) {}

clsCnsCabPol::~clsCnsCabPol() = default;

// Both company and period are required even for tables named without a period, such as currencies
// and departments.
QString clsCnsCabPol::Tabla(std::int32_t id, const umbrava::ClsPeriodo* per) const {
    // Used before Inicializa took a company and a period: the caller's fault, told as one.
    if (!empresa_ || !periodo_) throw utilvex::ErrorLdv(utilvex::errores::kRecordsetCerrado, kTextoSinCabezas);
    return NombreTabla(*empresa_, id, per);
}

// ---- Opening the sets

bool clsCnsCabPol::AbreConjunto(std::unique_ptr<Recordset>& rs, const QString& sql, const QVariantList& parametros) {
    // A set already open is left as it is and answered with false, so callers cannot tell this
    // from a failed opening and must close it beforehand.
    if (rs && rs->EstaAbierto()) return false;
    std::unique_ptr<Recordset> nuevo = utilvex::AbreRecordsetConsulta(eventos_, *cnn_, sql, parametros);
    // On failure the old set object stays in place, closed, and a grid bound to it still points at
    // a live object.
    if (!nuevo) return false;
    // The grid moves to the new set before the old one goes.
    std::unique_ptr<Recordset> anterior = std::exchange(rs, std::move(nuevo));
    if (grid_ && anterior && grid_->FuenteDatos() == anterior.get()) grid_->setFuenteDatos(rs.get());
    return true;
}

bool clsCnsCabPol::AbreCabezas() {
    return AbreConjunto(
        rsCabPol_, QStringLiteral("SELECT TipoPol, NumPol, FechaPol, Concepto, BandAudi, NomUsuCap, FechaCapt FROM ") +
                       Tabla(utilvex::CPZ_DAT, periodo_) + QStringLiteral(" ORDER BY TipoPol, NumPol, FechaPol"));
}

// The inner joins drop a line whose account, currency or department has no row; that includes
// department 0, which needs a row of its own. DescDepto is an alias because the account's
// description already comes out as Descripcion, and ObtPolAct looks up both by name. The rowid
// order keeps an entry's lines in the order they were inserted.
bool clsCnsCabPol::AbreLineas() {
    // Every column of the line table, then the account's, currency's and department's: the screen takes it whole.
    const QString sql = QStringLiteral(
                            "SELECT L.*, C.Tipo, C.Naturaleza, C.Descripcion, M.Nombre, D.Descripcion AS DescDepto"
                            " FROM %1 L INNER JOIN %2 C ON L.NumCtaAfec = C.NumCta"
                            " INNER JOIN %3 M ON C.Moneda = M.NumMoneda INNER JOIN %4 D ON L.Depto = D.NumDepto"
                            " ORDER BY L.rowid")
                            .arg(Tabla(utilvex::DPZ_DAT, periodo_), Tabla(utilvex::CTA_DAT, periodo_),
                                 Tabla(utilvex::MON_DAT), Tabla(utilvex::DEP_DAT));
    return AbreConjunto(rsDetPol_, sql);
}

bool clsCnsCabPol::AbreTipos() {
    QString columnas = QStringLiteral("TipoPol, Descripcion");
    // Twelve months plus the adjustment period: the set carries every counter, and ColumnaContador
    // picks the one for the current period.
    for (int mes = 1; mes <= 13; ++mes) columnas += QStringLiteral(", ") + umbrava::esquema::ColumnaUltNumPol(mes);
    return AbreConjunto(
        rsTipPol_,
        QStringLiteral("SELECT %1 FROM %2 ORDER BY TipoPol").arg(columnas, Tabla(utilvex::TPZ_DAT, periodo_)));
}

bool clsCnsCabPol::AbrePeriodos() {
    std::int32_t primero = 0, ultimo = 0;
    // EjedelPer fills both bounds by reference, and BETWEEN includes them both.
    periodo_->EjedelPer(primero, ultimo);
    return AbreConjunto(rsPeriodos_,
                        QStringLiteral("SELECT IDPer, Abierto, FecIni, FecFin, SigPerCre, TabCtaMod FROM ") +
                            Tabla(utilvex::PER_DAT) +
                            QStringLiteral(" WHERE IDPer BETWEEN ? AND ? AND Abierto = 1 ORDER BY IDPer"),
                        {primero, ultimo});
}

bool clsCnsCabPol::AbreTablas() {
    // Each is attempted whatever the ones before answered.
    bool abiertas = AbreCabezas();
    // The call stands to the left of && so that it runs even when an earlier opening failed; the
    // other way round it would be skipped.
    abiertas = AbreLineas() && abiertas;
    abiertas = AbreTipos() && abiertas;
    abiertas = AbrePeriodos() && abiertas;
    // All four or none: one failure closes the sets that did open. A set left open from before
    // counts as a failure too, so calling this with any of them open ends with all four closed.
    if (!abiertas)
        for (auto* rs : {&rsCabPol_, &rsDetPol_, &rsTipPol_, &rsPeriodos_})
            if (*rs && (*rs)->EstaAbierto()) (*rs)->Cerrar();
    return abiertas;
}

// Closes the sets but keeps the objects, so AbreConjunto can still recognise the grid's source and
// move the grid to the replacement. The periods set is not touched.
void clsCnsCabPol::CierraTablasPeriodo() {
    for (auto* rs : {&rsCabPol_, &rsDetPol_, &rsTipPol_})
        if (*rs && (*rs)->EstaAbierto()) (*rs)->Cerrar();
}

// Unlike AbreTablas, a failure here leaves open whatever did open; CambPerActCon closes it before
// going back.
bool clsCnsCabPol::AbreTablasPeriodo() {
    bool abiertas = AbreCabezas();
    abiertas = AbreLineas() && abiertas;
    abiertas = AbreTipos() && abiertas;
    return abiertas;
}

// A grid showing some other source, or none, is left alone.
void clsCnsCabPol::AvisaRejilla() {
    if (grid_ && rsCabPol_ && grid_->FuenteDatos() == rsCabPol_.get()) grid_->ReBind();
}

// ---- Look-ups

bool clsCnsCabPol::AbreTablaUnica(std::unique_ptr<Recordset>& rs, const QString& sql, const QVariantList& parametros) {
    // False means either that the set could not be opened (or was open already) or that no row
    // matched. In the last case the set stays open, so the matching close method is needed before
    // the next look-up whatever the answer was.
    if (!AbreConjunto(rs, sql, parametros)) return false;
    return !rs->EOF_();
}

bool clsCnsCabPol::AbreTablaCuentas(const QString& QueCta) {
    return AbreTablaUnica(
        rsCuentas_,
        QStringLiteral("SELECT NumCta, Tipo, Naturaleza, Descripcion, Estatus, Afectable, Deptal, Moneda FROM ") +
            Tabla(utilvex::CTA_DAT, periodo_) + QStringLiteral(" WHERE NumCta = ?"),
        {QueCta});
}

bool clsCnsCabPol::AbreTablaCtasDeptales(const QString& QueCta, std::int16_t QueDepto) {
    QString sql = QStringLiteral("SELECT NumCta, Depto, Afectable FROM ") + Tabla(utilvex::DPT_DAT, periodo_) +
                  QStringLiteral(" WHERE NumCta = ?");
    QVariantList parametros{QueCta};
    // A department of 0 or less asks for all the account's department rows. The extra parameter is
    // appended in step with its placeholder, as they are matched by position.
    if (QueDepto > 0) {
        sql += QStringLiteral(" AND Depto = ?");
        parametros << QueDepto;
    }
    return AbreTablaUnica(rsCtasDeptales_, sql + QStringLiteral(" ORDER BY Depto"), parametros);
}

bool clsCnsCabPol::AbreTablaDeptos(std::int16_t QueDepto) {
    return AbreTablaUnica(rsDepartamentos_,
                          QStringLiteral("SELECT NumDepto, Descripcion FROM ") + Tabla(utilvex::DEP_DAT) +
                              QStringLiteral(" WHERE NumDepto = ?"),
                          {QueDepto});
}

bool clsCnsCabPol::AbreTablaMonedas(std::int16_t QueMon) {
    return AbreTablaUnica(rsMonedas_,
                          QStringLiteral("SELECT NumMoneda, Nombre, FechaAlta, TipoCambio FROM ") +
                              Tabla(utilvex::MON_DAT) + QStringLiteral(" WHERE NumMoneda = ?"),
                          {QueMon});
}

namespace {
void Cierra(std::unique_ptr<Recordset>& rs) {
    if (rs && rs->EstaAbierto()) rs->Cerrar();
}
}  // namespace

void clsCnsCabPol::CierraTablaCuentas() { Cierra(rsCuentas_); }
void clsCnsCabPol::CierraTablaCtasDeptales() { Cierra(rsCtasDeptales_); }
void clsCnsCabPol::CierraTablaDeptos() { Cierra(rsDepartamentos_); }
void clsCnsCabPol::CierraTablaMonedas() { Cierra(rsMonedas_); }

// ---- Inicializa

bool clsCnsCabPol::Inicializa(umbrava::ClsEmpresa* Empresa, umbrava::ClsPeriodo* Periodo) {
    // These steps are only described here; the lambdas run when Inicia calls them. The connection
    // comes before the tables because AbreConjunto uses it, and the controls step dereferences the
    // header set, so it depends on the openings.
    umbrava::PasosInicializa p;
    p.inicio = umbrava::InicioConsulta::TrasVerificar;
    p.sinEmpresa = {err::kPolEmpresa, kTextoEmpresa};
    p.sinPeriodo = umbrava::Verificacion{err::kPolPeriodo, kTextoPeriodo};
    p.aperturas = umbrava::Aperturas::TodasSeIntentan;
    p.abre = {[this] { return ConectaEmpresa(); }, [this] { return AbreTablas(); }};
    p.controles = [this] {
        Ev().InitCtls(*rsCabPol_);
        filtros_.DeclaraCampos(rsCabPol_.get());
    };
    p.filtros = [this] { filtros_.Prepara(empresa_->Clave(), QStringLiteral("clsCnsCabPol"), this); };
    // The grid is looked at when this is called, so one assigned during an earlier step counts.
    p.faltaRejilla = [this] { return grid_ == nullptr; };
    p.sinRejilla = {err::kPolRejilla, kTextoRejilla};
    return Inicia(p, Empresa, Periodo);
}

// ---- Display, requery, filters, search

void clsCnsCabPol::Despliega() { umbrava::DespliegaLista(grid_, rsCabPol_.get()); }

void clsCnsCabPol::Refresca() {
    // The grid is told once, after all three sets have been read again. A missing set throws at
    // its turn, when those before it are already requeried.
    for (Recordset* rs : {rsDetPol_.get(), rsCabPol_.get(), rsTipPol_.get()}) {
        if (!rs) throw utilvex::ErrorLdv(utilvex::errores::kRecordsetCerrado, kTextoSinCabezas);
        rs->Requery();
    }
    AvisaRejilla();
}

QVariant clsCnsCabPol::Filtrar() {
    const QString& criterio = filtros_.ArmaCriterio();
    if (!rsCabPol_) throw utilvex::ErrorLdv(utilvex::errores::kRecordsetCerrado, kTextoSinCabezas);
    rsCabPol_->setFilter(criterio);
    AvisaRejilla();
    return {};
}

QVariant clsCnsCabPol::Restaurar() {
    if (!rsCabPol_) throw utilvex::ErrorLdv(utilvex::errores::kRecordsetCerrado, kTextoSinCabezas);
    rsCabPol_->setFilter(QString());
    Refresca();
    return {};
}

// The direction is ignored: the search takes the first match in list order. It borrows the header
// set's filter, so a filter applied earlier by Filtrar is gone afterwards, whether or not anything
// was found.
bool clsCnsCabPol::Buscar(utilvex::bd::DireccionBusqueda /*Sentido*/) {
    if (!rsCabPol_) throw utilvex::ErrorLdv(utilvex::errores::kRecordsetCerrado, kTextoSinCabezas);
    QString criterio;
    Ev().ArmaCriEvalBusc(*rsCabPol_, criterio);
    rsCabPol_->setFilter(criterio);
    if (rsCabPol_->RecordCount() < 1) {
        Restaurar();
        return false;
    }
    // The first entry passing the criterion, found again by its key after the new query.
    const ClavePoliza buscada =
        ClavePoliza::DeFila(*rsCabPol_, ColumnasClave(*rsCabPol_), rsCabPol_->AbsolutePosition());
    // Positions under the filter do not carry over to the full list: the first of two matches may
    // be row 40 once the filter is lifted. That is why the key was saved before this call.
    Restaurar();
    const ColumnasClave columnas(*rsCabPol_);
    for (int pos = 1; pos <= rsCabPol_->RecordCount(); ++pos) {
        if (buscada.Es(*rsCabPol_, columnas, pos)) {
            rsCabPol_->setAbsolutePosition(pos);
            return true;
        }
    }
    // Reached when the requery no longer brings the entry, for instance because it was deleted in
    // the meantime.
    rsCabPol_->MoveFirst();
    return false;
}

// ---- Change of period

bool clsCnsCabPol::CambPerActCon(umbrava::ClsPeriodo& NvoPerCon) {
    if (!empresa_->ExistePeriodo(NvoPerCon)) return false;
    umbrava::ClsPeriodo* const anterior = periodo_;
    // The query works on its own copy, so the caller's period need not outlive the call. The copy
    // replaces periodoPropio_ only on success, because that assignment destroys the period held
    // there, which may be the one `anterior` points to.
    auto nuevo = std::make_unique<umbrava::ClsPeriodo>(NvoPerCon);
    periodo_ = nuevo.get();
    CierraTablasPeriodo();
    if (AbreTablasPeriodo()) {
        periodoPropio_ = std::move(nuevo);
        Despliega();
        return true;
    }
    // The kept period comes back with its own rows, so that nothing done from the
    // list afterwards lands in the other period's tables.
    periodo_ = anterior;
    // Closes whatever opened for the rejected period; otherwise AbreConjunto would refuse to
    // reopen it for the restored one.
    CierraTablasPeriodo();
    AbreTablasPeriodo();
    AvisaRejilla();
    return false;
}

// ---- Number proposal and current entry

std::int32_t clsCnsCabPol::SigNumPol(const QString& QueTipo) {
    // Returns -1 when there are no types or the type is unknown, 0 when the company does not
    // number sequentially, and otherwise the counter plus one. It is only a proposal from the rows
    // last read: ContabyGrabaPolM1 reads the counter again inside its transaction and may store a
    // different number.
    if (!rsTipPol_) throw utilvex::ErrorLdv(utilvex::errores::kRecordsetCerrado, kTextoSinCabezas);
    Recordset& rs = *rsTipPol_;
    if (rs.RecordCount() < 1) return -1;
    const int columna = rs.IndiceCampo(ColumnaContador(*periodo_));
    const int tipo = rs.IndiceCampo(QStringLiteral("TipoPol"));
    if (!empresa_->Secuencial()) return 0;
    // With a single numbering the largest counter over all types decides: counters 12, 40 and 7
    // propose 41, whereas separate numbering proposes 13 for the first type.
    if (empresa_->FolioUnico()) {
        qlonglong mayor = -1;
        for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext())
            mayor = std::max(mayor, rs.Campos(columna).Valor().toLongLong());
        rs.MoveFirst();
        return static_cast<std::int32_t>(mayor + 1);
    }
    for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext())
        if (utilvex::bd::TextosIguales(rs.Campos(tipo).Valor().toString(), QueTipo))
            return static_cast<std::int32_t>(rs.Campos(columna).Valor().toLongLong() + 1);
    return -1;
}

std::unique_ptr<clsPoliza> clsCnsCabPol::ObtPolAct() {
    if (!rsCabPol_ || !rsDetPol_) throw utilvex::ErrorLdv(utilvex::errores::kRecordsetCerrado, kTextoSinCabezas);
    Recordset& cab = *rsCabPol_;
    // An empty list gives a null pointer, which callers must check for.
    if (cab.RecordCount() < 1) return nullptr;
    auto pol = std::make_unique<clsPoliza>();
    utilvex::DigitosNivel digitos{};
    auto& bf = utilvex::BiblioFunc();
    bf.DigitosxNivel(digitos, empresa_->Mascara().toString());

    const int marca = cab.Bookmark();
    clsCabPol& c = pol->Cabeza();
    c.setTipo(cab.Valor(QStringLiteral("TipoPol")).toString());
    c.setNumero(static_cast<std::int32_t>(cab.Valor(QStringLiteral("NumPol")).toLongLong()));
    c.setFecha(cab.Valor(QStringLiteral("FechaPol")).toDateTime());
    c.setConcepto(cab.Valor(QStringLiteral("Concepto")).toString());
    c.setAuditada(cab.Valor(QStringLiteral("BandAudi")).toBool());
    c.setNomUsuCap(cab.Valor(QStringLiteral("NomUsuCap")).toString());
    c.setFecCap(cab.Valor(QStringLiteral("FechaCapt")).toDateTime());
    cab.setBookmark(marca);

    // The entry's lines, picked by comparing its key as values.
    Recordset& det = *rsDetPol_;
    // The filter is dropped because the walk below counts and reads rows by position, and a
    // filtered line would be missing from the entry.
    det.setFilter(QString());
    const ClavePoliza clave{c.Tipo(), c.Numero(), c.Fecha()};
    const ColumnasClave columnasClave(det);
    const auto columna = [&det](const char* nombre) { return det.IndiceCampo(QLatin1String(nombre)); };
    // Looked up once, because the loop goes through the lines of the whole period to find those of
    // one entry.
    const int cuenta = columna("NumCtaAfec"), descripcion = columna("Descripcion"), tipo = columna("Tipo"),
              naturaleza = columna("Naturaleza"), moneda = columna("Nombre"), descDepto = columna("DescDepto"),
              cargo = columna("CargoMov"), abono = columna("AbonoMov"), cargoComp = columna("CargoMovComp"),
              abonoComp = columna("AbonoMovComp"), cargoEqui = columna("CargoEquiMN"),
              abonoEqui = columna("AbonoEquiMN"), depto = columna("Depto"), referencia = columna("Referencia"),
              concepto = columna("ConcepMov"), tipoCambio = columna("TipoCambio");
    for (int pos = 1; pos <= det.RecordCount(); ++pos) {
        if (!clave.Es(det, columnasClave, pos)) continue;
        auto v = [&](int col) { return det.ValorEnPosicion(pos, col); };
        // The stored key is turned into its dashed form, which is what a clsPartida carries;
        // posting converts it back to the stored form.
        QString conFormato, sinFormato;
        bf.FormatNumCta(conFormato, sinFormato, digitos, v(cuenta).toString(), utilvex::OrgTabla);
        // Reference goes before concept here, the reverse of the posting INSERT; both are strings,
        // so a swap would compile unnoticed. An entry without matching lines comes back with its
        // header alone.
        pol->Partidas().Add(conFormato, v(descripcion).toString(), v(tipo).toString(), v(naturaleza).toString(),
                            v(moneda).toString(), v(descDepto).toString(), v(cargo).toDouble(), v(abono).toDouble(),
                            v(cargoComp).toDouble(), v(abonoComp).toDouble(), v(cargoEqui).toDouble(),
                            v(abonoEqui).toDouble(), static_cast<std::int16_t>(v(depto).toInt()),
                            v(referencia).toString(), v(concepto).toString(), v(tipoCambio).toDouble());
    }
    return pol;
}

}  // namespace asentix

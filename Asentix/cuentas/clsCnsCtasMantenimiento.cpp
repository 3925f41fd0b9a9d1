// The hierarchy questions and the account writes of the account query.
//
// The hierarchy lives in the key: the digits of levels 1 to n of an account are
// the first TotDig(n) characters of its key, a child's key begins with its
// parent's digits, and the last character is the level. The questions walk the
// visible accounts, which are in key order.
#include <QStringList>
#include <optional>

#include "ApoyoConsultas.h"
#include "asentix/NumerosError.h"
#include "asentix/clsCnsCtas.h"
#include "umbrava/ClsEmpresa.h"
#include "umbrava/ClsPeriodo.h"
#include "umbrava/Esquema.h"
#include "utilvex/Escritura.h"
#include "utilvex/EventosConsulta.h"
#include "utilvex/bd/Colacion.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/TransaccionEnCurso.h"
#include "utilvex/bd/Valores.h"
#include "utilvex/clsBiblioFunc.h"

namespace asentix {

using utilvex::bd::Recordset;

namespace {

constexpr int kDigitosSinNivel = utilvex::TotDigNumCta - 1;

const QString kTextoCerradoAlta = QStringLiteral("La cuenta no fue registrada, el período ");
const QString kTextoCerradoCambio = QStringLiteral("La cuenta no fue modificada, el período ");
const QString kTextoCerradoBaja = QStringLiteral("La cuenta no fue eliminada, el período ");
const QString kTextoSaldo = QStringLiteral("El saldo de la cuenta es diferente de cero, no puede ser eliminada");
const QString kTextoHijasFisica = QStringLiteral("La cuenta tiene hijas, no puede ser eliminada");
const QString kTextoHijasLogica = QStringLiteral("La cuenta tiene cuentas hijas, no puede ser eliminada");
const QString kTextoDeptos = QStringLiteral("La cuenta tiene departamentos asignados, no puede ser eliminada");
const QString kTextoMovimientos = QStringLiteral("La cuenta tiene movimientos en el mes, no puede ser eliminada");
const QString kTextoHijasDetalle = QStringLiteral("La cuenta tiene hijas no puede ser de detalle");
const QString kTextoNoExiste = QStringLiteral("La cuenta ya no existe en el período, no puede ser eliminada");
const QString kTextoNoExisteCambio = QStringLiteral("La cuenta ya no existe en el período, no puede ser modificada");
const QString kTextoClaveInvalida = QStringLiteral("La cuenta es inválida");
QString TextoDeptoConSaldo(int depto) {
    return QStringLiteral("La cuenta tiene saldo o movimientos en el departamento %1, no puede quitarse").arg(depto);
}

utilvex::DigitosNivel Digitos(const umbrava::ClsEmpresa& empresa) {
    utilvex::DigitosNivel d{};
    utilvex::BiblioFunc().DigitosxNivel(d, empresa.Mascara().toString());
    return d;
}

// Digits used by levels 1 to nivel together: with widths 3, 2 and 2, level 2 gives 5.
std::int16_t TotDig(utilvex::DigitosNivel& d, int nivel) {
    return utilvex::BiblioFunc().TotDig(d, static_cast<std::int16_t>(nivel));
}

// The level digit of a key; anything else throws.
int NivelDe(const QString& numCta) {
    clsCuenta c;
    c.setNumero(numCta);
    return c.Nivel();
}

// The width of a level (1 to 9) of the mask; 0 past the ninth.
int Ancho(const utilvex::DigitosNivel& d, int nivel) {
    if (nivel < 1) throw utilvex::ErrorLdv(errores::kNivelInvalido, QStringLiteral("El nivel %1 no existe").arg(nivel));
    // Width 0 past the ninth level makes SiguienteDelGrupo take the segment as full, because the
    // single digit of the number 1 is already longer than it.
    return nivel > utilvex::MaxNiv ? 0 : d[nivel - 1];
}

// prefix + zeros up to 20 characters + the level digit.
QString ArmaClave(const QString& prefijo, int nivel) {
    // Prefix 10108 with level 2 becomes 10108, fifteen zeros and a final 2. A prefix that is too
    // long is cut first, so the count of zeros can't go below 0.
    QString clave = prefijo.left(kDigitosSinNivel);
    clave += QString(kDigitosSinNivel - clave.size(), u'0');
    return clave + QString::number(nivel);
}

QString ClaveFila(const Recordset& rs) {
    return utilvex::bd::SinBlancosFinales(rs.Valor(QStringLiteral("NumCta")).toString());
}

// The cursor of a set, kept and put back (BOF and EOF included).
class PosicionGuardada {
public:
    // A bookmark is taken only on a real row; before the first or after the last one just the side
    // is remembered. Restaura has to be called by hand, as no destructor does it.
    explicit PosicionGuardada(Recordset& rs) : rs_(rs) {
        if (rs.BOF())
            estado_ = Inicio;
        else if (rs.EOF_())
            estado_ = Fin;
        else
            marca_ = rs.Bookmark();
    }
    void Restaura() {
        if (estado_ == EnFila) {
            rs_.setBookmark(marca_);
        } else if (rs_.RecordCount() > 0) {
            // Stepping back from the first row, or on from the last, is what brings BOF or EOF
            // back. An empty set has no row to step from and is left as it is.
            if (estado_ == Inicio) {
                rs_.MoveFirst();
                rs_.MovePrevious();
            } else {
                rs_.MoveLast();
                rs_.MoveNext();
            }
        }
    }

private:
    enum Estado { EnFila, Inicio, Fin };
    Recordset& rs_;
    Estado estado_ = EnFila;
    int marca_ = 0;
};

// From the first row, the row of that key: true with the cursor on it.
bool BuscaClave(Recordset& rs, const QString& clave) {
    const QString buscada = utilvex::bd::SinBlancosFinales(clave);
    // Goes row by row from the top, so the cost grows with the list. When the key isn't found the
    // cursor ends past the last row, which callers have to allow for.
    for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext())
        if (ClaveFila(rs) == buscada) return true;
    return false;
}

bool VacioCtas(const Recordset* rs) { return SinFilas(rs); }

int Bit(bool b) { return b ? 1 : 0; }

// A key of level 1 or more that the mask gives back unchanged from its own shown form.
bool ClaveDeLaMascara(const umbrava::ClsEmpresa& empresa, const QString& numCta) {
    // Length and level digit are tested first. Then the key is turned into its shown form and read
    // back as typed text, and it passes only if the same characters return.
    if (numCta.size() != utilvex::TotDigNumCta || numCta.endsWith(u'0')) return false;
    auto digitos = Digitos(empresa);
    QString mostrada, clave, sinUso;
    utilvex::BiblioFunc().FormatNumCta(mostrada, sinUso, digitos, numCta, utilvex::OrgTabla);
    return utilvex::BiblioFunc().FormatNumCta(sinUso, clave, digitos, mostrada, utilvex::OrgCaptura) && clave == numCta;
}

// An amount as the money column holds it is exactly zero.
bool EsCeroMoneda(double importe) { return utilvex::bd::DobleAMoneda(importe) == 0; }

}  // namespace

// ---- Hierarchy

bool clsCnsCtas::TieneHijos(const QString& NumCta) {
    if (VacioCtas(ctas_.get())) return false;
    auto digitos = Digitos(*empresa_);
    const QString prefijo = NumCta.left(TotDig(digitos, NivelDe(NumCta)));
    PosicionGuardada posicion(*ctas_);
    bool hijos = false;
    if (BuscaClave(*ctas_, NumCta)) {
        // In key order a parent comes just before its descendants: 101 followed by zeros sorts
        // ahead of 101008. Looking at the one next row is therefore enough, and an account outside
        // the visible rows answers false.
        ctas_->MoveNext();
        hijos = !ctas_->EOF_() && ClaveFila(*ctas_).startsWith(prefijo);
    }
    posicion.Restaura();
    return hijos;
}

// Reads nature, type and currency from the parent's row. The three outputs are written only when
// the answer is true, which needs a parent key, its row among the visible accounts and a parent
// that doesn't take entries itself.
bool clsCnsCtas::Antecedentes(const QString& NumCta, QString& Naturaleza, QString& Tipo, std::int16_t& QueMoneda) {
    if (VacioCtas(ctas_.get())) return false;
    auto digitos = Digitos(*empresa_);
    QString cuenta = NumCta;
    const QString papa = utilvex::BiblioFunc().NumCtaPapa(digitos, cuenta);
    PosicionGuardada posicion(*ctas_);
    bool acumulativa = false;
    if (!papa.isEmpty() && BuscaClave(*ctas_, papa) && !ctas_->Valor(QStringLiteral("Afectable")).toBool()) {
        acumulativa = true;
        Naturaleza = ctas_->Valor(QStringLiteral("Naturaleza")).toString();
        Tipo = ctas_->Valor(QStringLiteral("Tipo")).toString();
        QueMoneda = static_cast<std::int16_t>(ctas_->Valor(QStringLiteral("Moneda")).toInt());
    }
    posicion.Restaura();
    return acumulativa;
}

// Walks the group of keys that begin with `prefijo` from the account's row and
// gives the next number of the segment of `ancho` digits after the prefix: the
// prefix, that number and `nivelNuevo`; when the segment is full, the prefix and
// `nivelLleno`.
static QString SiguienteDelGrupo(Recordset& rs, const QString& NumCta, const QString& prefijo, int ancho,
                                 int nivelNuevo, int nivelLleno) {
    // The scan starts on the account's own row when it is visible.
    PosicionGuardada inicio(rs);
    // When the account isn't visible BuscaClave ends past the last row, so the cursor goes back to
    // where it was and the walk begins there.
    if (!BuscaClave(rs, NumCta)) inicio.Restaura();
    while (!rs.EOF_() && ClaveFila(rs).startsWith(prefijo)) rs.MoveNext();
    // The loop stops one row past the group, or past the end of the set, and one step back lands
    // on the group's highest key.
    rs.MovePrevious();
    // With prefix 101 and three digits, a last key starting 101007 gives 7 + 1, padded to 008, so
    // the new key starts 101008. When the group holds only the parent, its segment is 000 and the
    // first number is 001. After 999 the number 1000 has four digits and no longer fits, so the
    // key returned is that of the prefix itself.
    const QString siguiente = QString::number(ClaveFila(rs).mid(prefijo.size(), ancho).toLongLong() + 1);
    if (siguiente.size() > ancho) return ArmaClave(prefijo, nivelLleno);
    return ArmaClave(prefijo + QString(ancho - siguiente.size(), u'0') + siguiente, nivelNuevo);
}

QString clsCnsCtas::UltHija(const QString& NumCta, std::int16_t Nivel) {
    if (VacioCtas(ctas_.get())) return NumCta;
    auto digitos = Digitos(*empresa_);
    const QString prefijo = NumCta.left(TotDig(digitos, Nivel));
    // Nivel is the level of NumCta, so the segment numbered is the next one down. When it is full
    // the account's own key comes back, which is how a caller can tell that there is no free
    // child.
    return SiguienteDelGrupo(*ctas_, NumCta, prefijo, Ancho(digitos, Nivel + 1), Nivel + 1, Nivel);
}

QVariant clsCnsCtas::UltHermano(const QString& NumCta, std::int16_t Nivel) {
    if (VacioCtas(ctas_.get())) return NumCta;
    auto digitos = Digitos(*empresa_);
    const int ancho = Ancho(digitos, Nivel);
    const QString prefijo = NumCta.left(TotDig(digitos, Nivel - 1));
    // The prefix stops one level higher than in UltHija, so the siblings' descendants are walked
    // too, and only their digits at this level count. When no number is left the key one level up
    // comes back.
    return SiguienteDelGrupo(*ctas_, NumCta, prefijo, ancho, Nivel, Nivel - 1);
}

void clsCnsCtas::SigCtaProp(clsCuenta& CtaMar) {
    CtaMar.setDescripcion(QString());
    // Amounts and description are cleared; what isn't set in this method, such as type, nature and
    // currency, carries over from the marked account.
    for (auto fija :
         {&clsCuenta::setSaldoInicial, &clsCuenta::setCargos, &clsCuenta::setAbonos, &clsCuenta::setSaldoFinal,
          &clsCuenta::setSaldoInicialComplementario, &clsCuenta::setCargosComplementarios,
          &clsCuenta::setAbonosComplementarios, &clsCuenta::setSaldoFinalComplementario, &clsCuenta::setSaldoIniEquiMN,
          &clsCuenta::setCargosEquiMN, &clsCuenta::setAbonosEquiMN, &clsCuenta::setSaldoFinEquiMN,
          &clsCuenta::setPreAnual, &clsCuenta::setPreMensual, &clsCuenta::setPreAcumulado})
        (CtaMar.*fija)(0);
    // From an accumulating account it proposes the next child, as a detail account; from a detail
    // one, its next sibling. A detail account of level 1 gives an empty number, and the emptiness
    // test goes first because Nivel reads the key.
    if (!CtaMar.Detalle()) {
        CtaMar.setNumero(UltHija(CtaMar.Numero(), CtaMar.Nivel()));
        CtaMar.setDetalle(true);
    } else if (CtaMar.Numero().isEmpty() || CtaMar.Nivel() == 1) {
        CtaMar.setNumero(QString());
    } else {
        CtaMar.setNumero(UltHermano(CtaMar.Numero(), CtaMar.Nivel()).toString());
    }
}

// ---- Writes

bool clsCnsCtas::Escribe(bool enLinea, const QString& textoCerrado,
                         const std::function<void(const std::vector<umbrava::ClsPeriodo>&)>& trabajo) {
    using utilvex::bd::NivelAislamiento;
    // A write that can reach several periods runs serializable, and the level is set before the
    // transaction begins. vuelveALecturaConfirmada puts it back after success and after failure,
    // so later work on the same connection doesn't inherit it.
    const bool serializable = enLinea;
    if (serializable) cnn_->setNivelAislamiento(NivelAislamiento::Serializable);
    Ev().IniActulizacion();
    std::optional<utilvex::bd::TransaccionEnCurso> trans;
    auto vuelveALecturaConfirmada = [&] {
        if (serializable) cnn_->setNivelAislamiento(NivelAislamiento::LecturaConfirmada);
    };
    try {
        trans.emplace(*cnn_);
        // The periods table as it is now decides: another window or workstation may
        // have closed the month, or a month-end opened one, since the view was opened.
        const PeriodosAbiertos abiertos = LeePeriodosAbiertos(*cnn_, *empresa_, *periodo_);
        if (!abiertos.propioAbierto)
            throw utilvex::RechazoEscritura{
                errores::kCtasPeriodoCerrado,
                textoCerrado + periodo_->ObtenIniPerTxt(false) + QStringLiteral(" esta cerrado")};
        // In line, the work gets the open periods of the whole year, earlier ones and the query's
        // own included; otherwise it gets just the query's period.
        trabajo(enLinea ? abiertos.todos : std::vector<umbrava::ClsPeriodo>{*periodo_});
        trans->Confirma();
    } catch (...) {
        using Origen = utilvex::FalloEscritura::Origen;
        // A database failure raises FinActualizacion before the rollback and its Error
        // after; a refusal is told once nothing of the write is left, before FinActualizacion.
        const auto fallo = utilvex::FalloDeEscritura(trans, *cnn_, [this](const utilvex::FalloEscritura& f) {
            if (f.origen != Origen::Rechazo) Ev().FinActualizacion(false);
        });
        vuelveALecturaConfirmada();
        // What FalloDeEscritura doesn't recognise goes on to the caller, after the isolation level
        // is back.
        if (!fallo) throw;
        if (fallo->origen == Origen::Rechazo) {
            Ev().Error(fallo->Numero, fallo->Descripcion);
            Ev().FinActualizacion(false);
        } else if (fallo->origen == Origen::Conexion) {
            Ev().Error(fallo->Numero, fallo->Descripcion);
        }
        return false;
    }
    Ev().FinActualizacion(true);
    vuelveALecturaConfirmada();
    return true;
}

QString clsCnsCtas::TablaDe(std::int32_t id, const umbrava::ClsPeriodo* per) const {
    return NombreTabla(*empresa_, id, per);
}

// Asks the table, not the visible rows as TieneHijos does, so a filter can't hide a child. For a
// level 2 account with prefix 101008 it counts active keys that start so and whose level digit is
// above 2, which leaves the account itself out.
bool clsCnsCtas::TieneHijasEn(const umbrava::ClsPeriodo& per, const QString& NumCta) {
    auto digitos = Digitos(*empresa_);
    const int nivel = NivelDe(NumCta);
    const int largo = TotDig(digitos, nivel);
    const auto rs =
        cnn_->Consulta(QStringLiteral("SELECT COUNT(*) AS Hijas FROM %1 WHERE Estatus = 1 AND substr(NumCta, 1, ?) = ? "
                                      "AND substr(NumCta, %2, 1) > ?")
                           .arg(TablaDe(utilvex::CTA_DAT, &per))
                           .arg(utilvex::TotDigNumCta),
                       {largo, NumCta.left(largo), QString::number(nivel)});
    return rs->Valor(QStringLiteral("Hijas")).toLongLong() > 0;
}

// True when the department row has a balance, a movement flag or lines in the period's line table.
// Account and department are bound twice, once for the row and once for the lines; with no
// department row the count is 0 and the answer false.
bool clsCnsCtas::DeptoConFiguras(const umbrava::ClsPeriodo& per, const QString& NumCta, std::int16_t depto) {
    const auto rs = cnn_->Consulta(
        QStringLiteral("SELECT COUNT(*) AS Filas FROM %1 WHERE NumCta = ? AND Depto = ? AND (SaldoIni <> 0 OR "
                       "SaldoFin <> 0 OR SaldoIniComp <> 0 OR SaldoFinComp <> 0 OR BandMov = 1 OR EXISTS (SELECT 1 "
                       "FROM %2 WHERE NumCtaAfec = ? AND Depto = ?))")
            .arg(TablaDe(utilvex::DPT_DAT, &per), TablaDe(utilvex::DPZ_DAT, &per)),
        {NumCta, static_cast<int>(depto), NumCta, static_cast<int>(depto)});
    return rs->Valor(QStringLiteral("Filas")).toLongLong() > 0;
}

// The periods table is one for the company, so the period is picked by its key; AbreTablaPer reads
// the mark back as TabCtaMod.
void clsCnsCtas::MarcaCtaMod(const umbrava::ClsPeriodo& per) {
    cnn_->Ejecuta(QStringLiteral("UPDATE %1 SET TabCtaMod = 1 WHERE IDPer = ?").arg(TablaDe(utilvex::PER_DAT, nullptr)),
                  {per.ClvIniPer()});
}

void clsCnsCtas::InsertaDeptos(const umbrava::ClsPeriodo& per, const clsCuenta& Cuenta,
                               const clsDepartamentos& deptos) {
    const QString sql = QStringLiteral("INSERT INTO %1 (NumCta, Depto, Afectable, ReqTrasSaldos) VALUES (?, ?, ?, ?)")
                            .arg(TablaDe(utilvex::DPT_DAT, &per));
    // The rows repeat Afectable and ReqTrasSaldos from the account; the figures aren't listed and
    // take the column defaults.
    for (const clsDepartamento& d : deptos)
        cnn_->Ejecuta(sql,
                      {Cuenta.Numero(), static_cast<int>(d.ID()), Bit(Cuenta.Detalle()), Bit(Cuenta.ReqTrasSaldos())});
}

bool clsCnsCtas::Agregar(clsCuenta& Cuenta) {
    // Tested before Escribe, so a bad key raises Error alone, with no transaction and no start or
    // end event.
    if (!ClaveDeLaMascara(*empresa_, Cuenta.Numero())) {
        Ev().Error(errores::kCtasClaveInvalida, kTextoClaveInvalida);
        return false;
    }
    return Escribe(empresa_->ContabilizarEnLinea(), kTextoCerradoAlta, [&](const auto& periodos) {
        for (const umbrava::ClsPeriodo& per : periodos) {
            // Estatus and the balances aren't in the list, so a new account gets the table's
            // defaults for them.
            cnn_->Ejecuta(QStringLiteral("INSERT INTO %1 (NumCta, Tipo, Naturaleza, Descripcion, Afectable, Deptal, "
                                         "Moneda, PreAnual, ReqTrasSaldos, AfePolAjuCam) "
                                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                              .arg(TablaDe(utilvex::CTA_DAT, &per)),
                          {Cuenta.Numero(), Cuenta.Tipo(), Cuenta.Naturaleza(), Cuenta.Descripcion(),
                           Bit(Cuenta.Detalle()), Bit(Cuenta.Departamental()), static_cast<int>(Cuenta.Moneda()),
                           Cuenta.PreAnual(), Bit(Cuenta.ReqTrasSaldos()), Bit(Cuenta.AfePolAjuCam())});
            if (Cuenta.Departamental()) InsertaDeptos(per, Cuenta, Cuenta.Departamentos());
            MarcaCtaMod(per);
        }
    });
}

bool clsCnsCtas::Modifica(clsCuenta& Cuenta, clsDepartamentos& DeptoElim, clsDepartamentos& DeptoIns) {
    return Escribe(empresa_->ContabilizarEnLinea(), kTextoCerradoCambio, [&](const auto& periodos) {
        // A department row with figures stays: its account and lines still count on it.
        for (const umbrava::ClsPeriodo& per : periodos)
            for (const clsDepartamento& d : DeptoElim)
                if (DeptoConFiguras(per, Cuenta.Numero(), d.ID()))
                    throw utilvex::RechazoEscritura{errores::kCtasDeptoConSaldo, TextoDeptoConSaldo(d.ID())};
        // The second pass writes; a refusal here still undoes the periods already changed, since
        // they all share one transaction.
        for (const umbrava::ClsPeriodo& per : periodos) {
            // Posting into an account with children would break parent = sum of children.
            if (Cuenta.Detalle() && TieneHijasEn(per, Cuenta.Numero()))
                throw utilvex::RechazoEscritura{errores::kCtasHijasDetalle, kTextoHijasDetalle};
            // ReqTrasSaldos can be turned on here but not off: with 0 sent, the stored value
            // stays. The balances aren't touched, and the key serves only to find the row.
            const long long cambiadas = cnn_->Ejecuta(
                QStringLiteral("UPDATE %1 SET Tipo = ?, Naturaleza = ?, Descripcion = ?, Afectable = ?, "
                               "Deptal = ?, Moneda = ?, PreAnual = ?, "
                               "ReqTrasSaldos = CASE WHEN ? = 1 THEN 1 ELSE ReqTrasSaldos END, AfePolAjuCam = ? "
                               "WHERE NumCta = ?")
                    .arg(TablaDe(utilvex::CTA_DAT, &per)),
                {Cuenta.Tipo(), Cuenta.Naturaleza(), Cuenta.Descripcion(), Bit(Cuenta.Detalle()),
                 Bit(Cuenta.Departamental()), static_cast<int>(Cuenta.Moneda()), Cuenta.PreAnual(),
                 Bit(Cuenta.ReqTrasSaldos()), Bit(Cuenta.AfePolAjuCam()), Cuenta.Numero()});
            // A change that finds no row in the query's own period saved nothing.
            if (cambiadas == 0 && per.ClvIniPer() == periodo_->ClvIniPer())
                throw utilvex::RechazoEscritura{errores::kCtasNoExiste, kTextoNoExisteCambio};
            const QString borra =
                QStringLiteral("DELETE FROM %1 WHERE NumCta = ? AND Depto = ?").arg(TablaDe(utilvex::DPT_DAT, &per));
            // Deletions go before insertions, so a department present in both lists ends with a
            // fresh row and not with none.
            for (const clsDepartamento& d : DeptoElim)
                cnn_->Ejecuta(borra, {Cuenta.Numero(), static_cast<int>(d.ID())});
            InsertaDeptos(per, Cuenta, DeptoIns);
            MarcaCtaMod(per);
        }
    });
}

bool clsCnsCtas::Elimina(clsCuenta& Cuenta, std::int16_t Modalidad) {
    // Passing false keeps the removal to the query's own period, so the lambda ignores the list
    // and uses periodo_.
    return Escribe(false, kTextoCerradoBaja, [&](const auto&) {
        const QString tabla = TablaDe(utilvex::CTA_DAT, periodo_);
        // The checks read the stored row inside the transaction: the screen's set
        // may be filtered or out of date.
        const auto fila = cnn_->Consulta(
            QStringLiteral("SELECT SaldoFin, Deptal, BandMov FROM %1 WHERE NumCta = ?").arg(tabla), {Cuenta.Numero()});
        if (fila->EOF_()) throw utilvex::RechazoEscritura{errores::kCtasNoExiste, kTextoNoExiste};
        const bool logica = Modalidad == ModElimLogica;
        // The balance the caller holds and the stored one both have to be zero, so neither an
        // edited copy nor an old screen decides alone.
        if (!EsCeroMoneda(Cuenta.SaldoFinal()) || fila->Campos(QStringLiteral("SaldoFin")).MonedaEscalada() != 0)
            throw utilvex::RechazoEscritura{errores::kCtasSaldo, kTextoSaldo};
        if (TieneHijasEn(*periodo_, Cuenta.Numero()))
            throw utilvex::RechazoEscritura{errores::kCtasHijas, logica ? kTextoHijasLogica : kTextoHijasFisica};
        // Logical removal leaves the row in place and asks more of it: neither the caller's copy
        // nor the stored row may show departments or movements.
        if (logica && (Cuenta.Departamental() || fila->Valor(QStringLiteral("Deptal")).toBool()))
            throw utilvex::RechazoEscritura{errores::kCtasDeptos, kTextoDeptos};
        if (logica && (Cuenta.Movimientos() || fila->Valor(QStringLiteral("BandMov")).toBool()))
            throw utilvex::RechazoEscritura{errores::kCtasMovimientos, kTextoMovimientos};
        // An unknown mode gets here after the checks and throws before a statement changes the
        // table.
        if (Modalidad == ModElimFisica)
            cnn_->Ejecuta(QStringLiteral("DELETE FROM %1 WHERE NumCta = ?").arg(tabla), {Cuenta.Numero()});
        else if (logica)
            cnn_->Ejecuta(QStringLiteral("UPDATE %1 SET Estatus = 0 WHERE NumCta = ?").arg(tabla), {Cuenta.Numero()});
        else
            throw utilvex::ErrorLdv(utilvex::errores::kArgumentoInvalido,
                                    QStringLiteral("Modalidad de eliminación desconocida: %1").arg(Modalidad));
    });
}

}  // namespace asentix

/*
 * Answers account queries over the calling thread's company, period and read-only connection. Cta
 * reads one value of one account; MatCta gathers into rows the cells that RecorreMatCta hands out
 * for a range of accounts. Both need a start that ended well, turn typed accounts into stored
 * keys, and take column names from the prefix table while the keys travel as parameters. The
 * outcome goes out through QueError, and an exception during a query becomes ErrExecComando.
 */
#include "querant/clsFunEspCta.h"

#include <QStringList>
#include <memory>

#include "querant/ModVarGlb.h"
#include "querant/Prefijos.h"
#include "umbrava/Esquema.h"
#include "utilvex/bd/Campo.h"
#include "utilvex/bd/Comando.h"
#include "utilvex/bd/Recordset.h"
#include "utilvex/bd/TransaccionEnCurso.h"

namespace querant {
namespace {

using umbrava::esquema::CitaIdentificador;

// Dereferences the company and the period, so callers must have passed Arrancado first.
QString TablaCuentas(VarGlb& v) {
    return CitaIdentificador(
        v.BiblioFunc.ArmaNomTabla(utilvex::CTA_DAT, v.Empresa->Clave(), v.Periodo->ObtenIniPerTxt(true)));
}

// The stored key of a typed account of the company's mask; false when it is not one.
bool ClaveDeCuenta(VarGlb& v, const QString& cuenta, QString& clave) {
    utilvex::DigitosNivel digitos{};
    v.BiblioFunc.DigitosxNivel(digitos, v.Empresa->Mascara().toString());
    QString conFormato;
    clave.clear();
    return v.BiblioFunc.FormatNumCta(conFormato, clave, digitos, cuenta, utilvex::OrgCaptura);
}

// An empty text counts as blank, since the loop finds nothing to reject; a tab does not.
bool SoloBlancos(const QString& texto) {
    for (const QChar c : texto) {
        if (c != u' ') return false;
    }
    return true;
}

// The thread's state when its start ended well, else nullptr: then a call runs nothing.
VarGlb* Arrancado() {
    VarGlb& v = ModVarGlb();
    return v.Estado == edoSrvBien ? &v : nullptr;
}

// v is null when the failure came before Arrancado had answered, and then there is no connection
// to clear.
void LimpiaErrores(VarGlb* v) {
    if (v && v->Cnn) v->Cnn->LimpiaErrores();
}

}  // namespace

clsFunEspCta::clsFunEspCta() {
    try {
        ModVarGlb();
    } catch (...) {
        // The start keeps its own result; nothing leaves a constructor either.
    }
}

// The first check that fails decides the error: start, then account, then code, so a bad account
// with a bad code gives ErrCtaInvalida. A missing row is ErrResVacio, but a null field in a row
// that exists returns a default Valor with NoErr.
Valor clsFunEspCta::Cta(const QString& NumCta, std::int32_t InfDeseada, ErrFunEspCns& QueError) {
    QueError = NoErr;
    VarGlb* v = nullptr;
    try {
        v = Arrancado();
        if (!v) {
            QueError = ErrSrvNoIniBien;
            return {};
        }
        QString clave;
        if (!ClaveDeCuenta(*v, NumCta, clave)) {
            QueError = ErrCtaInvalida;
            return {};
        }
        const Prefijo* prefijo = PrefijoDeCodigo(InfDeseada);
        // DEP has a row in the prefix table but no column to read. M has no column either, yet it
        // is served by the join below.
        if (!prefijo || prefijo->codigo == DEP) {
            QueError = ErrParOpcInv;
            return {};
        }
        QString sql;
        // The value is fetched by this name after the read, so it must match the field the chosen
        // SELECT returns.
        const QString columna = prefijo->codigo == M ? QStringLiteral("Nombre") : prefijo->columna;
        if (prefijo->codigo == M) {
            const QString monedas =
                CitaIdentificador(v->BiblioFunc.ArmaNomTabla(utilvex::MON_DAT, v->Empresa->Clave()));
            sql = QStringLiteral("SELECT m.Nombre FROM ") + TablaCuentas(*v) + QStringLiteral(" c INNER JOIN ") +
                  monedas + QStringLiteral(" m ON c.Moneda = m.NumMoneda WHERE c.NumCta = ?");
        } else {
            sql = QStringLiteral("SELECT ") + prefijo->columna + QStringLiteral(" FROM ") + TablaCuentas(*v) +
                  QStringLiteral(" WHERE NumCta = ?");
        }

        // On the read-only connection the layer's begin is a read snapshot, no write lock.
        utilvex::bd::TransaccionEnCurso lectura(*v->Cnn);
        utilvex::bd::Comando comando(*v->Cnn, sql);
        comando.AgregaParametro(clave);
        std::unique_ptr<utilvex::bd::Recordset> rs = comando.AbreRecordset();
        Valor resultado;
        const bool hayFila = rs->RecordCount() > 0;
        if (hayFila) {
            rs->MoveFirst();
            resultado = Valor::DeCampo(rs->Campos(columna));
        }
        // The value is already out of the recordset, which is released before the transaction is
        // confirmed. The confirm comes before the test for a missing row, so both outcomes end the
        // read alike.
        rs.reset();
        lectura.Confirma();
        if (!hayFila) {
            QueError = ErrResVacio;
            return {};
        }
        return resultado;
    } catch (...) {
        LimpiaErrores(v);
        QueError = ErrExecComando;
        return {};
    }
}

MatrizValores clsFunEspCta::MatCta(const QString& NumCtaDesde, const QString& NumCtaHasta, const QString& Opciones,
                                   std::int16_t& QueError) {
    MatrizValores matriz;
    std::size_t columnas = 0;
    RecorreMatCta(
        NumCtaDesde, NumCtaHasta, Opciones, QueError,
        [&](std::size_t filas, std::size_t n) {
            matriz.reserve(filas);
            columnas = n;
        },
        [&](Valor&& v) {
            // Cells arrive without row marks, so a full last row is what opens the next: with
            // SI,SF asked a row holds 3 cells, and the fourth starts the second row.
            if (matriz.empty() || matriz.back().size() == columnas) {
                matriz.emplace_back();
                matriz.back().reserve(columnas);
            }
            matriz.back().push_back(std::move(v));
        });
    // Rows gathered before a failure are dropped, so the caller gets the whole matrix or an empty
    // one.
    if (QueError != NoErr) return {};
    return matriz;
}

// Calls dimensiones once, after the query has opened and before the first celda, then celda row by
// row in key order. Both run inside the try, so an exception of theirs also ends as
// ErrExecComando, and by then some cells may have been handed out.
void clsFunEspCta::RecorreMatCta(const QString& NumCtaDesde, const QString& NumCtaHasta, const QString& Opciones,
                                 std::int16_t& QueError,
                                 const std::function<void(std::size_t, std::size_t)>& dimensiones,
                                 const std::function<void(Valor&&)>& celda) {
    QueError = NoErr;
    VarGlb* v = nullptr;
    try {
        v = Arrancado();
        if (!v) {
            QueError = ErrSrvNoIniBien;
            return;
        }
        // Blank options are refused before the limits are looked at, a wrong name among them only
        // afterwards.
        if (SoloBlancos(Opciones)) {
            QueError = ErrParOpcInv;
            return;
        }
        QString desde, hasta;
        const bool desdeValida = ClaveDeCuenta(*v, NumCtaDesde, desde);
        const bool hastaValida = ClaveDeCuenta(*v, NumCtaHasta, hasta);
        if (!desdeValida || !hastaValida) {
            QueError = ErrParNumCtaDoHInv;
            return;
        }
        QString columnas = QStringLiteral("NumCta");
        QStringList nombres{columnas};
        // Each piece must equal a table name exactly, so a space after a comma or an empty piece
        // is refused, as are M and DEP, which have no column.
        for (const QString& pieza : Opciones.split(u',')) {
            const Prefijo* prefijo = PrefijoDeNombre(pieza);
            if (!prefijo || prefijo->columna.isEmpty()) {
                QueError = ErrParOpcInv;
                return;
            }
            columnas += QStringLiteral(", ") + prefijo->columna;
            nombres << prefijo->columna;
        }

        // A lower limit above the upper one matches no row, which ends as zero rows with NoErr.
        std::unique_ptr<utilvex::bd::Recordset> rs =
            v->Cnn->Consulta(QStringLiteral("SELECT ") + columnas + QStringLiteral(" FROM ") + TablaCuentas(*v) +
                                 QStringLiteral(" WHERE NumCta >= ? AND NumCta <= ? ORDER BY NumCta"),
                             {desde, hasta});
        // One cell per asked column, in the order asked (a column asked twice is read twice).
        std::vector<int> indices;
        for (const QString& nombre : nombres) indices.push_back(rs->IndiceCampo(nombre));
        dimensiones(static_cast<std::size_t>(rs->RecordCount()), indices.size());
        for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext())
            for (const int i : indices) celda(Valor::DeCampo(rs->Campos(i)));
        rs->Cerrar();
    } catch (...) {
        LimpiaErrores(v);
        QueError = ErrExecComando;
        return;
    }
}

}  // namespace querant

/*
 * Gives the journal-entry screens their common conversions and error handling. Text becomes a
 * double in NumeroDeTexto and then an integer in Entero32 or Entero16, with an empty optional for
 * whatever can't be converted, so callers must test the result before using it. The two list
 * functions block the combo box's signals while they change it, and ProtegeAccion turns exceptions
 * into a message and a false.
 */
#include "cuentas_polizas/ApoyoPolizas.h"

#include <QComboBox>
#include <QLocale>
#include <QSignalBlocker>
#include <cmath>
#include <limits>

#include "asentix/clsCnsCabPol.h"
#include "base/Regional.h"
#include "shell/Interaccion.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/Moneda.h"

namespace ledvora {

const QString kTituloErrorPolizas = QStringLiteral("Error consulta de pólizas");
const QString kTituloCnsPolizas = QStringLiteral("Consulta de pólizas");
const QString kTextoFueraDeRango = QStringLiteral("El número está fuera del rango permitido");

void LlenaTiposPol(QComboBox& lista, asentix::clsCnsCabPol& cns) {
    const QSignalBlocker callado(lista);
    lista.clear();
    utilvex::bd::Recordset* rs = cns.RsTipPol();
    if (rs && rs->EstaAbierto() && rs->RecordCount() > 0) {
        // A bookmark is taken only when the set stands on a row; otherwise the set is left past
        // its last row after the loop.
        const bool enFila = !rs->BOF() && !rs->EOF_();
        const int marca = enFila ? rs->Bookmark() : 0;
        for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext())
            lista.addItem(rs->Valor(QStringLiteral("TipoPol")).toString());
        if (enFila)
            rs->setBookmark(marca);
        else
            rs->MoveLast(), rs->MoveNext();
    }
    if (lista.count() > 0) lista.setCurrentIndex(0);
}

// Looks for the exact text first and then without outer blanks, so "Dr  " finds "Dr". A type that
// has to be added keeps its text as given.
void MuestraTipoPol(QComboBox& lista, const QString& tipo) {
    const QSignalBlocker callado(lista);
    int i = lista.findText(tipo);
    if (i < 0) i = lista.findText(tipo.trimmed());
    if (i < 0) {
        lista.addItem(tipo);
        i = lista.count() - 1;
    }
    lista.setCurrentIndex(i);
}

std::optional<double> NumeroDeTexto(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return std::nullopt;
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    // "inf" and "nan" can be read as doubles, so a successful reading is not enough.
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

namespace {
// The range is tested after rounding and before the cast, which is undefined for values that don't
// fit. For 16 bits, 2.5 gives 2, 32767.4 gives 32767, and 32767.5 rounds to 32768 and gives
// nothing.
template <class Entero>
std::optional<Entero> EnteroRedondeado(double numero) {
    const double r = std::nearbyint(numero);  // the default rounding: halves to even
    if (!std::isfinite(r) || r < static_cast<double>(std::numeric_limits<Entero>::min()) ||
        r > static_cast<double>(std::numeric_limits<Entero>::max()))
        return std::nullopt;
    return static_cast<Entero>(r);
}
}  // namespace

std::optional<std::int32_t> Entero32(double numero) { return EnteroRedondeado<std::int32_t>(numero); }
std::optional<std::int16_t> Entero16(double numero) { return EnteroRedondeado<std::int16_t>(numero); }

// The stored type decides, not whether the value could be converted: a number gives nothing, and a
// date-time loses its time.
std::optional<QDate> FechaDeValor(const QVariant& valor) {
    if (valor.metaType().id() == QMetaType::QDate) return valor.toDate();
    if (valor.metaType().id() == QMetaType::QDateTime) return valor.toDateTime().date();
    if (valor.metaType().id() == QMetaType::QString) return base::regional::LeeFecha(valor.toString());
    return std::nullopt;
}

void MuestraErrorPolizas(long Numero, const QString& Descripcion) {
    MsgBox(QString::number(Numero) + QStringLiteral(": ") + Descripcion, kTituloErrorPolizas, QMessageBox::Warning);
}

// An ErrorLdv keeps its own number and other standard exceptions are shown with number 0; anything
// else thrown passes through to the caller.
bool ProtegeAccion(const std::function<void()>& accion) {
    try {
        accion();
        return true;
    } catch (const utilvex::ErrorLdv& e) {
        MuestraErrorPolizas(e.Numero(), e.Descripcion());
    } catch (const std::exception& e) {
        MuestraErrorPolizas(0, QString::fromLocal8Bit(e.what()));
    }
    return false;
}

}  // namespace ledvora

namespace ledvora {
// The part after the semicolon is the form for negatives: -1234.5 is shown as $-1,234.50.
QString TextoMoneda(double valor) {
    return utilvex::Moneda::TextoCentavos(valor, QStringLiteral("$#,##0.00;$-#,##0.00"));
}
}  // namespace ledvora

// Filter, Sort and Find of the recordset: criteria evaluated in memory over the
// fetched rows (never turned into SQL). A refused text throws ErrorLdv, enters
// the connection's error list and leaves the recordset exactly as it was.
#include "Criterio.h"
#include "Orden.h"
#include "RecordsetDatos.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/NumerosError.h"
#include "utilvex/bd/Conexion.h"

namespace utilvex::bd {

namespace {

// Enters the refusal in the connection's error list (while the connection
// object lives) and throws it.
[[noreturn]] void Registra(Conexion* cnn, const std::weak_ptr<void>& vida, const ErrorLdv& e) {
    // `vida` is tested because the recordset can outlive its connection, and then `cnn` would
    // dangle. The error is thrown either way.
    if (cnn && !vida.expired()) cnn->RegistraError(e.Numero(), e.Descripcion());
    throw e;
}

// Takes the parts it needs as arguments, since Datos is a private type that a free function cannot
// name.
void ExigeAbierto(bool abierto, Conexion* cnn, const std::weak_ptr<void>& vida) {
    if (!abierto)
        Registra(cnn, vida,
                 ErrorLdv(errores::kRecordsetCerrado,
                          QStringLiteral("No se permite la operación si el recordset está cerrado")));
}

}  // namespace

// Works in two stages: parse both texts and build the new index list in locals, then replace the
// members at the end. A refused text therefore changes nothing.
void Recordset::Datos::Reconstruye(const QString& nuevoFiltro, const QString& nuevoOrden) {
    Criterio criterio;
    Orden ordenNuevo;
    try {
        criterio = Criterio::Analiza(nuevoFiltro, nombres, tipos);
        ordenNuevo = Orden::Analiza(nuevoOrden, nombres, tipos);
    } catch (const ErrorLdv& e) {
        // Does not return, so the code below runs only with both texts parsed.
        Registra(cnn, vida, e);
    }
    QVector<int> nuevos;
    const int total = filas.Filas();
    nuevos.reserve(total);
    // Without a filter the rows keep the fetched order: three rows give {0, 1, 2}.
    if (criterio.Vacio()) {
        for (int i = 0; i < total; ++i) nuevos.push_back(i);
    } else {
        filas.RecorreFilas([&](int i, const Celda* fila) {
            if (criterio.Cumple(filas, fila)) nuevos.push_back(i);
        });
    }
    // Reorders indices only; the cells stay put, so bookmarks and fetched-row indices remain
    // valid.
    ordenNuevo.Ordena(nuevos, filas);

    visibles = std::move(nuevos);
    // The arguments may be references to `filtro` and `orden` themselves, as in Requery; QString
    // allows assigning to itself.
    filtro = nuevoFiltro;
    orden = nuevoOrden;
    pos = visibles.isEmpty() ? -1 : 0;
}

void Recordset::setFilter(const QString& criterio) {
    ExigeAbierto(d_->abierto, d_->cnn, d_->vida);
    // Blank text means no filter and is stored as an empty string. The current sort is passed
    // along, since both are applied together.
    d_->Reconstruye(criterio.trimmed().isEmpty() ? QString() : criterio, d_->orden);
}

QString Recordset::Filter() const { return d_->filtro; }

void Recordset::setSort(const QString& orden) {
    ExigeAbierto(d_->abierto, d_->cnn, d_->vida);
    // Mirror of setFilter: keeps the filter and returns the cursor to the first visible row.
    d_->Reconstruye(d_->filtro, orden.trimmed().isEmpty() ? QString() : orden);
}

QString Recordset::Sort() const { return d_->orden; }

// The search includes the current row, so to find the next match the caller must move one row
// first. With 5 visible rows and `pos` at 2, forward tests 2, 3 and 4, and a miss leaves `pos` at
// 5, which is EOF.
void Recordset::Find(const QString& criterio, DireccionBusqueda direccion) {
    ExigeAbierto(d_->abierto, d_->cnn, d_->vida);
    Criterio c;
    try {
        c = Criterio::Analiza(criterio, d_->nombres, d_->tipos);
        if (c.NumClausulas() != 1)
            throw ErrorLdv(errores::kCriterioInvalido,
                           QStringLiteral("El criterio de búsqueda \"%1\" no es válido: la búsqueda admite "
                                          "exactamente una condición.")
                               .arg(criterio));
    } catch (const ErrorLdv& e) {
        Registra(d_->cnn, d_->vida, e);
    }
    const int n = static_cast<int>(d_->visibles.size());
    int destino = direccion == DireccionBusqueda::Adelante ? n : -1;  // EOF or BOF when it misses
    if (direccion == DireccionBusqueda::Adelante) {
        // BOF starts at the first row; at EOF the loop does not run and the cursor stays there.
        for (int i = d_->pos < 0 ? 0 : d_->pos; i < n; ++i)
            if (c.Cumple(d_->filas, d_->visibles[i])) {
                destino = i;
                break;
            }
    } else {
        // The opposite case: EOF starts at the last row, and at BOF there is nothing to test.
        for (int i = d_->pos >= n ? n - 1 : d_->pos; i >= 0; --i)
            if (c.Cumple(d_->filas, d_->visibles[i])) {
                destino = i;
                break;
            }
    }
    d_->pos = destino;
    d_->AvisaCursor();
}

}  // namespace utilvex::bd

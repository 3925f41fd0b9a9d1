/*
 * Runs a query, keeps its whole result in memory and gives access to it through a cursor. Requery
 * fetches names, declared types and cells, then Datos::Reconstruye computes `visibles`, the
 * fetched-row indices that pass the filter, in sort order. Two kinds of number meet here: the cell
 * readers take fetched-row indices, while positions count from 1 over `visibles`, and FilaActual
 * turns the cursor `pos` into a fetched row. Cerrar drops the rows but keeps the query, filter and
 * sort, so that Requery can open the recordset again. The navigation methods tell the cursor's
 * watchers after they move.
 */
#include "utilvex/bd/Recordset.h"

#include "Proveedor.h"
#include "RecordsetDatos.h"
#include "ValoresInternos.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/NumerosError.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/Valores.h"

namespace utilvex::bd {

using namespace utilvex::errores;

namespace {

// Characters (code points) of a text.
qsizetype Caracteres(const QString& s) {
    // A character outside the basic plane takes two QChars, so its low surrogate is discounted:
    // "a" plus one emoji has size 3 and counts 2.
    qsizetype n = s.size();
    for (QChar c : s) {
        if (c.isLowSurrogate()) --n;
    }
    return n;
}

}  // namespace

// The query runs inside the constructor, so a query that fails throws and no Recordset comes to
// exist.
Recordset::Recordset(Conexion& cnn, QString sql, QVariantList parametros) : d_(std::make_unique<Datos>()) {
    d_->cnn = &cnn;
    d_->vida = cnn.Vida();
    d_->sql = std::move(sql);
    d_->parametros = std::move(parametros);
    Requery();
}

Recordset::~Recordset() = default;

// Everything is fetched into locals first, so a query that fails leaves the previous rows, names
// and cursor in place.
void Recordset::Requery() {
    // `cnn` is a plain pointer; only `vida` tells whether the object behind it still lives, so
    // this test must come before the dereference.
    if (d_->vida.expired()) {
        throw ErrorLdv(kConexionCerrada, QStringLiteral("No se permite la operación si la conexión está cerrada"));
    }
    Conexion& cnn = *d_->cnn;
    cnn.VerificaAbierta();
    ResultadoConsulta r;
    AccesoProveedor::De(cnn).Consulta(d_->sql, d_->parametros, r);
    // Declared types are parsed once per fetch, because Tipado looks them up for each cell it
    // reads.
    QVector<TipoDeclarado> clases(r.tipos.size());
    for (int c = 0; c < r.tipos.size(); ++c) clases[c] = LeeTipoDeclarado(r.tipos.at(c));

    d_->nombres = std::move(r.nombres);
    d_->tipos = std::move(r.tipos);
    d_->clases = std::move(clases);
    d_->filas = std::move(r.filas);
    d_->abierto = true;
    // Needs the new names, types and rows already in place: the kept filter and sort are parsed
    // again against them, and the cursor goes to the first visible row.
    d_->Reconstruye(d_->filtro, d_->orden);
}

// Names, types, filter and sort stay, so field lookups by name still answer on a closed recordset.
void Recordset::Cerrar() {
    d_->abierto = false;
    d_->filas = TablaCeldas();
    d_->visibles.clear();
    // With no visible rows and `pos` at -1, FilaActual gives -1.
    d_->pos = -1;
}

bool Recordset::EstaAbierto() const { return d_->abierto; }

Conexion& Recordset::ConexionActiva() const { return *d_->cnn; }

namespace {
[[noreturn]] void Cerrado() {
    throw ErrorLdv(kRecordsetCerrado, QStringLiteral("No se permite la operación si el recordset está cerrado"));
}
[[noreturn]] void SinRegistro() {
    throw ErrorLdv(kSinRegistroActual,
                   QStringLiteral("BOF o EOF es verdadero, o el registro actual se eliminó; la operación "
                                  "requiere un registro actual"));
}
}  // namespace

// ---- Fields

int Recordset::NumCampos() const { return d_->nombres.size(); }

// The Campo holds this recordset and a column index, not a value.
Campo Recordset::Campos(int indice) const {
    if (indice < 0 || indice >= d_->nombres.size()) {
        throw ErrorLdv(kCampoDesconocido, QStringLiteral("No existe el campo número %1").arg(indice));
    }
    return Campo(this, indice);
}

Campo Recordset::Campos(const QString& nombre) const {
    const int i = d_->Columna(nombre);
    if (i < 0) throw ErrorLdv(kCampoDesconocido, QStringLiteral("No existe el campo \"%1\"").arg(nombre));
    return Campo(this, i);
}

// Gives -1 for an unknown name, where Campos throws.
int Recordset::IndiceCampo(const QString& nombre) const { return d_->Columna(nombre); }

// QStringList::value gives an empty string for an index out of range, so these two do not throw.
QString Recordset::NombreColumna(int columna) const { return d_->nombres.value(columna); }
QString Recordset::TipoColumna(int columna) const { return d_->tipos.value(columna); }

// The table's own access is unchecked, so the public cell readers call this first. `fila` counts
// fetched rows, including those the filter hides.
void Recordset::Datos::Verifica(int fila, int columna) const {
    if (!abierto) Cerrado();
    if (fila < 0 || fila >= filas.Filas()) SinRegistro();
    if (columna < 0 || columna >= nombres.size()) {
        throw ErrorLdv(kCampoDesconocido, QStringLiteral("No existe el campo número %1").arg(columna));
    }
}

QVariant Recordset::ValorCrudo(int fila, int columna) const {
    d_->Verifica(fila, columna);
    return d_->filas.Variante(fila, columna);
}

// Looks at the cell's tag alone and builds no QVariant.
bool Recordset::EsNuloCrudo(int fila, int columna) const {
    d_->Verifica(fila, columna);
    return d_->filas.En(fila, columna).tipo == TipoCelda::Nulo;
}

QVariant Recordset::ValorTipado(int fila, int columna) const {
    d_->Verifica(fila, columna);
    return d_->Tipado(fila, columna);
}

QDate Recordset::DiaTipado(int fila, int columna) const {
    d_->Verifica(fila, columna);
    return d_->Dia(fila, columna);
}

// Reads by place in the filtered and sorted order without moving the cursor. If `visibles` is {4,
// 0, 2}, position 1 reads fetched row 4 and position 3 reads row 2.
QVariant Recordset::ValorEnPosicion(int posicion, int columna) const {
    if (!d_->abierto) Cerrado();
    if (posicion < 1 || posicion > d_->visibles.size()) {
        throw ErrorLdv(
            kArgumentoInvalido,
            QStringLiteral("La posición %1 está fuera del recordset (1 a %2)").arg(posicion).arg(d_->visibles.size()));
    }
    return ValorTipado(d_->visibles.at(posicion - 1), columna);
}

std::int64_t Recordset::MonedaEnPosicion(int posicion, int columna) const {
    if (!d_->abierto) Cerrado();
    if (posicion < 1 || posicion > d_->visibles.size()) {
        throw ErrorLdv(
            kArgumentoInvalido,
            QStringLiteral("La posición %1 está fuera del recordset (1 a %2)").arg(posicion).arg(d_->visibles.size()));
    }
    // Starts from the raw value, not from Tipado, which would turn a money amount into a double.
    return Campo::MonedaDeCrudo(ValorCrudo(d_->visibles.at(posicion - 1), columna), NombreColumna(columna));
}

// Gives -1 instead of throwing when closed, at BOF or at EOF; callers that need a row must test
// for it.
int Recordset::FilaActual() const {
    if (!d_->abierto || d_->pos < 0 || d_->pos >= d_->visibles.size()) return -1;
    return d_->visibles.at(d_->pos);
}

int Recordset::Datos::Columna(const QString& nombre) const {
    // Only the name asked for is trimmed, not the column names. With repeated names the first
    // column wins.
    const QString n = nombre.trimmed();
    for (int i = 0; i < nombres.size(); ++i) {
        if (nombres.at(i).compare(n, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

// The cell's stored type and the column's declared type can differ, since SQLite lets a column
// hold any type. Each case converts the storage types it knows, and the rest break out to the raw
// value at the end.
QVariant Recordset::Datos::Tipado(int fila, int columna) const {
    const Celda& celda = filas.En(fila, columna);
    switch (celda.tipo) {
    case TipoCelda::Nulo: return QVariant();
    case TipoCelda::Blob: return filas.Variante(celda);
    case TipoCelda::Entero:
    case TipoCelda::Real:
    case TipoCelda::Texto: break;
    }
    const bool entero = celda.tipo == TipoCelda::Entero;
    // Values as the declared type reads back: MONEY and SMALLMONEY as doubles, BIT as
    // bool, CHAR(n) padded, dates as QDateTime, everything else as it is stored.
    const TipoDeclarado tipo = clases.at(columna);
    switch (tipo.clase) {
    case ClaseDato::Moneda:
        if (entero) return MonedaADoble(celda.entero);
        // Money is stored multiplied by 10000, also when the cell holds a real: 12500.0 reads as
        // 1.25.
        if (celda.tipo == TipoCelda::Real) return celda.real / 10000.0;
        break;
    case ClaseDato::Bit:
        if (entero) return celda.entero != 0;
        if (celda.tipo == TipoCelda::Real) return celda.real != 0;
        break;
    case ClaseDato::Texto: {
        if (celda.tipo != TipoCelda::Texto || tipo.ancho == 0) break;
        QString s = filas.Texto(celda);
        // The width is in characters, not QChars. A CHAR(5) holding "abc" gets two spaces; a
        // longer text is returned whole, never cut.
        const qsizetype n = Caracteres(s);
        if (n < tipo.ancho) s.append(QString(tipo.ancho - n, u' '));
        return s;
    }
    case ClaseDato::Fecha: {
        if (celda.tipo != TipoCelda::Texto) break;
        const std::string_view b = filas.Bytes(celda);
        const auto f = TextoUtf8AFecha(b.data(), b.size());
        // Text that does not parse as a date is returned as text, so a caller may get a QString
        // from a date column.
        return f ? QVariant(*f) : QVariant(filas.Texto(celda));
    }
    case ClaseDato::Entero:
    case ClaseDato::Real:
    case ClaseDato::SinTipo: break;
    }
    return filas.Variante(celda);
}

// Parses the day straight from the stored bytes, without building a QDateTime in a QVariant. Other
// cells go through Tipado; a null gives an invalid QDate.
QDate Recordset::Datos::Dia(int fila, int columna) const {
    const Celda& celda = filas.En(fila, columna);
    if (celda.tipo == TipoCelda::Texto && clases.at(columna).clase == ClaseDato::Fecha) {
        const std::string_view b = filas.Bytes(celda);
        if (const auto d = TextoUtf8ADia(b.data(), b.size())) return *d;
    }
    return Tipado(fila, columna).toDateTime().date();
}

// ---- Navigation

void Recordset::Datos::AvisaCursor() {
    if (vigias.empty()) return;
    // A watcher may bind or unbind grids while it is told: walk a copy.
    const auto vivos = vigias;
    // Expired watchers are removed before any callback runs, while `vigias` cannot be changing.
    // The lock in the loop below keeps each callback alive during its own call.
    std::erase_if(vigias, [](const auto& v) { return v.expired(); });
    for (const auto& v : vivos)
        if (const auto aviso = v.lock()) (*aviso)();
}

// The recordset keeps only a weak reference, so the caller must hold the token for as long as it
// wants notices; dropping it is how to unsubscribe.
std::shared_ptr<void> Recordset::VigilaCursor(std::function<void()> aviso) {
    auto token = std::make_shared<std::function<void()>>(std::move(aviso));
    d_->vigias.push_back(token);
    return token;
}

void Recordset::MoveFirst() {
    if (!d_->abierto) Cerrado();
    d_->pos = d_->visibles.isEmpty() ? -1 : 0;
    d_->AvisaCursor();
}

void Recordset::MoveLast() {
    if (!d_->abierto) Cerrado();
    d_->pos = d_->visibles.isEmpty() ? -1 : d_->visibles.size() - 1;
    d_->AvisaCursor();
}

// From BOF, -1 becomes 0, the first row; from the last row it reaches EOF without an error. Only a
// further step throws, and so does any step on an empty set.
void Recordset::MoveNext() {
    if (!d_->abierto) Cerrado();
    if (EOF_()) SinRegistro();
    ++d_->pos;
    d_->AvisaCursor();
}

void Recordset::MovePrevious() {
    if (!d_->abierto) Cerrado();
    if (BOF()) SinRegistro();
    // From EOF `pos` equals the number of visible rows, so one step back lands on the last row.
    --d_->pos;
    d_->AvisaCursor();
}

// With no visible rows BOF and EOF are both true, whatever `pos` holds.
bool Recordset::BOF() const {
    if (!d_->abierto) Cerrado();
    return d_->visibles.isEmpty() || d_->pos < 0;
}

bool Recordset::EOF_() const {
    if (!d_->abierto) Cerrado();
    return d_->visibles.isEmpty() || d_->pos >= d_->visibles.size();
}

int Recordset::RecordCount() const {
    if (!d_->abierto) Cerrado();
    return d_->visibles.size();
}

// Counts from 1, and gives -1 at either end, a value setAbsolutePosition refuses.
int Recordset::AbsolutePosition() const {
    if (!d_->abierto) Cerrado();
    return (BOF() || EOF_()) ? -1 : d_->pos + 1;
}

void Recordset::setAbsolutePosition(int posicion) {
    if (!d_->abierto) Cerrado();
    if (posicion < 1 || posicion > d_->visibles.size()) {
        throw ErrorLdv(
            kArgumentoInvalido,
            QStringLiteral("La posición %1 está fuera del recordset (1 a %2)").arg(posicion).arg(d_->visibles.size()));
    }
    d_->pos = posicion - 1;
    d_->AvisaCursor();
}

// The bookmark is the fetched-row index plus 1, so it names the same row after the filter or sort
// changes, which AbsolutePosition does not.
int Recordset::Bookmark() const {
    const int fila = FilaActual();
    // FilaActual also gives -1 when closed, so this test comes before the next one to report the
    // right error.
    if (!d_->abierto) Cerrado();
    if (fila < 0) SinRegistro();
    return fila + 1;
}

void Recordset::setBookmark(int marca) {
    if (!d_->abierto) Cerrado();
    // Searches `visibles` from the start, so the cost grows with the row count. A row hidden by
    // the filter is not found and is refused, with the cursor left where it was.
    const int i = d_->visibles.indexOf(marca - 1);
    if (marca < 1 || i < 0) {
        throw ErrorLdv(kArgumentoInvalido,
                       QStringLiteral("El marcador %1 no corresponde a ningún registro visible").arg(marca));
    }
    d_->pos = i;
    d_->AvisaCursor();
}

}  // namespace utilvex::bd

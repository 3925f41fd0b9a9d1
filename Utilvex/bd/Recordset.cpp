#include "utilvex/bd/Recordset.h"

#include <sqlite3.h>

#include <QRegularExpression>

#include "RecordsetDatos.h"
#include "utilvex/ErrorLdv.h"
#include "utilvex/NumerosError.h"
#include "utilvex/bd/Conexion.h"
#include "utilvex/bd/Valores.h"

namespace utilvex::bd {

using namespace utilvex::errores;
using Clase = ClaseColumna;

namespace {

struct Reinicio {
    Conexion& cnn;
    sqlite3_stmt* st;
    ~Reinicio() { cnn.Libera(st); }
};

// How a declared type reads back: MONEY and SMALLMONEY as doubles, BIT as bool,
// CHAR(n)/NCHAR(n) padded, SMALLDATETIME/DATETIME as QDateTime, integer types as
// they are stored.
Clase ClaseDe(const QString& tipo, int& ancho) {
    ancho = 0;
    if (tipo.isEmpty()) return Clase::Cruda;
    if (tipo.contains(QLatin1String("MONEY"))) return Clase::Moneda;
    if (tipo == QLatin1String("BIT")) return Clase::Bit;
    if (tipo.contains(QLatin1String("DATETIME"))) return Clase::Fecha;
    static const QRegularExpression reChar(QStringLiteral("^N?CHAR(?:ACTER)?\\s*\\(\\s*(\\d+)\\s*\\)$"));
    const auto m = reChar.match(tipo);
    if (m.hasMatch()) {
        ancho = m.captured(1).toInt();
        return Clase::Caracteres;
    }
    if (tipo.contains(QLatin1String("INT"))) return Clase::Entero;
    return Clase::Cruda;
}

void LeeColumna(sqlite3_stmt* st, int c, QVariant& celda) {
    switch (sqlite3_column_type(st, c)) {
    case SQLITE_INTEGER: celda.setValue(static_cast<qlonglong>(sqlite3_column_int64(st, c))); break;
    case SQLITE_FLOAT: celda.setValue(sqlite3_column_double(st, c)); break;
    case SQLITE_TEXT: {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
        celda.setValue(QString::fromUtf8(p, sqlite3_column_bytes(st, c)));
        break;
    }
    case SQLITE_BLOB: {
        const auto* p = static_cast<const char*>(sqlite3_column_blob(st, c));
        celda.setValue(QByteArray(p, sqlite3_column_bytes(st, c)));
        break;
    }
    default: break;  // NULL: the cell stays an empty variant
    }
}

// Characters (code points) of a text.
qsizetype Caracteres(const QString& s) {
    qsizetype n = s.size();
    for (QChar c : s) {
        if (c.isLowSurrogate()) --n;
    }
    return n;
}

}  // namespace

Recordset::Recordset(Conexion& cnn, QString sql, QVariantList parametros) : d_(std::make_unique<Datos>()) {
    d_->cnn = &cnn;
    d_->vida = cnn.Vida();
    d_->sql = std::move(sql);
    d_->parametros = std::move(parametros);
    Requery();
}

Recordset::~Recordset() = default;

void Recordset::Requery() {
    if (d_->vida.expired()) {
        throw ErrorLdv(kConexionCerrada, QStringLiteral("No se permite la operación si la conexión está cerrada"));
    }
    Conexion& cnn = *d_->cnn;
    sqlite3_stmt* st = cnn.PreparaUna(d_->sql);
    Reinicio reinicio{cnn, st};
    cnn.Vincula(st, d_->parametros);

    const int columnas = sqlite3_column_count(st);
    QStringList nombres, tipos;
    QVector<Clase> clases(columnas);
    QVector<int> anchos(columnas);
    nombres.reserve(columnas);
    tipos.reserve(columnas);
    for (int c = 0; c < columnas; ++c) {
        nombres << QString::fromUtf8(sqlite3_column_name(st, c));
        const char* dt = sqlite3_column_decltype(st, c);
        tipos << (dt ? QString::fromUtf8(dt).trimmed().toUpper() : QString());
        clases[c] = ClaseDe(tipos.last(), anchos[c]);
    }
    QVector<QVector<QVariant>> filas;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        QVector<QVariant> fila(columnas);
        QVariant* celda = fila.data();
        for (int c = 0; c < columnas; ++c) LeeColumna(st, c, celda[c]);
        filas.append(std::move(fila));
    }
    if (rc != SQLITE_DONE) cnn.FallaSqlite(sqlite3_extended_errcode(cnn.Manejador()));

    d_->nombres = std::move(nombres);
    d_->tipos = std::move(tipos);
    d_->clases = std::move(clases);
    d_->anchos = std::move(anchos);
    d_->filas = std::move(filas);
    d_->abierto = true;
    d_->Reconstruye(d_->filtro, d_->orden);
}

void Recordset::Cerrar() {
    d_->abierto = false;
    d_->filas.clear();
    d_->visibles.clear();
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

int Recordset::IndiceCampo(const QString& nombre) const { return d_->Columna(nombre); }

QString Recordset::NombreColumna(int columna) const { return d_->nombres.value(columna); }
QString Recordset::TipoColumna(int columna) const { return d_->tipos.value(columna); }

QVariant Recordset::ValorCrudo(int fila, int columna) const {
    if (!d_->abierto) Cerrado();
    if (fila < 0 || fila >= d_->filas.size()) SinRegistro();
    if (columna < 0 || columna >= d_->nombres.size()) {
        throw ErrorLdv(kCampoDesconocido, QStringLiteral("No existe el campo número %1").arg(columna));
    }
    return d_->filas.at(fila).at(columna);
}

QVariant Recordset::ValorTipado(int fila, int columna) const {
    ValorCrudo(fila, columna);  // the checks
    return d_->Tipado(fila, columna);
}

QVariant Recordset::ValorEnPosicion(int posicion, int columna) const {
    if (!d_->abierto) Cerrado();
    if (posicion < 1 || posicion > d_->visibles.size()) {
        throw ErrorLdv(kArgumentoInvalido,
                       QStringLiteral("La posición %1 está fuera del recordset (1 a %2)").arg(posicion).arg(
                           d_->visibles.size()));
    }
    return ValorTipado(d_->visibles.at(posicion - 1), columna);
}

int Recordset::FilaActual() const {
    if (!d_->abierto || d_->pos < 0 || d_->pos >= d_->visibles.size()) return -1;
    return d_->visibles.at(d_->pos);
}

int Recordset::Datos::Columna(const QString& nombre) const {
    const QString n = nombre.trimmed();
    for (int i = 0; i < nombres.size(); ++i) {
        if (nombres.at(i).compare(n, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

QVariant Recordset::Datos::Tipado(int fila, int columna) const {
    const QVariant& v = filas.at(fila).at(columna);
    if (v.isNull()) return QVariant();
    switch (clases.at(columna)) {
    case Clase::Moneda:
        if (v.typeId() == QMetaType::LongLong) return MonedaADoble(v.toLongLong());
        if (v.typeId() == QMetaType::Double) return v.toDouble() / 10000.0;
        return v;
    case Clase::Bit:
        if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Double) return v.toDouble() != 0;
        return v;
    case Clase::Caracteres: {
        if (v.typeId() != QMetaType::QString) return v;
        QString s = v.toString();
        const qsizetype n = Caracteres(s);
        if (n < anchos.at(columna)) s.append(QString(anchos.at(columna) - n, u' '));
        return s;
    }
    case Clase::Fecha: {
        if (v.typeId() != QMetaType::QString) return v;
        const auto f = TextoAFecha(v.toString());
        return f ? QVariant(*f) : v;
    }
    case Clase::Entero:
    case Clase::Cruda: return v;
    }
    return v;
}

// ---- Navigation

void Recordset::MoveFirst() {
    if (!d_->abierto) Cerrado();
    d_->pos = d_->visibles.isEmpty() ? -1 : 0;
}

void Recordset::MoveLast() {
    if (!d_->abierto) Cerrado();
    d_->pos = d_->visibles.isEmpty() ? -1 : d_->visibles.size() - 1;
}

void Recordset::MoveNext() {
    if (!d_->abierto) Cerrado();
    if (EOF_()) SinRegistro();
    ++d_->pos;
}

void Recordset::MovePrevious() {
    if (!d_->abierto) Cerrado();
    if (BOF()) SinRegistro();
    --d_->pos;
}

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

int Recordset::AbsolutePosition() const {
    if (!d_->abierto) Cerrado();
    return (BOF() || EOF_()) ? -1 : d_->pos + 1;
}

void Recordset::setAbsolutePosition(int posicion) {
    if (!d_->abierto) Cerrado();
    if (posicion < 1 || posicion > d_->visibles.size()) {
        throw ErrorLdv(kArgumentoInvalido,
                       QStringLiteral("La posición %1 está fuera del recordset (1 a %2)").arg(posicion).arg(
                           d_->visibles.size()));
    }
    d_->pos = posicion - 1;
}

int Recordset::Bookmark() const {
    const int fila = FilaActual();
    if (!d_->abierto) Cerrado();
    if (fila < 0) SinRegistro();
    return fila + 1;
}

void Recordset::setBookmark(int marca) {
    if (!d_->abierto) Cerrado();
    const int i = d_->visibles.indexOf(marca - 1);
    if (marca < 1 || i < 0) {
        throw ErrorLdv(kArgumentoInvalido,
                       QStringLiteral("El marcador %1 no corresponde a ningún registro visible").arg(marca));
    }
    d_->pos = i;
}

}  // namespace utilvex::bd

#pragma once
// A statement text with "?" parameters. Values are always bound:
//   QString -> text, bool -> 1/0, integers -> integer, double -> money (x 10,000),
//   QDate/QDateTime -> smalldatetime text "YYYY-MM-DD HH:MM:00", QByteArray -> blob,
//   an invalid or null QVariant -> NULL.
#include <QString>
#include <QVariant>
#include <memory>

namespace utilvex::bd {

class Conexion;
class Recordset;

class Comando {
public:
    Comando(Conexion& cnn, QString sql);
    void AgregaParametro(const QVariant& valor);
    void setParametros(const QVariantList& valores);
    void LimpiaParametros();
    // Runs the text; returns the rows affected (of the last statement of a text
    // of several statements, which take no parameters).
    long long Ejecuta();
    std::unique_ptr<Recordset> AbreRecordset();
    const QString& Texto() const { return sql_; }

private:
    Conexion& cnn_;
    QString sql_;
    QVariantList parametros_;
};

// Quotes a text as an SQL string literal for the DEFAULT of a table definition,
// the one place where a value cannot be bound: doubles apostrophes, refuses
// control characters (throws ErrorLdv kValorInvalido).
QString CitaLiteral(const QString& texto);

}  // namespace utilvex::bd

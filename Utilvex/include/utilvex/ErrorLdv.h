#pragma once
#include <QByteArray>
#include <QString>
#include <exception>

namespace utilvex {

// The error every component throws: a number and a Spanish description.
// Database failures carry the provider's number; the library's own refusals
// carry the numbers of NumerosError.h.
class ErrorLdv : public std::exception {
public:
    ErrorLdv(long numero, QString descripcion)
        : numero_(numero), descripcion_(std::move(descripcion)), utf8_(descripcion_.toUtf8()) {}
    long Numero() const noexcept { return numero_; }
    const QString& Descripcion() const noexcept { return descripcion_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    long numero_;
    QString descripcion_;
    QByteArray utf8_;
};

}  // namespace utilvex

#pragma once
#include <QByteArray>
#include <QString>
#include <exception>

namespace base {

// The error every component throws: a number and a Spanish description.
// Database failures carry the provider's number; each component's own refusals
// carry the numbers of its one header of error numbers. It lives here, below
// every component, so that the screens' one catch (utilvex::ErrorLdv, the same
// class) takes the errors of the components that do not use Utilvex too.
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

}  // namespace base

#pragma once
// The program's application object. Its event delivery is the one place where an
// exception that leaves an event handler or a slot ends: it is shown in an error
// box (the layer's errors as "number: description", any other with a fixed text)
// and the program goes on; the write it interrupted rolls back with its
// transaction object.
#include <QApplication>
#include <QString>

namespace ledvora {

class AplicacionLdv : public QApplication {
    Q_OBJECT

public:
    // "Ocurrió un error inesperado, la operación no se completó"
    static const QString kTextoInesperado;

    AplicacionLdv(int& argc, char** argv);

    bool notify(QObject* receptor, QEvent* evento) override;
};

}  // namespace ledvora

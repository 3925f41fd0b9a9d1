/*
 * Builds the Qt input mask of an account box and reads the box back through LimpiaTextoCuenta,
 * which works on text alone and needs no box.
 */
#include "shell/CajaCuenta.h"

#include <QLineEdit>
#include <QStringList>

#include "utilvex/clsBiblioFunc.h"

namespace ledvora {

QString MascaraQtCuenta(const QString& mascaraEmpresa) {
    QString mascara = utilvex::clsBiblioFunc().MascCapCta(mascaraEmpresa);
    mascara.replace(QLatin1Char('#'), QLatin1Char('0'));
    return mascara;
}

void PreparaCajaCuenta(QLineEdit& caja, const QString& mascaraEmpresa) {
    caja.setInputMask(MascaraQtCuenta(mascaraEmpresa));
    caja.clear();
}

QString LimpiaTextoCuenta(const QString& texto) {
    QStringList segmentos = texto.split(QLatin1Char('-'));
    // Trimming comes first so that a segment of blanks counts as empty below: "1000-5 -  " gives
    // "1000-5".
    for (QString& s : segmentos) s = s.trimmed();
    while (!segmentos.isEmpty() && segmentos.last().isEmpty()) segmentos.removeLast();
    return segmentos.join(QLatin1Char('-'));
}

QString LeeCajaCuenta(const QLineEdit& caja) { return LimpiaTextoCuenta(caja.text()); }

}  // namespace ledvora

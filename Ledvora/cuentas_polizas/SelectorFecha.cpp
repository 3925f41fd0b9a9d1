#include "cuentas_polizas/SelectorFecha.h"

#include <QLocale>

#include "base/Regional.h"

namespace ledvora {

SelectorFecha::SelectorFecha(QWidget* padre) : CajaFecha(padre) {
    // Typed text is read with the same month names the regional settings write.
    setLocale(QLocale(QLocale::Spanish, QLocale::Mexico));
    setDisplayFormat(QStringLiteral("ddMMMMyyyy"));
    setCalendarPopup(true);
}

QString SelectorFecha::textFromDateTime(const QDateTime& momento) const {
    const QDate d = momento.date();
    return QStringLiteral("%1%2%3")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(base::regional::MesCompleto(d.month()))
        .arg(d.year(), 4, 10, QLatin1Char('0'));
}

}  // namespace ledvora

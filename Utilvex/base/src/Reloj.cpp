/*
 * Answers the current moment from an environment variable while it holds a valid ISO date,
 * otherwise from the system clock; a fixed moment therefore applies process-wide, without
 * milliseconds.
 */
#include "base/Reloj.h"

namespace base {
namespace {
constexpr char kVariable[] = "LEDVORA_RELOJ";
}

QDateTime Ahora() {
    const QString fijo = qEnvironmentVariable(kVariable);
    if (!fijo.isEmpty()) {
        const QDateTime m = QDateTime::fromString(fijo, Qt::ISODate);
        if (m.isValid()) return m;
    }
    return QDateTime::currentDateTime();
}

QDate Hoy() { return Ahora().date(); }

void FijaReloj(const QDateTime& momento) { qputenv(kVariable, momento.toString(Qt::ISODate).toUtf8()); }

void LiberaReloj() { qunsetenv(kVariable); }

}  // namespace base

#pragma once
// The one clock of the system: every "today" and "now" of the code comes from here.
// Tests fix it. The fixed time lives in the process environment (LEDVORA_RELOJ,
// ISO text), so every library that links this code sees the same clock.
#include <QDate>
#include <QDateTime>

namespace base {

QDateTime Ahora();
QDate Hoy();
void FijaReloj(const QDateTime& momento);  // tests only
void LiberaReloj();

}  // namespace base

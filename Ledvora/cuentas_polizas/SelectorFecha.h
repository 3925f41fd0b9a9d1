#pragma once
// The date picker of the journal-entry screens: custom form "ddMMMMyyyy", the
// month in full as base's regional settings name it ("05enero2004"), with a
// calendar pop-up, typed as every date box is (CajaFecha).
#include "shell/CajaFecha.h"

namespace ledvora {

class SelectorFecha : public CajaFecha {
    Q_OBJECT

public:
    explicit SelectorFecha(QWidget* padre = nullptr);

protected:
    QString textFromDateTime(const QDateTime& momento) const override;
};

}  // namespace ledvora

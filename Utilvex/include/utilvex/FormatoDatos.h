#pragma once
// The data-format object of a grid column: each time the grid is about to show a
// value of a column that uses it, it hands the object the value, which the object
// may replace by what is to be shown (an account key with its dashes, say). The
// query objects give the screens such objects and raise an event from Formatea.
#include <QVariant>

namespace utilvex {

class FormatoDatos {
public:
    FormatoDatos() = default;
    FormatoDatos(const FormatoDatos&) = delete;
    FormatoDatos& operator=(const FormatoDatos&) = delete;
    virtual ~FormatoDatos() = default;

    virtual void Formatea(QVariant& Valor) = 0;
};

}  // namespace utilvex

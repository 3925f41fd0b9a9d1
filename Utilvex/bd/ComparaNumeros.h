#pragma once
// Number comparisons shared by the criterion's evaluator and the sort order.
#include <QMetaType>
#include <QVariant>

namespace utilvex::bd {

inline int ComparaDoble(double a, double b) { return a < b ? -1 : (a > b ? 1 : 0); }

// Whether a raw value (as SQLite gives it) is a number rather than a text or a blob.
inline bool EsNumerico(const QVariant& v) {
    const int t = v.typeId();
    return t == QMetaType::LongLong || t == QMetaType::Int || t == QMetaType::Double || t == QMetaType::ULongLong ||
           t == QMetaType::UInt || t == QMetaType::Bool;
}

}  // namespace utilvex::bd

#pragma once
// The collation's comparison on the fast paths of the criterion and the sort:
// plain ASCII texts (most keys and names) compared on their bytes, folded as they
// go, with the result the general path (Colacion.h) gives. Plain ASCII bytes are
// the code units of their text, so bytes and QString compare alike.
#include <QString>
#include <QStringView>
#include <algorithm>
#include <cstddef>
#include <string_view>

#include "utilvex/bd/Colacion.h"

namespace utilvex::bd {

inline char16_t MinusculaAscii(char16_t x) { return (x >= 'A' && x <= 'Z') ? char16_t(x + 32) : x; }

inline bool EsAscii(QStringView s) {
    for (QChar c : s)
        if (c.unicode() >= 0x80) return false;
    return true;
}

inline bool EsAscii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// <0, 0 or >0, ASCII letters compared without regard to case; trailing blanks count.
inline int ComparaAsciiSinCaso(QStringView a, QStringView b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x >= 'A' && x <= 'Z') x = char16_t(x + 32);
        if (y >= 'A' && y <= 'Z') y = char16_t(y + 32);
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

inline int ComparaAsciiSinCaso(std::string_view a, QStringView b) {
    const std::size_t nb = static_cast<std::size_t>(b.size());
    const std::size_t n = std::min(a.size(), nb);
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t x = MinusculaAscii(static_cast<unsigned char>(a[i]));
        const char16_t y = MinusculaAscii(b[static_cast<qsizetype>(i)].unicode());
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == nb ? 0 : (a.size() < nb ? -1 : 1);
}

inline int ComparaAsciiSinCaso(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t x = MinusculaAscii(static_cast<unsigned char>(a[i]));
        const char16_t y = MinusculaAscii(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Code-unit order of ASCII bytes against a text, letter case counting.
inline int ComparaExacto(std::string_view a, QStringView b) {
    const std::size_t nb = static_cast<std::size_t>(b.size());
    const std::size_t n = std::min(a.size(), nb);
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t x = static_cast<unsigned char>(a[i]);
        const char16_t y = b[static_cast<qsizetype>(i)].unicode();
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == nb ? 0 : (a.size() < nb ? -1 : 1);
}

inline int ComparaExacto(std::string_view a, std::string_view b) {
    const int r = a.compare(b);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

// The collation's key of a text with its trailing blanks kept: a like pattern
// "Caja *" must not lose the blank that ends its prefix.
QString PliegaConBlancos(const QString& s);

// A value (trailing blanks ignored) against a literal already folded and without
// trailing blanks; an ASCII value is compared without building strings.
int ComparaPlegado(QStringView valor, const QString& literalPlegado);

// Whether `patron` (ASCII, folded) appears case-blind in `valor` at `desde`, the
// value read as if blank-padded to `largo` bytes.
inline bool CoincideEn(std::string_view valor, std::size_t largo, std::size_t desde, QStringView patron) {
    const std::size_t n = static_cast<std::size_t>(patron.size());
    if (desde + n > largo) return false;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t k = desde + i;
        const char16_t x = k < valor.size() ? MinusculaAscii(static_cast<unsigned char>(valor[k])) : u' ';
        if (x != MinusculaAscii(patron[static_cast<qsizetype>(i)].unicode())) return false;
    }
    return true;
}

}  // namespace utilvex::bd

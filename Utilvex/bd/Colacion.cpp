/*
 * Compares and folds texts with trailing blanks and letter case ignored. PliegaTexto builds the
 * key that the general comparison uses; ComparaUtf8 works on the bytes and turns to that path when
 * a byte beyond ASCII matters. ComparaPlegado takes a literal folded beforehand, so only the value
 * is prepared at each call.
 */
#include "utilvex/bd/Colacion.h"

#include <algorithm>

#include "ColacionAscii.h"

namespace utilvex::bd {
namespace {

// Cutting byte by byte cannot split a UTF-8 character, whose multibyte forms hold no byte below
// 0x80. Tabs and line breaks stay.
int QuitaBlancosFinales(const char* s, int n) {
    while (n > 0 && s[n - 1] == ' ') --n;
    return n;
}

}  // namespace

QString SinBlancosFinales(const QString& texto) { return SinBlancosFinales(QStringView(texto)).toString(); }

// Upper case comes before the folding so that letters sharing an upper form get one key: "Straße "
// becomes "STRASSE" and then "strasse".
QString PliegaTexto(const QString& texto) { return SinBlancosFinales(texto).toUpper().toCaseFolded(); }

int ComparaTexto(const QString& a, const QString& b) {
    const int r = PliegaTexto(a).compare(PliegaTexto(b));
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int ComparaUtf8(const char* a, int na, const char* b, int nb) {
    na = QuitaBlancosFinales(a, na);
    nb = QuitaBlancosFinales(b, nb);
    // Plain ASCII (the keys and most texts): fold in place, no allocation. The result
    // is the one of the general path, which folds every ASCII letter the same way.
    const auto* ua = reinterpret_cast<const unsigned char*>(a);
    const auto* ub = reinterpret_cast<const unsigned char*>(b);
    const int n = na < nb ? na : nb;
    int i = 0;
    for (; i < n; ++i) {
        const unsigned char ca = ua[i], cb = ub[i];
        // Leaves i below n, which skips the tail test and sends both whole texts to the general
        // path.
        if ((ca | cb) & 0x80) break;
        const char16_t fa = MinusculaAscii(ca), fb = MinusculaAscii(cb);
        if (fa != fb) return fa < fb ? -1 : 1;
    }
    // The shared length is equal here, but the longer text's tail may still hold bytes beyond
    // ASCII. With none, the shorter sorts first: "ana" against "Anabel" gives -1.
    if (i == n) {
        bool ascii = true;
        for (int j = n; j < na && ascii; ++j) ascii = !(ua[j] & 0x80);
        for (int j = n; j < nb && ascii; ++j) ascii = !(ub[j] & 0x80);
        if (ascii) return na < nb ? -1 : (na > nb ? 1 : 0);
    }
    return ComparaTexto(QString::fromUtf8(a, na), QString::fromUtf8(b, nb));
}

// ---- ColacionAscii.h

QString PliegaConBlancos(const QString& s) {
    // Counted before folding because PliegaTexto drops them: "AB  " folds to "ab" and gets its two
    // blanks back.
    qsizetype blancos = 0;
    while (blancos < s.size() && s[s.size() - 1 - blancos] == QLatin1Char(' ')) ++blancos;
    QString p = PliegaTexto(s);
    if (blancos > 0) p.append(QString(blancos, QLatin1Char(' ')));
    return p;
}

int ComparaPlegado(QStringView valor, const QString& literalPlegado) {
    QStringView v = SinBlancosFinales(valor);
    if (EsAscii(v)) return ComparaAsciiSinCaso(v, literalPlegado);
    const QString p = PliegaTexto(v.toString());
    const int r = QStringView(p).compare(QStringView(literalPlegado));
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

}  // namespace utilvex::bd

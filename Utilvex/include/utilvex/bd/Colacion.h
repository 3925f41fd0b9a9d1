#pragma once
// The text comparison of the database layer: letter case and trailing blanks are
// ignored, as the server compares char and varchar values ("ÑANDÚ" equals "ñandú ").
//
// Every connection registers it with SQLite under the name "LDV". Table
// definitions give it to every key and text column, so that =, <, ORDER BY,
// GROUP BY, DISTINCT, UNIQUE and primary keys all compare the server's way:
//
//     CREATE TABLE Dpt001 (IDDep INTEGER PRIMARY KEY,
//                          Nombre TEXT COLLATE LDV NOT NULL CHECK (length(Nombre) <= 30))
//
// A comparison in a statement may also name it: "WHERE NumCta = ? COLLATE LDV".
// A column that must compare exactly (a stored hash) declares no collation.
//
// Case folding covers every letter, not only ASCII: the text is mapped to upper
// case with the full Unicode mapping ("ß" -> "SS") and then case-folded. Texts
// that compare equal sort together; the order of the folded texts is by code
// unit, the same on every machine (an index built on one workstation is valid on
// every other).
#include <QString>
#include <QStringView>
#include <cstddef>
#include <string_view>

namespace utilvex::bd {

inline constexpr const char* kNombreColacion = "LDV";

// The text without its trailing blanks (a char(n) value reads back padded to n).
QString SinBlancosFinales(const QString& texto);
inline QStringView SinBlancosFinales(QStringView s) {
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == u' ') --n;
    return s.left(n);
}
inline std::string_view SinBlancosFinales(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ') --n;
    return s.substr(0, n);
}

// The comparison key of a text: trailing blanks removed, case folded.
QString PliegaTexto(const QString& texto);
// <0, 0 or >0 as `a` sorts before, with or after `b` under the collation.
int ComparaTexto(const QString& a, const QString& b);
inline bool TextosIguales(const QString& a, const QString& b) { return ComparaTexto(a, b) == 0; }

// The collation's comparison on UTF-8 bytes (what SQLite calls).
int ComparaUtf8(const char* a, int na, const char* b, int nb);

}  // namespace utilvex::bd

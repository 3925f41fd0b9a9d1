#pragma once
// Reader and writer of the profile text format ("[SECCION]" lines and
// "clave=valor" lines) used by the settings file and the filter files.
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

namespace base {

struct OpcionesLectura {
    int maxCaracteres = -1;      // characters kept (counted in characters, never splitting one); -1 = all
    bool quitaComillas = false;  // remove one pair of enclosing quotes ("..." or '...')
};

// Value of `clave` in `seccion` of the file `archivo` (full path). Section and key
// names match trimmed and without regard to letter case (in reader and writer alike); the value is the text after the
// first
// "=", with the blanks around it removed, cut to maxCaracteres and trimmed again.
// std::nullopt: no file, no section or no key. An empty value gives "".
std::optional<QString> LeeValor(const QString& archivo, const QString& seccion, const QString& clave,
                                const OpcionesLectura& op = {});

// Settings-reader flavour: a missing key and an empty value both give std::nullopt.
std::optional<QString> LeeValorNoVacio(const QString& archivo, const QString& seccion, const QString& clave,
                                       int maxCaracteres);

// s without the blanks (spaces and tabs) the format removes around names and values.
QString Recorta(const QString& s);
// The first n characters of s (counted in characters, never splitting one); n < 0 keeps all.
QString CortaCaracteres(const QString& s, int n);

// Names of the sections of the file, in file order.
QStringList Secciones(const QString& archivo);
// Keys of a section, in file order.
QStringList Claves(const QString& archivo, const QString& seccion);

using ParesClaveValor = QList<QPair<QString, QString>>;

// Writes (adds or replaces) several keys of one section in one atomic replacement
// of the file (temporary file, then rename); every other line stays as it was.
// Names are written trimmed. An exclusive advisory lock (flock on "<file>.lock" beside it)
// is held around read, change and rename, so writes of two processes are never lost.
// The folder is created (mode 0700) when missing. False, with the file untouched,
// when the write failed, when the file exists but cannot be read, or when a name
// or value would break the file's lines (a line break anywhere, an empty key, a key
// holding "=" or starting with "[", a section name holding "]").
bool EscribeValores(const QString& archivo, const QString& seccion, const ParesClaveValor& pares);
bool EscribeValor(const QString& archivo, const QString& seccion, const QString& clave, const QString& valor);

// Keys of several sections written in one atomic replacement of the file, under
// the same lock, section after section (a missing section is added at the end, in
// this order). The same refusals as EscribeValores: one bad name or value and
// nothing is written.
struct ValoresSeccion {
    QString seccion;
    ParesClaveValor pares;
};
bool EscribeSecciones(const QString& archivo, const QList<ValoresSeccion>& secciones);

// Removes a whole section (all its lines), under the same lock. False when the write failed.
bool BorraSeccion(const QString& archivo, const QString& seccion);

// Reads the whole file as text: UTF-8, or Latin-1 when the bytes are not valid UTF-8.
// std::nullopt when the file cannot be read.
std::optional<QString> LeeTexto(const QString& archivo);
// Replaces the file atomically with `texto` in UTF-8, under the same lock.
bool EscribeTextoAtomico(const QString& archivo, const QString& texto);

// A file read and parsed once, for a caller that reads many keys of it: each
// Valor answers as LeeValor would on the file as it was when this was made.
class PerfilLeido {
public:
    explicit PerfilLeido(const QString& archivo);
    // False when the file did not exist or could not be read (then no key exists).
    bool Leido() const { return leido_; }
    std::optional<QString> Valor(const QString& seccion, const QString& clave, const OpcionesLectura& op = {}) const;
    // Names of the sections, in file order.
    const QStringList& Secciones() const { return secciones_; }

private:
    bool leido_ = false;
    QStringList secciones_;
    // Case-folded section name, then case-folded key: the raw value of the first such line.
    QHash<QString, QHash<QString, QString>> valores_;
};

}  // namespace base

#include "base/Perfil.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>

#include "base/Carpetas.h"

namespace base {
namespace {

// The section name of a "[name]" line, or nullopt for any other line.
std::optional<QString> NombreSeccion(const QString& linea) {
    const QString t = Recorta(linea);
    if (t.size() >= 2 && t.startsWith(u'[')) {
        const int cierre = t.indexOf(u']');
        if (cierre > 0) return Recorta(t.mid(1, cierre - 1));
    }
    return std::nullopt;
}

// Key and raw value of a "key=value" line.
std::optional<QPair<QString, QString>> ParClave(const QString& linea) {
    const int igual = linea.indexOf(u'=');
    if (igual < 0) return std::nullopt;
    return QPair<QString, QString>{Recorta(linea.left(igual)), Recorta(linea.mid(igual + 1))};
}

// Names are compared trimmed on both sides, so " Espacio " finds the "Espacio" it wrote.
bool MismoNombre(const QString& a, const QString& b) {
    return Recorta(a).compare(Recorta(b), Qt::CaseInsensitive) == 0;
}

// Exclusive advisory lock on "<file>.lock" beside the file, held while a writer reads,
// changes and replaces the file, so two running copies never lose each other's writes.
// The lock file itself is never removed: removing it would let two writers hold locks on
// two different files of the same name.
class BloqueoArchivo {
public:
    explicit BloqueoArchivo(const QString& archivo) {
        const QFileInfo info(archivo);
        if (!AseguraCarpeta(info.absolutePath())) return;
        const QByteArray ruta = QFile::encodeName(archivo + QStringLiteral(".lock"));
        fd_ = ::open(ruta.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0) return;
        int r;
        do r = ::flock(fd_, LOCK_EX);
        while (r < 0 && errno == EINTR);
        if (r < 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~BloqueoArchivo() {
        if (fd_ >= 0) ::close(fd_);  // closing releases the lock
    }
    BloqueoArchivo(const BloqueoArchivo&) = delete;
    BloqueoArchivo& operator=(const BloqueoArchivo&) = delete;
    bool Tomado() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// The value a read gives of a line's raw value: one pair of quotes removed when
// asked, cut to its characters, trimmed again.
QString ValorLeido(QString valor, const OpcionesLectura& op) {
    if (op.quitaComillas && valor.size() >= 2 &&
        ((valor.startsWith(u'"') && valor.endsWith(u'"')) || (valor.startsWith(u'\'') && valor.endsWith(u'\''))))
        valor = valor.mid(1, valor.size() - 2);
    return Recorta(CortaCaracteres(valor, op.maxCaracteres));
}

QStringList LineasDe(const QString& texto) {
    QString t = texto;
    if (t.startsWith(QChar(0xFEFF))) t.remove(0, 1);
    QStringList lineas = t.split(u'\n');
    for (QString& l : lineas)
        if (l.endsWith(u'\r')) l.chop(1);
    if (!lineas.isEmpty() && lineas.last().isEmpty()) lineas.removeLast();
    return lineas;
}

// A name or value that would break the line structure of the file (a line break
// anywhere, an "=" in a key, a key that reads as a section line) is refused.
bool RompeLineas(const QString& s) { return s.contains(u'\n') || s.contains(u'\r'); }

bool ParesValidos(const QString& seccion, const ParesClaveValor& pares) {
    if (Recorta(seccion).isEmpty() || RompeLineas(seccion) || seccion.contains(u']')) return false;
    for (const auto& [clave, valor] : pares) {
        const QString c = Recorta(clave);
        if (c.isEmpty() || RompeLineas(clave) || clave.contains(u'=') || c.startsWith(u'[')) return false;
        if (RompeLineas(valor)) return false;
    }
    return true;
}

// The lines of an existing file, or no lines for a file that does not exist yet.
// nullopt when the file exists but cannot be read: writing then would lose its lines.
std::optional<QStringList> LineasActuales(const QString& archivo, bool& crlf) {
    crlf = false;
    if (!QFileInfo::exists(archivo)) return QStringList();
    const auto texto = LeeTexto(archivo);
    if (!texto) return std::nullopt;
    crlf = texto->contains(QStringLiteral("\r\n"));
    return LineasDe(*texto);
}

// Replaces the file with the text; the caller holds the file's lock.
bool ReemplazaArchivo(const QString& archivo, const QString& texto) {
    const QFileInfo info(archivo);
    if (!AseguraCarpeta(info.absolutePath())) return false;
    QSaveFile f(archivo);
    if (!f.open(QIODevice::WriteOnly)) return false;
    // The settings hold the administrator key's hash: owner only, whatever the umask or the old mode.
    if (!f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        f.cancelWriting();
        return false;
    }
    const QByteArray bytes = texto.toUtf8();
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

}  // namespace

QString Recorta(const QString& s) {
    int ini = 0, fin = s.size();
    while (ini < fin && (s[ini] == u' ' || s[ini] == u'\t')) ++ini;
    while (fin > ini && (s[fin - 1] == u' ' || s[fin - 1] == u'\t' || s[fin - 1] == u'\r')) --fin;
    return s.mid(ini, fin - ini);
}

// Cuts to n characters without splitting a surrogate pair.
QString CortaCaracteres(const QString& s, int n) {
    if (n < 0) return s;
    int unidades = 0, caracteres = 0;
    while (unidades < s.size() && caracteres < n) {
        if (s[unidades].isHighSurrogate() && unidades + 1 < s.size() && s[unidades + 1].isLowSurrogate())
            unidades += 2;
        else
            unidades += 1;
        ++caracteres;
    }
    return s.left(unidades);
}

std::optional<QString> LeeTexto(const QString& archivo) {
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = f.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = utf8.decode(bytes);
    if (utf8.hasError()) texto = QString::fromLatin1(bytes);
    return texto;
}

bool EscribeTextoAtomico(const QString& archivo, const QString& texto) {
    const BloqueoArchivo bloqueo(archivo);
    return bloqueo.Tomado() && ReemplazaArchivo(archivo, texto);
}

std::optional<QString> LeeValor(const QString& archivo, const QString& seccion, const QString& clave,
                                const OpcionesLectura& op) {
    const auto texto = LeeTexto(archivo);
    if (!texto) return std::nullopt;
    bool enSeccion = false;
    for (const QString& linea : LineasDe(*texto)) {
        if (const auto sec = NombreSeccion(linea)) {
            enSeccion = MismoNombre(*sec, seccion);
            continue;
        }
        if (!enSeccion) continue;
        const auto par = ParClave(linea);
        if (!par || !MismoNombre(par->first, clave)) continue;
        return ValorLeido(par->second, op);
    }
    return std::nullopt;
}

std::optional<QString> LeeValorNoVacio(const QString& archivo, const QString& seccion, const QString& clave,
                                       int maxCaracteres) {
    auto v = LeeValor(archivo, seccion, clave, {maxCaracteres, false});
    if (v && v->isEmpty()) return std::nullopt;
    return v;
}

QStringList Secciones(const QString& archivo) {
    QStringList res;
    const auto texto = LeeTexto(archivo);
    if (!texto) return res;
    for (const QString& linea : LineasDe(*texto))
        if (const auto sec = NombreSeccion(linea)) res << *sec;
    return res;
}

QStringList Claves(const QString& archivo, const QString& seccion) {
    QStringList res;
    const auto texto = LeeTexto(archivo);
    if (!texto) return res;
    bool enSeccion = false;
    for (const QString& linea : LineasDe(*texto)) {
        if (const auto sec = NombreSeccion(linea)) {
            enSeccion = MismoNombre(*sec, seccion);
            continue;
        }
        if (enSeccion)
            if (const auto par = ParClave(linea)) res << par->first;
    }
    return res;
}

namespace {

// Puts the keys of one section into the lines: a key already in the section is
// replaced where it is, a new one goes after the section's last key, and a
// missing section is added at the end.
void PonValores(QStringList& lineas, const QString& seccion, const ParesClaveValor& pares) {
    // Finds the section: its header line and the line after its last key.
    int cabecera = -1, finSeccion = -1;
    for (int i = 0; i < lineas.size(); ++i) {
        if (const auto sec = NombreSeccion(lineas[i])) {
            if (cabecera >= 0) break;
            if (MismoNombre(*sec, seccion)) cabecera = i, finSeccion = i + 1;
            continue;
        }
        if (cabecera >= 0 && !Recorta(lineas[i]).isEmpty()) finSeccion = i + 1;
    }
    if (cabecera < 0) {
        lineas << QStringLiteral("[%1]").arg(Recorta(seccion));
        cabecera = lineas.size() - 1;
        finSeccion = lineas.size();
    }
    for (const auto& [clave, valor] : pares) {
        const QString nueva = Recorta(clave) + u'=' + valor;
        bool puesta = false;
        for (int i = cabecera + 1; i < finSeccion; ++i) {
            const auto par = ParClave(lineas[i]);
            if (par && MismoNombre(par->first, clave)) {
                lineas[i] = nueva;
                puesta = true;
                break;
            }
        }
        if (!puesta) lineas.insert(finSeccion++, nueva);
    }
}

}  // namespace

bool EscribeSecciones(const QString& archivo, const QList<ValoresSeccion>& secciones) {
    for (const auto& s : secciones)
        if (!ParesValidos(s.seccion, s.pares)) return false;
    const BloqueoArchivo bloqueo(archivo);
    if (!bloqueo.Tomado()) return false;
    bool crlf = false;
    auto actuales = LineasActuales(archivo, crlf);
    if (!actuales) return false;
    QStringList lineas = std::move(*actuales);
    for (const auto& s : secciones) PonValores(lineas, s.seccion, s.pares);
    const QString fin = crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    return ReemplazaArchivo(archivo, lineas.join(fin) + fin);
}

bool EscribeValores(const QString& archivo, const QString& seccion, const ParesClaveValor& pares) {
    return EscribeSecciones(archivo, {{seccion, pares}});
}

bool EscribeValor(const QString& archivo, const QString& seccion, const QString& clave, const QString& valor) {
    return EscribeValores(archivo, seccion, {{clave, valor}});
}

bool BorraSeccion(const QString& archivo, const QString& seccion) {
    if (!QFileInfo::exists(archivo)) return true;
    const BloqueoArchivo bloqueo(archivo);
    if (!bloqueo.Tomado()) return false;
    bool crlf = false;
    const auto lineas = LineasActuales(archivo, crlf);
    if (!lineas) return false;
    QStringList salida;
    bool enSeccion = false;
    for (const QString& linea : *lineas) {
        if (const auto sec = NombreSeccion(linea)) enSeccion = MismoNombre(*sec, seccion);
        if (!enSeccion) salida << linea;
    }
    const QString fin = crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    return ReemplazaArchivo(archivo, salida.isEmpty() ? QString() : salida.join(fin) + fin);
}

PerfilLeido::PerfilLeido(const QString& archivo) {
    const auto texto = LeeTexto(archivo);
    if (!texto) return;
    leido_ = true;
    QHash<QString, QString>* actual = nullptr;
    for (const QString& linea : LineasDe(*texto)) {
        if (const auto sec = NombreSeccion(linea)) {
            secciones_ << *sec;
            actual = &valores_[sec->toCaseFolded()];
            continue;
        }
        if (!actual) continue;
        // The first line of a key wins, as LeeValor stops at it.
        if (const auto par = ParClave(linea)) {
            const QString clave = par->first.toCaseFolded();
            if (!actual->contains(clave)) actual->insert(clave, par->second);
        }
    }
}

std::optional<QString> PerfilLeido::Valor(const QString& seccion, const QString& clave,
                                          const OpcionesLectura& op) const {
    const auto sec = valores_.constFind(Recorta(seccion).toCaseFolded());
    if (sec == valores_.cend()) return std::nullopt;
    const auto val = sec->constFind(Recorta(clave).toCaseFolded());
    if (val == sec->cend()) return std::nullopt;
    return ValorLeido(*val, op);
}

}  // namespace base

#pragma once
// Access to one filter file: the file Ruta + Nombre, read and written one key at
// a time through base's profile reader and writer, with Buffer as the one
// channel for values (a writer sets Buffer and writes; a reader reads and takes
// Buffer).
//
// The filter file of a company: in the settings folder, "FiltPers", the company
// number with at least three digits, ".flt". One section per query (key
// TotFilt: the filter sections ever made for it) and one per saved filter
// (<query>F001, ...: Leyenda, Descripcion, Activo "A" or "I", and one key per
// field named by the field's Id, holding its value as text).
//
// The component keeps one object per thread (ArchIniFiltDelHilo), shared by all
// its filter administrators; each points it at its company's file when it loads.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "base/Perfil.h"

namespace cribalo {

// The place and name of a company's filter file: Ruta is the settings folder and
// "/", Nombre "FiltPers" + the company number with at least three digits + ".flt"
// (company 7: FiltPers007.flt; company 1234: FiltPers1234.flt).
struct UbicacionFiltros {
    QString Ruta;
    QString Nombre;
};
UbicacionFiltros ArchivoFiltros(std::int16_t ClaveEmpresa);

class clsArchIniFilt {
public:
    clsArchIniFilt() = default;
    clsArchIniFilt(const clsArchIniFilt&) = delete;
    clsArchIniFilt& operator=(const clsArchIniFilt&) = delete;

    const QString& Ruta() const { return ruta_; }
    void setRuta(const QString& ruta);
    const QString& Nombre() const { return nombre_; }
    void setNombre(const QString& nombre);
    const QString& Buffer() const { return buffer_; }
    void setBuffer(const QString& buffer) { buffer_ = buffer; }
    QString Archivo() const { return ruta_ + nombre_; }

    // Reads key Entrada of section Seccion (names without regard to case; the
    // value trimmed, one pair of enclosing quotes removed, cut to 100 characters):
    // a value of one character or more goes to Buffer, True; a missing key,
    // section or file gives Buffer "Defecto", True; an empty value gives Buffer
    // "", False.
    bool LeeSecEnt(const QString& Seccion, const QString& Entrada);
    // Whether the last LeeSecEnt found its key (a missing one gave "Defecto").
    bool Encontrada() const { return encontrada_; }

    // Writes Buffer as the value of Entrada in Seccion, adding what is missing.
    // Each control character of the value (line breaks included) is written as a
    // blank, so no value forges a key or a section. False when the write failed;
    // Buffer is unchanged.
    bool EscSecEnt(const QString& Seccion, const QString& Entrada);
    // Keys of one or more sections in one replacement of the file, values
    // cleaned as EscSecEnt cleans them: all of them or, on failure, none.
    bool EscSecciones(QList<base::ValoresSeccion> secciones);
    // Removes a section with all its keys. False when that failed.
    bool EliminaSec(const QString& Seccion);

    // Creates the file empty when it does not exist (an exclusive create: a file
    // that appeared meanwhile is never emptied), and the settings folder (mode
    // 0700) when missing. A failure throws ErrorLdv (kArchivoFiltros).
    void Crea();
    bool Existo() const;

    // The section names of the file, in file order.
    QStringList Secciones();

    // While one of these lives, the object reads the file once and answers
    // every read from that one parse (again once after each write of its own):
    // for loading many sections. Another program's changes meanwhile are not seen.
    class LecturaUnica {
    public:
        explicit LecturaUnica(clsArchIniFilt& archivo);
        ~LecturaUnica();
        LecturaUnica(const LecturaUnica&) = delete;
        LecturaUnica& operator=(const LecturaUnica&) = delete;

    private:
        clsArchIniFilt& archivo_;
        bool previa_;
    };

private:
    std::optional<QString> Lee(const QString& seccion, const QString& entrada);
    const base::PerfilLeido* Leido();

    QString ruta_;
    QString nombre_;
    QString buffer_;
    bool encontrada_ = false;
    bool unaLectura_ = false;
    std::optional<base::PerfilLeido> leido_;
};

// The component's filter-file object of this thread, made on first use.
clsArchIniFilt& ArchIniFiltDelHilo();

}  // namespace cribalo

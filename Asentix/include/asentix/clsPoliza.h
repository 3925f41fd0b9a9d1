#pragma once
// One journal entry: its header and its lines, made with the entry and never
// replaced. Copying gives an independent entry (the capture screen keeps one as
// the entry before a change).
#include "asentix/clsCabPol.h"
#include "asentix/clsPartidas.h"

namespace asentix {

class clsPoliza {
public:
    clsPartidas& Partidas() { return partidas_; }
    const clsPartidas& Partidas() const { return partidas_; }
    clsCabPol& Cabeza() { return cabeza_; }
    const clsCabPol& Cabeza() const { return cabeza_; }

    // Empties the whole entry: the header's Clear, then the lines'.
    void LimpiaPartidas();
    // True when the national-currency debits and credits of every line, each total
    // rounded to cents (an exact half to the even cent), are equal. No lines: True.
    bool Cuadra() const;

private:
    clsCabPol cabeza_;
    clsPartidas partidas_;
};

}  // namespace asentix

#pragma once
// Fixture of the tests that build their own databases: the component as a fresh
// process has it, its messages written down in `mensajes`, and the settings file
// naming the installation's server, which the component's start routine reads.
// Both connection slots are emptied again after the test.
#include <gtest/gtest.h>

#include "EntornoPruebas.h"
#include "InstalacionPrueba.h"
#include "ReceptorPrueba.h"
#include "umbrava/Conexiones.h"
#include "utilvex/Mensajes.h"
#include "utilvex/clsBiblioFunc.h"

namespace pruebas {

class EntornoComponente : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaComponente();
        utilvex::FijaReceptorMensajes(&mensajes);
        EscribeIni(QStringLiteral("[ACCESO]\nServidor=") + kServidor + u'\n');
        utilvex::BiblioFunc().setNomSrv(kServidor);
    }
    void TearDown() override {
        umbrava::CnnBDGlobal().reset();
        umbrava::CnnBDEmp().reset();
        utilvex::FijaReceptorMensajes(nullptr);
    }

    ReceptorPrueba mensajes;
};

}  // namespace pruebas

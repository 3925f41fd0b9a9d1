#include "querant/ModVarGlb.h"

#include <mutex>

#include "umbrava/Conexiones.h"
#include "umbrava/ModAcceso.h"
#include "utilvex/Mensajes.h"

namespace querant {
namespace {

struct EstadoHilo {
    bool iniciado = false;
    VarGlb vars;
};

EstadoHilo& Hilo() {
    thread_local EstadoHilo estado;
    return estado;
}

// A read-only connection to a database of the server.
std::unique_ptr<utilvex::bd::Conexion> AbreSoloLectura(const QString& servidor, const QString& baseDatos) {
    auto cnn = std::make_unique<utilvex::bd::Conexion>();
    cnn->setProveedor(QStringLiteral("SQLOLEDB"));
    cnn->setPropiedad(QStringLiteral("Data Source"), servidor);
    cnn->setPropiedad(QStringLiteral("Initial Catalog"), baseDatos);
    cnn->setPropiedad(QStringLiteral("Integrated Security"), QStringLiteral("SSPI"));
    cnn->setPropiedad(QStringLiteral("Mode"), QStringLiteral("Read"));
    cnn->Abrir();
    return cnn;
}

// The message sink is the process's: while one thread starts, every message of the
// access component goes nowhere (it has no one to be shown to), and the starts of
// several threads take turns.
class SinMensajes : public utilvex::ReceptorMensajes {
public:
    SinMensajes() : cerrojo_(Turno()), anterior_(utilvex::ReceptorActual()) { utilvex::FijaReceptorMensajes(this); }
    ~SinMensajes() override { utilvex::FijaReceptorMensajes(anterior_); }
    void Mensaje(const QString&, const QString&, utilvex::IconoMensaje) override {}

private:
    static std::mutex& Turno() {
        static std::mutex m;
        return m;
    }
    std::lock_guard<std::mutex> cerrojo_;
    utilvex::ReceptorMensajes* anterior_;
};

// The company's register row. The access component reads it only over the thread's
// CnnBDGlobal, which nothing opens in an outside caller's process: the register is
// opened here, read-only, just for that read.
std::unique_ptr<umbrava::ClsEmpresa> LeeEmpresa(std::int16_t numero) {
    umbrava::AseguraInicioModAcceso();
    auto& global = umbrava::CnnBDGlobal();
    const bool propia = !umbrava::EstaAbierta(global);
    if (propia) {
        try {
            global = AbreSoloLectura(utilvex::BiblioFunc().NomSrv(), utilvex::BiblioFunc().BaseDatosEmp());
        } catch (...) {
            global.reset();  // no register: the company cannot be made
            return nullptr;
        }
    }
    std::unique_ptr<umbrava::ClsEmpresa> empresa;
    try {
        empresa = std::make_unique<umbrava::ClsEmpresa>();
        empresa->Crea(numero, umbrava::Real);
    } catch (...) {
        empresa.reset();
    }
    if (propia) global.reset();
    if (!empresa || empresa->FEstado() == umbrava::NOCREADA || empresa->FEstado() == umbrava::INICIALIZADA) {
        return nullptr;
    }
    // The row's recordset belongs to the register's connection, which is gone.
    empresa->setRsEmpresas(nullptr);
    return empresa;
}

}  // namespace

VarGlb& ModVarGlb() {
    EstadoHilo& h = Hilo();
    if (!h.iniciado) {
        h.iniciado = true;
        Main(h.vars);
    }
    return h.vars;
}

void ReiniciaModVarGlb() {
    EstadoHilo& h = Hilo();
    h.vars.Cnn.reset();
    h.vars.Periodo.reset();
    h.vars.Empresa.reset();
    h.vars.Estado = edoSrvBien;
    h.iniciado = false;
}

void Main(VarGlb& v) {
    const SinMensajes silencio;
    v.Estado = edoSrvBien;
    v.Empresa.reset();
    v.Periodo.reset();
    v.Cnn.reset();

    std::int16_t numero = 1;
    try {
        if (!v.BiblioFunc.ObtClvUltEmpSel(numero)) {
            v.Estado = edoSrvErrSinNumEmp;
            return;
        }
    } catch (...) {
        v.Estado = edoSrvErrSinNumEmp;
        return;
    }

    v.Empresa = LeeEmpresa(numero);
    if (!v.Empresa) {
        v.Estado = edoSrvErrSinObjEmp;
        return;
    }

    try {
        QDate fecIni, fecFin;
        bool esPerAjt = false;
        if (!v.BiblioFunc.ObtParPerAct(fecIni, fecFin, esPerAjt)) {
            v.Estado = edoSrvErrSinParPer;
            return;
        }
        auto periodo = std::make_unique<umbrava::ClsPeriodo>();
        if (esPerAjt) {
            periodo->CreaPerAjt(fecIni.year());
        } else {
            periodo->CreaConFIniyFFin(fecIni, fecFin);
        }
        v.Periodo = std::move(periodo);
    } catch (...) {
        v.Estado = edoSrvErrSinParPer;
        return;
    }

    try {
        v.Cnn = AbreSoloLectura(v.Empresa->Servidor(), v.Empresa->NomBaseDatos());
    } catch (...) {
        v.Cnn.reset();
        v.Estado = edoSrvErrSinObjCnn;
    }
}

}  // namespace querant

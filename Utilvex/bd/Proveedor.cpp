#include "Proveedor.h"

#include "ConexionPg.h"
#include "ConexionSqlite.h"

namespace utilvex::bd {

std::unique_ptr<Proveedor> CreaProveedor(Conexion& cnn, const QString& servidor) {
    if (EsServidorPg(servidor)) return std::make_unique<ProveedorPg>(cnn, servidor);
    return std::make_unique<ProveedorSqlite>(cnn);
}

}  // namespace utilvex::bd

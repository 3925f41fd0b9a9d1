// The command-line tool over the C interface, for scripts: it prints what the call
// answers as CSV lines (RFC 4180 quoting) and exits with the call's code.
#include <QString>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "querant/Prefijos.h"
#include "querant/querant.h"

namespace {

constexpr int kErrorDeUso = 64;

constexpr const char* kUso =
    "Funciones especiales para las consultas de TOVALIX Ver. Beta2\n"
    "\n"
    "Uso:\n"
    "  querant estado\n"
    "      El resultado del arranque: 0 bien; 1 sin empresa; 2 sin última empresa en\n"
    "      Ledvora.ini; 3 sin período actual; 4 sin conexión a la base de la empresa.\n"
    "  querant cta CUENTA CODIGO\n"
    "      Un dato de una cuenta (\"1000-001\"); CODIGO por nombre o por número:\n"
    "      T N D SI SIC SIEP C CC CEP A AC AEP SF SFC SFEP PA PM PACM M DEP (1 a 20).\n"
    "  querant matcta DESDE HASTA OPCIONES\n"
    "      Varios datos de cada cuenta del rango, una línea por cuenta: la clave y un\n"
    "      dato por opción; OPCIONES son nombres de T a PACM separados por \",\" (\"SI,SF\").\n"
    "\n"
    "Salida: líneas CSV; importes con punto y cuatro decimales, sin separador de miles\n"
    "ni signo de moneda; un valor vacío es una línea vacía. El estado de salida es el\n"
    "código de la llamada (el del arranque para \"estado\"): 0 respuesta dada, 1 arranque\n"
    "fallido, 2 cuenta inválida, 3 falla al ejecutar, 4 sin resultado, 5 código u\n"
    "opción inválidos, 6 límite del rango inválido; 64 error de uso.\n";

int ErrorDeUso(const char* detalle) {
    if (detalle) std::fprintf(stderr, "querant: %s\n\n", detalle);
    std::fputs(kUso, stderr);
    return kErrorDeUso;
}

// One CSV field appended to `linea`: quoted, with its quotes doubled, when it holds a
// comma, a quote or a line break. Most values fit the first buffer: one call each.
void AgregaCampo(std::string& linea, const QuerantValor* valor) {
    char corto[256];
    std::string largo;
    std::string_view texto(corto, querant_valor_texto(valor, corto, sizeof corto));
    if (texto.size() >= sizeof corto) {
        largo.assign(texto.size(), '\0');
        querant_valor_texto(valor, largo.data(), largo.size() + 1);
        texto = largo;
    }
    if (texto.find_first_of(",\"\r\n") == std::string_view::npos) {
        linea += texto;
        return;
    }
    linea += '"';
    for (const char c : texto) {
        if (c == '"') linea += '"';
        linea += c;
    }
    linea += '"';
}

void EscribeLinea(const std::string& linea) {
    std::fwrite(linea.data(), 1, linea.size(), stdout);
    std::fputc('\n', stdout);
}

// The code of a name of the table, or of a number; 0 (a value outside the codes) for
// anything else, which the call refuses as it refuses any other.
int Codigo(const char* texto) {
    if (const querant::Prefijo* p = querant::PrefijoDeNombre(QString::fromUtf8(texto))) return p->codigo;
    char* fin = nullptr;
    errno = 0;
    const long n = std::strtol(texto, &fin, 10);
    if (*texto == '\0' || *fin != '\0' || errno != 0 || n < 1 || n > 1000) return 0;
    return static_cast<int>(n);
}

int Estado() {
    const int estado = querant_estado();
    EscribeLinea(std::to_string(estado));
    return estado;
}

int Cta(const char* cuenta, const char* codigo) {
    QuerantValor* valor = nullptr;
    const int error = querant_cta(cuenta, Codigo(codigo), &valor);
    if (error == QUERANT_NoErr) {
        std::string linea;
        AgregaCampo(linea, valor);
        EscribeLinea(linea);
    }
    querant_libera_valor(valor);
    return error;
}

int MatCta(const char* desde, const char* hasta, const char* opciones) {
    QuerantMatriz* matriz = nullptr;
    const int error = querant_matcta(desde, hasta, opciones, &matriz);
    // The whole answer written at once.
    std::string salida;
    salida.reserve(querant_matriz_filas(matriz) * (querant_matriz_columnas(matriz) * 24 + 1));
    for (std::size_t f = 0; f < querant_matriz_filas(matriz); ++f) {
        for (std::size_t c = 0; c < querant_matriz_columnas(matriz); ++c) {
            if (c > 0) salida += ',';
            AgregaCampo(salida, querant_matriz_celda(matriz, f, c));
        }
        salida += '\n';
    }
    std::fwrite(salida.data(), 1, salida.size(), stdout);
    querant_libera_matriz(matriz);
    return error;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return ErrorDeUso(nullptr);
    const std::string_view orden = argv[1];
    if (orden == "-h" || orden == "--help" || orden == "ayuda") {
        std::fputs(kUso, stdout);
        return 0;
    }
    int resultado = kErrorDeUso;
    if (orden == "estado" && argc == 2) {
        resultado = Estado();
    } else if (orden == "cta" && argc == 4) {
        resultado = Cta(argv[2], argv[3]);
    } else if (orden == "matcta" && argc == 5) {
        resultado = MatCta(argv[2], argv[3], argv[4]);
    } else if (orden == "estado" || orden == "cta" || orden == "matcta") {
        return ErrorDeUso("número de argumentos equivocado");
    } else {
        return ErrorDeUso("orden desconocida");
    }
    std::fflush(stdout);
    // The tool only reads: the end of the process lets its connections go, without
    // freeing, at every call of a script, the schemas they parsed.
    std::_Exit(resultado);
}

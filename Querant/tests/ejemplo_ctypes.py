#!/usr/bin/env python3
"""How a Python script reads account figures through the Querant library.

    python3 ejemplo_ctypes.py /path/to/libquerant.so

Prints one line per answer, fields separated by "|": the call, its arguments, the
result code and the value's kind and text. Every handle is freed.
"""
import ctypes
import sys

lib = ctypes.CDLL(sys.argv[1])

c_char_p, c_int, c_size_t, c_void_p = ctypes.c_char_p, ctypes.c_int, ctypes.c_size_t, ctypes.c_void_p
lib.querant_estado.restype = c_int
lib.querant_empresa.restype = c_void_p
lib.querant_periodo.restype = c_void_p
for nombre in ("querant_empresa_propiedad", "querant_periodo_propiedad"):
    getattr(lib, nombre).argtypes = [c_void_p, c_char_p, ctypes.POINTER(c_void_p)]
    getattr(lib, nombre).restype = c_int
lib.querant_cta.argtypes = [c_char_p, c_int, ctypes.POINTER(c_void_p)]
lib.querant_cta.restype = c_int
lib.querant_matcta.argtypes = [c_char_p, c_char_p, c_char_p, ctypes.POINTER(c_void_p)]
lib.querant_matcta.restype = c_int
lib.querant_valor_tipo.argtypes = [c_void_p]
lib.querant_valor_tipo.restype = c_int
lib.querant_valor_numero.argtypes = [c_void_p]
lib.querant_valor_numero.restype = ctypes.c_double
lib.querant_valor_texto.argtypes = [c_void_p, c_char_p, c_size_t]
lib.querant_valor_texto.restype = c_size_t
lib.querant_matriz_filas.argtypes = [c_void_p]
lib.querant_matriz_filas.restype = c_size_t
lib.querant_matriz_columnas.argtypes = [c_void_p]
lib.querant_matriz_columnas.restype = c_size_t
lib.querant_matriz_celda.argtypes = [c_void_p, c_size_t, c_size_t]
lib.querant_matriz_celda.restype = c_void_p
for nombre in ("valor", "matriz", "empresa", "periodo"):
    getattr(lib, "querant_libera_" + nombre).argtypes = [c_void_p]
    getattr(lib, "querant_libera_" + nombre).restype = None


def texto(valor):
    """The value's text: first the size, then the bytes."""
    necesarios = lib.querant_valor_texto(valor, None, 0)
    buffer = ctypes.create_string_buffer(necesarios + 1)
    lib.querant_valor_texto(valor, buffer, necesarios + 1)
    return buffer.value.decode("utf-8")


def celda(valor):
    return "%d:%s" % (lib.querant_valor_tipo(valor), texto(valor))


def propiedad(funcion, manejador, nombre):
    valor = c_void_p()
    error = funcion(manejador, nombre.encode(), ctypes.byref(valor))
    linea = "%s|%d|%s" % (nombre, error, celda(valor) if error == 0 else "")
    lib.querant_libera_valor(valor)
    return linea


print("estado|%d" % lib.querant_estado())

empresa = lib.querant_empresa()
for nombre in ("Clave", "Nombre", "Mascara", "PerAjuste", "Nada"):
    print("empresa|" + propiedad(lib.querant_empresa_propiedad, empresa, nombre))
lib.querant_libera_empresa(empresa)

periodo = lib.querant_periodo()
for nombre in ("EsPerAjt", "ClvIniPer", "FechaInicial", "FechaFinal"):
    print("periodo|" + propiedad(lib.querant_periodo_propiedad, periodo, nombre))
lib.querant_libera_periodo(periodo)

for cuenta, codigo in (("1000", 13), ("1000-001-01", 3), ("1000-001-02", 19), ("1000-001-04", 13), ("", 13),
                      ("1000", 20)):
    valor = c_void_p()
    error = lib.querant_cta(cuenta.encode(), codigo, ctypes.byref(valor))
    extra = "|%.4f" % lib.querant_valor_numero(valor) if lib.querant_valor_tipo(valor) == 1 else ""
    print("cta|%s|%d|%d|%s%s" % (cuenta, codigo, error, celda(valor) if error == 0 else "", extra))
    lib.querant_libera_valor(valor)

for desde, hasta, opciones in (("1000", "1999", "SI,SF"), ("6000", "6999", "SF"), ("1000", "1999", "SI, SF")):
    matriz = c_void_p()
    error = lib.querant_matcta(desde.encode(), hasta.encode(), opciones.encode(), ctypes.byref(matriz))
    filas = []
    for f in range(lib.querant_matriz_filas(matriz)):
        columnas = range(lib.querant_matriz_columnas(matriz))
        filas.append(",".join(celda(lib.querant_matriz_celda(matriz, f, c)) for c in columnas))
    print("matcta|%s|%s|%s|%d|%s" % (desde, hasta, opciones, error, ";".join(filas)))
    lib.querant_libera_matriz(matriz)

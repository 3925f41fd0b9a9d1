#pragma once
// Every test runs with LEDVORA_DIR and LEDVORA_DATOS pointing at two fresh
// temporary folders, removed after the test, and with the clock released.
#include <QDate>
#include <QString>
#include <QStringList>

class QApplication;
#include <functional>
#include <ostream>

namespace pruebas {

QString CarpetaConfig();  // this test's settings folder
QString CarpetaDatos();   // this test's data folder

// The PostgreSQL test server ("pg:" and the service LEDVORA_PG_SERVICIO names),
// or "" when the tests run without one. Its databases are dropped before every test.
QString ServidorPg();
// Drops every database of the PostgreSQL test server but the maintenance one, as
// before every test (a case of a table starting afresh); nothing without a server.
void VaciaServidorPg();

// A database of this test's server kept aside as it stands, put back, or removed,
// by name (on the SQLite files, its file). No connection to it may be open.
void GuardaBase(const QString& servidor, const QString& nombre);
void RestauraBase(const QString& servidor, const QString& nombre);
void BorraBase(const QString& servidor, const QString& nombre);
// The names of the databases of this test's server, sorted (on the SQLite files,
// its data folder's), the maintenance database and the hidden ones left out.
QStringList BasesDeDatos(const QString& servidor);
// A database put out of reach of new connections, the open ones kept (on the
// SQLite files, its file moved aside), and given back.
void ApartaBase(const QString& servidor, const QString& nombre);
void DevuelveBase(const QString& servidor, const QString& nombre);
// A database of that name that exists but cannot be read: on the SQLite files a
// file that is no database, on the server one that takes no connections.
void CreaBaseIlegible(const QString& servidor, const QString& nombre);
// Leaves this test nowhere to keep a database: on the SQLite files a data folder
// that cannot be one; with a server, settings naming a service that does not exist.
void SinLugarParaBases();
// A copy of a database under another name (on the SQLite files, of its file).
void CopiaBase(const QString& servidor, const QString& nombre, const QString& copia);
// Waits until no session is left on a database of a server: a killed
// workstation's lives on until the server finds it gone (nothing on the files).
void EsperaSinSesiones(const QString& servidor, const QString& nombre);

// Registers an action run before every test (to reset a component's shared state).
void AntesDeCadaPrueba(std::function<void()> accion);

// Writes a whole settings file (Ledvora.ini) in this test's settings folder.
void EscribeIni(const QString& contenido);
// Reads a file of this test's settings folder ("" when missing).
QString LeeArchivoConfig(const QString& nombre);

// The application object a test program runs on: a plain QApplication unless a
// test program sets, before main, the program's own (its event delivery included).
using FabricaAplicacion = QApplication* (*)(int& argc, char** argv);
bool FijaFabricaAplicacion(FabricaAplicacion fabrica);

}  // namespace pruebas

// GoogleTest shows Qt texts and dates readably in its failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QDate& d, std::ostream* os) { *os << d.toString(Qt::ISODate).toStdString(); }

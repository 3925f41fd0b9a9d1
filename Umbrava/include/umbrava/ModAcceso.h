#pragma once
// The start routine of the access component. It fills the function library's
// shared values (server name, folder of the global database, defaults for new
// companies) and runs once per thread, before the first object of the
// component is used there: every class of the component calls
// AseguraInicioModAcceso() in its constructors.
namespace umbrava {

// Runs Main once in the calling thread (later calls return at once).
void AseguraInicioModAcceso();

// The routine itself: server name from the settings file; folder of the global
// database (of "master" while the global one does not exist, and then the
// defaults for new companies from the settings file; else fixed placeholders).
void MainModAcceso();

// Forgets that the routine ran in this thread (tests reset the component with it).
void ReiniciaModAcceso();

}  // namespace umbrava

#include "Procesos.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace pruebas {

pid_t IniciaProceso(const std::function<int()>& cuerpo) {
    std::fflush(nullptr);  // the parent's buffered output is not written twice
    const pid_t pid = ::fork();
    if (pid == 0) {
        int codigo = 1;
        try {
            codigo = cuerpo();
        } catch (...) {
            codigo = 2;
        }
        std::fflush(nullptr);
        ::_exit(codigo);  // no exit handlers: the runner's state belongs to the parent
    }
    return pid;
}

int EsperaProceso(pid_t pid) {
    int estado = 0;
    while (::waitpid(pid, &estado, 0) < 0)
        if (errno != EINTR) return -1;
    if (WIFEXITED(estado)) return WEXITSTATUS(estado);
    if (WIFSIGNALED(estado)) return 128 + WTERMSIG(estado);
    return -1;
}

std::vector<int> EnProcesos(int n, const std::function<int(int)>& cuerpo) {
    // Every child waits on the pipe until all are started, so they really run at once.
    int salida[2];
    if (::pipe(salida) != 0) return std::vector<int>(n, -1);
    std::vector<pid_t> hijos;
    for (int i = 0; i < n; ++i)
        hijos.push_back(IniciaProceso([&, i] {
            ::close(salida[1]);
            char c;
            while (::read(salida[0], &c, 1) < 0 && errno == EINTR) {}
            ::close(salida[0]);
            return cuerpo(i);
        }));
    ::close(salida[0]);
    ::close(salida[1]);  // end of file releases every child
    std::vector<int> codigos;
    for (pid_t pid : hijos) codigos.push_back(pid > 0 ? EsperaProceso(pid) : -1);
    return codigos;
}

}  // namespace pruebas

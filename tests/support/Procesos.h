#pragma once
// Real child processes for the concurrency and kill tests: each child is a fork of
// the test program, runs its body and ends with the body's exit code, never
// returning into the test runner.
#include <sys/types.h>

#include <functional>
#include <vector>

namespace pruebas {

// Starts a child that runs `cuerpo` and exits with its result (0 = fine).
pid_t IniciaProceso(const std::function<int()>& cuerpo);
// Waits for the child; its exit code, or 128 + the signal that ended it.
int EsperaProceso(pid_t pid);

// Runs `cuerpo(i)` for i = 0..n-1 in n processes at once, released together, and
// answers their exit codes in order.
std::vector<int> EnProcesos(int n, const std::function<int(int)>& cuerpo);

}  // namespace pruebas

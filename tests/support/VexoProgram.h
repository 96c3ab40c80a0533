#pragma once
// Runs the desktop program of this build and collects what it printed.
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace vexo_program {

struct Result {
    int status = -1;
    std::string output;  // stdout and stderr
};

inline std::string quote(const std::string& s) { return "'" + s + "'"; }

// `env` is put before the command ("NAME=value ").
inline Result runVexo(const std::string& args, const std::string& env = "") {
    const std::string cmd = env + quote(std::string(VEXO_BINARY_DIR) + "/vexo") + " " + args + " 2>&1";
    Result r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

} // namespace vexo_program

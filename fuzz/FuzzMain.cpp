// libFuzzer's entry. Every program runs the harness its name ends in
// (vexo_fuzz_tmx runs "tmx"), so one source serves them all.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "platform/FileUtils.h"

namespace {
vexo_fuzz::Entry s_entry = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::string program = (*argc > 0) ? (*argv)[0] : "";
    const std::string prefix = "vexo_fuzz_";
    const size_t at = program.rfind(prefix);
    const vexo_fuzz::Harness* harness =
        at == std::string::npos ? nullptr : vexo_fuzz::findHarness(program.substr(at + prefix.size()));
    if (!harness) {
        std::fprintf(stderr, "%s: no harness of that name\n", program.c_str());
        std::exit(2);
    }
    s_entry = harness->run;
    // Before anything asks for it: the default writable folder is the
    // player's own, and asking for it creates it.
    const char* tmp = std::getenv("TMPDIR");
    fennel2d::FileUtils::getInstance()->setWritablePath(tmp && *tmp ? tmp : "/tmp");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return s_entry(data, size); }

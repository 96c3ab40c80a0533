#pragma once
// What every fuzz harness shares. A harness is a plain function taking the
// input's bytes: libFuzzer calls it through LLVMFuzzerTestOneInput, and the
// test suite replays saved inputs through the same function. Each input runs
// in a Session: a scratch folder as the writable folder and search path, a
// null renderer, and every cache and store emptied again afterwards, so one
// input cannot change how the next one reads.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Value.h"
#include "render/null/NullRenderer.h"

namespace fennel2d {
class Node;
}

namespace vexo_fuzz {

using Entry = int (*)(const uint8_t* data, size_t size);

struct Harness {
    const char* name;  // also the name of its seed, dictionary and regression folders
    Entry run;
};

// Every harness, in one table (Harnesses.cpp).
const std::vector<Harness>& harnesses();
const Harness* findHarness(const std::string& name);

// A reader broke a promise the harness checks (a round trip that differs...).
struct CheckFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// Under libFuzzer a failed check aborts, which it reports with the input;
// the replay test asks for an exception instead.
void setThrowOnFailure(bool enabled);
[[noreturn]] void fail(const std::string& what);

#define FUZZ_CHECK(cond, what)                                                                  \
    do {                                                                                        \
        if (!(cond)) ::vexo_fuzz::fail(std::string(__FILE__) + ":" + std::to_string(__LINE__) + \
                                       ": " + (what));                                          \
    } while (0)

class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Writes `name` (may hold folders) under the scratch folder; its full path.
    std::string write(const std::string& name, const uint8_t* data, size_t size) const;
    std::string write(const std::string& name, const std::string& text) const;
    std::string read(const std::string& name) const;
    const std::string& folder() const;
    // The generated font pages, map tiles and particle pictures in the
    // folder (copied on first use, then kept for the process).
    void providePictures() const;

    // Draws `node` alone into the null renderer, then steps it `frames` times.
    void drawAndStep(fennel2d::Node* node, int frames = 3);

private:
    fennel2d::NullRenderer _renderer;
    std::vector<std::string> _searchPaths;
    std::string _writablePath;
    fennel2d::Renderer* _previousRenderer = nullptr;
    bool _hadDirector = false;
};

inline std::string text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// Values equal in kind and content (doubles bit for bit, NaN equal to NaN).
bool sameValue(const fennel2d::Value& a, const fennel2d::Value& b);
bool sameMap(const fennel2d::ValueMap& a, const fennel2d::ValueMap& b);

}  // namespace vexo_fuzz

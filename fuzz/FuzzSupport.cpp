/*
 * Gives each input a clean run. The Session constructor empties a per-process scratch folder,
 * points file lookup and writing at it, installs its own renderer and drops the shared caches; the
 * destructor drops them again and puts the earlier settings back. Failed checks meet in one
 * function that throws or aborts, and the value comparisons call each other to walk nested data.
 * Sessions share the folder and the singletons, so a second one must not start while another is
 * alive.
 */
#include "FuzzSupport.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include "base/Director.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "labels/Label.h"
#include "modes/arcade/ArcadeSessionManager.h"
#include "nodes/Node.h"
#include "platform/FileUtils.h"
#include "platform/UserDefault.h"
#include "services/AchivementManager.h"
#include "services/ArcadeAchivementManager.h"
#include "sprites/SpriteFrameCache.h"
#include "sprites/TextureCache.h"

namespace fs = std::filesystem;

namespace vexo_fuzz {

namespace {

bool s_throw = false;

// Pictures the seed files name (font pages, the map tiles, particle
// textures): copied once from the generated set into the scratch folder, for
// the harnesses that ask, so the readers get as far as laying out and drawing.
const char* const kPictureFolders[] = {"fonts", "Maps", "effects"};

// One folder per process, removed when it ends.
class Scratch {
public:
    // mkdtemp replaces the six X's in place, hence a string of its own to write into. The trailing
    // slash matters because copyPictures appends bare file names to the path.
    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "vexo-fuzz-XXXXXX").string();
        if (!mkdtemp(&pattern[0])) {
            std::perror("vexo-fuzz: mkdtemp");
            std::abort();
        }
        _path = pattern + "/";
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(_path, ec);
    }
    const std::string& path() const { return _path; }
    void copyPictures() {
        if (_copied) return;
        // Set before the copying starts, so a failed copy is not tried again for later inputs.
        _copied = true;
#ifdef VEXO_FUZZ_ASSETS
        std::error_code ec;
        for (const char* folder : kPictureFolders) {
            for (fs::directory_iterator it(fs::path(VEXO_FUZZ_ASSETS) / folder, ec), end; !ec && it != end;
                 it.increment(ec)) {
                if (it->path().extension() != ".png") continue;
                const std::string name = it->path().filename().string();
                // Folders are flattened into one, so a name found in two of them is copied once,
                // from the folder listed first. A failed copy does not end the loop, since a
                // successful increment clears ec.
                if (_kept.insert(name).second) fs::copy_file(it->path(), _path + name, ec);
            }
        }
#endif
    }
    // Everything the last input left, except the pictures.
    void empty() const {
        std::error_code ec;
        // Paths are gathered first and removed afterwards, because deleting entries during the
        // walk could disturb the iterator. A folder that merely bears a picture's name is removed
        // too.
        std::vector<fs::path> doomed;
        for (fs::directory_iterator it(_path, ec), end; !ec && it != end; it.increment(ec))
            if (!_kept.count(it->path().filename().string()) || !it->is_regular_file()) doomed.push_back(it->path());
        for (const auto& p : doomed) fs::remove_all(p, ec);
    }

private:
    std::string _path;
    std::set<std::string> _kept;
    bool _copied = false;
};

Scratch& scratch() {
    static Scratch s;
    return s;
}

// The pool is cleared twice: first for objects the input left there, then for what the managers
// may autorelease while they go, before the font, frame and texture caches are dropped.
void releaseEverything() {
    fennel2d::AutoreleasePool::getInstance()->clear();
    ArcadeSessionManager::purgeArcadeSessionManager();
    AchivementManager::purgeAchivementManager();
    ArcadeAchivementManager::purgeArcadeAchivementManager();
    fennel2d::UserDefault::destroyInstance();
    fennel2d::AutoreleasePool::getInstance()->clear();
    fennel2d::BMFont::purgeCache();
    fennel2d::SpriteFrameCache::destroyInstance();
    fennel2d::TextureCache::destroyInstance();
}

}  // namespace

const Harness* findHarness(const std::string& name) {
    for (const Harness& h : harnesses())
        if (name == h.name) return &h;
    return nullptr;
}

void setThrowOnFailure(bool enabled) { s_throw = enabled; }

// Neither branch returns, so code after a FUZZ_CHECK may rely on its condition.
void fail(const std::string& what) {
    if (s_throw) throw CheckFailed(what);
    std::fprintf(stderr, "vexo-fuzz check failed: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

Session::Session() {
    const Scratch& s = scratch();
    s.empty();
    auto* files = fennel2d::FileUtils::getInstance();
    _searchPaths = files->getSearchPaths();
    _writablePath = files->getWritablePath();
    files->setWritablePath(s.path());
    files->setSearchPaths({s.path()});
    // Asked before getInstance, which would create the director and hide the answer the destructor
    // needs.
    _hadDirector = fennel2d::Director::hasInstance();
    auto* director = fennel2d::Director::getInstance();
    _previousRenderer = director->getRenderer();
    director->setRenderer(&_renderer);
    fennel2d::setLogToStderr(false);
    // Comes last, so whatever is built next reads from the scratch folder and not from the earlier
    // paths.
    releaseEverything();
}

Session::~Session() {
    // Cached objects go while the renderer they were used with still exists. _renderer is
    // destroyed after this body, so the director must also stop pointing at it here.
    releaseEverything();
    if (_hadDirector)
        fennel2d::Director::getInstance()->setRenderer(_previousRenderer);
    else
        fennel2d::Director::destroyInstance();
    auto* files = fennel2d::FileUtils::getInstance();
    files->setSearchPaths(_searchPaths);
    files->setWritablePath(_writablePath);
    fennel2d::setLogToStderr(true);
}

const std::string& Session::folder() const { return scratch().path(); }

void Session::providePictures() const { scratch().copyPictures(); }

std::string Session::write(const std::string& name, const uint8_t* data, size_t size) const {
    const fs::path full = fs::path(folder()) / name;
    std::error_code ec;
    // An error here is not examined: without the folder the stream fails to open, and the test
    // after the write reports it.
    fs::create_directories(full.parent_path(), ec);
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    if (!out) fail("cannot write scratch file " + full.string());
    return full.string();
}

std::string Session::write(const std::string& name, const std::string& text) const {
    return write(name, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string Session::read(const std::string& name) const {
    std::ifstream in(fs::path(folder()) / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Each round draws before it updates, so the first frame shows the node as given and the state
// after the last update is not drawn. The default 3 frames advance it by 0.05 seconds.
void Session::drawAndStep(fennel2d::Node* node, int frames) {
    if (!node) return;
    for (int i = 0; i < frames; ++i) {
        _renderer.beginFrame(fennel2d::Color4B::BLACK);
        fennel2d::DrawContext ctx;
        ctx.renderer = &_renderer;
        node->visit(ctx);
        _renderer.endFrame();
        node->update(1.0f / 60);
    }
}

bool sameValue(const fennel2d::Value& a, const fennel2d::Value& b) {
    using T = fennel2d::Value::Type;
    // Kinds are not converted: integer 1 and double 1.0 differ.
    if (a.getType() != b.getType()) return false;
    switch (a.getType()) {
    case T::NONE: return true;
    case T::BOOLEAN: return a.asBool() == b.asBool();
    case T::INTEGER: return a.asInt() == b.asInt();
    case T::DOUBLE: {
        const double x = a.asDouble(), y = b.asDouble();
        // Comparing bytes tells 0.0 from -0.0, which == would not. NaN is tested first because two
        // NaNs may differ in their bits.
        return (std::isnan(x) && std::isnan(y)) || std::memcmp(&x, &y, sizeof x) == 0;
    }
    case T::STRING: return a.asString() == b.asString();
    case T::VECTOR: {
        const auto& x = a.asValueVector();
        const auto& y = b.asValueVector();
        if (x.size() != y.size()) return false;
        for (size_t i = 0; i < x.size(); ++i)
            if (!sameValue(x[i], y[i])) return false;
        return true;
    }
    case T::MAP: return sameMap(a.asValueMap(), b.asValueMap());
    }
    return false;
}

bool sameMap(const fennel2d::ValueMap& a, const fennel2d::ValueMap& b) {
    if (a.size() != b.size()) return false;
    // Walks both maps in step, so equal maps must also iterate in the same key order. The size
    // test above keeps y from passing its end.
    for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y)
        if (x->first != y->first || !sameValue(x->second, y->second)) return false;
    return true;
}

}  // namespace vexo_fuzz

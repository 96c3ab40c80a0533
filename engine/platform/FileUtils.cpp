/*
 * Finds, reads and writes files through one shared object. A relative name is tried under each
 * search path in order and then under the writable folder, and the first regular file wins; reads
 * then go through a size-capped loader. Writes go to a temporary file that is renamed over the
 * target. Failed writes and folder creations share one table keyed by folder, which decides
 * whether a failure is logged or only counted, and a successful write into the folder clears its
 * entry. Folder strings end in '/', since paths are built by plain joining and the table keys must
 * match.
 */
#include "platform/FileUtils.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Log.h"

namespace fennel2d {

namespace {
FileUtils* s_instance = nullptr;

bool isAbsolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

std::string withSlash(const std::string& path) {
    // An empty path stays empty; adding a slash would turn it into the root folder.
    if (path.empty() || path.back() == '/') return path;
    return path + '/';
}

// Folders are kept absolute: a path found under a relative folder is itself
// relative and would be looked up under the folder a second time.
std::string folderPath(const std::string& path) {
    if (path.empty() || isAbsolute(path)) return withSlash(path);
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    if (ec) return withSlash(path);
    return withSlash(absolute.lexically_normal().string());
}

// Devices, FIFOs and sockets are never data: reading one may block or never end.
bool isRegularFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string normalPath(const std::string& path) {
    return std::filesystem::path(path).lexically_normal().string();
}

// Whether the normalised `path` lies under `folder` (absolute, ending in '/').
bool liesUnder(const std::string& folder, const std::string& path) {
    // The trailing slash stops a false prefix match: with base "/data/img/", the path
    // "/data/img2/a.png" does not lie under it. The path must also be longer than the base, so the
    // folder itself does not count.
    std::string base = withSlash(normalPath(folder));
    if (base.empty()) return false;
    return path.size() > base.size() && path.compare(0, base.size(), base) == 0;
}

bool isDirectory(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string defaultWritablePath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The base directory spec ignores relative values.
    if (xdg && isAbsolute(xdg)) return withSlash(xdg) + "vexo/";
    const char* home = std::getenv("HOME");
    if (home && *home) return withSlash(home) + ".local/share/vexo/";
    return "./vexo-data/";
}

bool readAll(const std::string& path, size_t maxBytes, std::string& out, std::string& reason) {
    // Non-blocking so that a FIFO does not wait for a writer; a regular file reads as usual.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        reason = std::strerror(errno);
        return false;
    }
    struct stat st;
    // Asks the open descriptor rather than the path, so the type and size belong to the very file
    // being read.
    if (::fstat(fd, &st) != 0) {
        reason = std::strerror(errno);
        ::close(fd);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        reason = S_ISDIR(st.st_mode) ? "is a directory" : "not a regular file";
        ::close(fd);
        return false;
    }
    const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
    // Rejects a large file before the reserve below could ask for that much memory.
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        reason = tooLarge;
        ::close(fd);
        return false;
    }
    out.clear();
    out.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        // One byte past the cap shows a file that grew while being read.
        size_t want = std::min(sizeof buf, maxBytes + 1 - out.size());
        // The data held never exceeds maxBytes at this point, so want is at least 1 and a zero
        // result can only mean end of file. With a cap of 10 and 8 bytes read, want is 3.
        ssize_t n = ::read(fd, buf, want);
        if (n < 0) {
            if (errno == EINTR) continue;
            reason = std::strerror(errno);
            ::close(fd);
            out.clear();
            return false;
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
        if (out.size() > maxBytes) {
            reason = tooLarge;
            ::close(fd);
            out.clear();
            return false;
        }
    }
    ::close(fd);
    return true;
}

bool writeAll(int fd, const char* data, size_t size, std::string& reason) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            reason = std::strerror(errno);
            return false;
        }
        // write may take fewer bytes than asked: of 100 bytes with 60 taken, the next turn offers
        // the last 40.
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Empty when written, else the reason.
std::string atomicWrite(const char* data, size_t size, const std::string& fullPath) {
    // Beside the target so the rename stays within one file system. The
    // folder itself is not synced: after a power cut the rename may be lost,
    // which leaves the previous file, still whole.
    const std::string temp = fullPath + ".tmp";
    // Holds the first error only: the later steps run or report just while ok is set, so a failed
    // close cannot hide the write error that came before it.
    std::string reason;
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    bool ok = writeAll(fd, data, size, reason);
    // Flushed before the rename, so that the final name does not come to point at data that has
    // not reached the disk.
    if (ok && ::fsync(fd) != 0) {
        reason = std::strerror(errno);
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        reason = std::strerror(errno);
        ok = false;
    }
    if (ok && ::rename(temp.c_str(), fullPath.c_str()) != 0) {
        reason = std::strerror(errno);
        ok = false;
    }
    if (!ok) ::unlink(temp.c_str());
    return reason;
}

std::string folderOf(const std::string& fullPath) {
    size_t slash = fullPath.find_last_of('/');
    // A bare name lies in the current directory. The slash is kept: "/data/save.txt" gives
    // "/data/", the form the table keys have.
    return slash == std::string::npos ? std::string("./") : fullPath.substr(0, slash + 1);
}

// Each missing level in turn, as mkdir -p. Empty when the folder is there, else the reason.
std::string makeFolder(const std::string& path) {
    std::string partial;
    size_t pos = 0;
    // For "/a/b/" the prefixes are "/a", "/a/b" and the whole path. The last is skipped by its
    // trailing slash, as its folder has just been made; without a trailing slash the last turn
    // makes the final level.
    while (pos != std::string::npos) {
        size_t next = path.find('/', pos + 1);
        partial = path.substr(0, next);
        pos = next;
        if (partial.empty() || partial == "/" || partial.back() == '/') continue;
        // EEXIST also comes back when a plain file has the name, so it is accepted here and the
        // check after the loop decides.
        if (::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) return partial + ": " + std::strerror(errno);
    }
    if (!isDirectory(path)) return path + ": a file is in the way";
    return "";
}
} // namespace

FileUtils* FileUtils::getInstance() {
    if (!s_instance) s_instance = new FileUtils();
    return s_instance;
}

// Pointers from getInstance dangle afterwards; the next getInstance builds a new object with no
// search paths and the default writable folder.
void FileUtils::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

FileUtils::FileUtils() : _writablePath(defaultWritablePath()) {}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    _searchPaths.clear();
    for (const auto& p : paths) _searchPaths.push_back(folderPath(p));
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::string p = folderPath(path);
    // A path already searched moves rather than being searched twice.
    for (auto it = _searchPaths.begin(); it != _searchPaths.end(); ++it) {
        if (*it == p) {
            _searchPaths.erase(it);
            break;
        }
    }
    if (front)
        _searchPaths.insert(_searchPaths.begin(), p);
    else
        _searchPaths.push_back(p);
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) {
        logWarning("[FileUtils] file not found: (empty name)");
        return "";
    }
    // An absolute name is returned without looking at the disk, so a non-empty result does not
    // prove the file exists; isFileExist does check it.
    if (isAbsolute(filename)) return filename;
    for (const auto& dir : _searchPaths) {
        std::string candidate = dir + filename;
        if (isRegularFile(candidate)) return candidate;
    }
    std::string candidate = _writablePath + filename;
    if (isRegularFile(candidate)) return candidate;
    logWarning("[FileUtils] file not found: %s", filename.c_str());
    return "";
}

bool FileUtils::isFileExist(const std::string& filename) const {
    if (filename.empty()) return false;
    if (isAbsolute(filename)) return isRegularFile(filename);
    for (const auto& dir : _searchPaths)
        if (isRegularFile(dir + filename)) return true;
    return isRegularFile(_writablePath + filename);
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
    if (path.empty()) return false;
    if (isAbsolute(path)) return isDirectory(path);
    for (const auto& dir : _searchPaths)
        if (isDirectory(dir + path)) return true;
    return isDirectory(_writablePath + path);
}

std::string FileUtils::fullPathForNameInFile(const std::string& name, const std::string& owner) const {
    if (name.empty()) return "";
    // Records whether some allowed folder could contain the name. It separates a refused name,
    // which is logged, from one that is merely missing, which is left to the caller.
    bool inside = false;
    if (!isAbsolute(name)) {
        // Beside the file first; there a name may climb into a sibling folder
        // of the same search path ("../images/x.png").
        std::string ownerDir = folderPath(owner.substr(0, owner.find_last_of('/') + 1));
        // With owner "/data/maps/a.tmx", the name "../images/x.png" becomes "/data/images/x.png",
        // which is accepted if "/data/" is a search path.
        std::string beside = normalPath(ownerDir + name);
        inside = liesUnder(ownerDir, beside) ||
                 std::any_of(_searchPaths.begin(), _searchPaths.end(),
                             [&](const std::string& dir) { return liesUnder(dir, beside); });
        if (inside && isRegularFile(beside)) return beside;
        for (const auto& dir : _searchPaths) {
            std::string candidate = normalPath(dir + name);
            if (!liesUnder(dir, candidate)) continue;
            inside = true;
            if (isRegularFile(candidate)) return candidate;
        }
    }
    if (!inside)
        logWarning("[FileUtils] %s: refused the file name '%s': it leaves the file's folder and the search paths",
            owner.c_str(), name.c_str());
    return "";
}

std::string FileUtils::getStringFromFile(const std::string& filename, size_t maxBytes) const {
    std::string path = fullPathForFilename(filename);
    if (path.empty()) return "";
    std::string data, reason;
    if (!readAll(path, maxBytes, data, reason)) {
        logWarning("[FileUtils] cannot read %s: %s", filename.c_str(), reason.c_str());
        return "";
    }
    return data;
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& filename, size_t maxBytes) const {
    std::string s = getStringFromFile(filename, maxBytes);
    return std::vector<uint8_t>(s.begin(), s.end());
}

std::string FileUtils::getWritablePath() const {
    // Checked on each call, so a folder deleted while the program runs is made again. The path is
    // returned even when the folder cannot be made; a write that follows then logs or counts its
    // own failure.
    if (!isDirectory(_writablePath)) createDirectory(_writablePath);
    return _writablePath;
}

void FileUtils::setWritablePath(const std::string& path) {
    _writablePath = path.empty() ? defaultWritablePath() : folderPath(path);
}

bool FileUtils::writeStringToFile(const std::string& data, const std::string& fullPath) const {
    return writeFile(data.data(), data.size(), fullPath);
}

bool FileUtils::writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath) const {
    return writeFile(reinterpret_cast<const char*>(data.data()), data.size(), fullPath);
}

bool FileUtils::writeFile(const char* data, size_t size, const std::string& fullPath) const {
    if (fullPath.empty() || fullPath.back() == '/') {
        logWarning("[FileUtils] cannot write '%s': not a file name", fullPath.c_str());
        return false;
    }
    const std::string folder = folderOf(fullPath);
    const std::string reason = atomicWrite(data, size, fullPath);
    if (reason.empty()) {
        // One good write ends the quiet period, so the next failure in this folder is logged
        // again.
        _writeTrouble.erase(folder);
        return true;
    }
    if (sayWriteFailure(folder)) logWarning("[FileUtils] cannot write %s: %s", fullPath.c_str(), reason.c_str());
    return false;
}

// The first failure stores 0 and returns true so that the caller logs it; the second raises the
// count to 1 and returns false, and so on. A folder absent from the table has no failure recorded
// since its last good write.
bool FileUtils::sayWriteFailure(const std::string& folder) const {
    auto it = _writeTrouble.find(folder);
    if (it == _writeTrouble.end()) {
        _writeTrouble[folder] = 0;
        return true;
    }
    ++it->second;
    return false;
}

bool FileUtils::isWriteFailureQuiet(const std::string& fullPath) const {
    auto it = _writeTrouble.find(folderOf(fullPath));
    // A count of 0 means the latest failure was the one reported, so only a count above 0 is
    // quiet.
    return it != _writeTrouble.end() && it->second > 0;
}

size_t FileUtils::getQuietWriteFailures(const std::string& folder) const {
    auto it = _writeTrouble.find(withSlash(folder));
    return it == _writeTrouble.end() ? 0 : it->second;
}

bool FileUtils::probeWritablePath(std::string* reason) {
    std::string why = makeFolder(_writablePath);
    if (why.empty()) {
        std::string probe = _writablePath + ".vexo-write-test-XXXXXX";
        // mkstemp replaces the trailing XXXXXX in the string itself with a unique ending, so no
        // existing file is overwritten and the unlink below gets the real name.
        int fd = ::mkstemp(probe.data());
        if (fd >= 0) {
            ::close(fd);
            ::unlink(probe.c_str());
            _writeTrouble.erase(_writablePath);
            return true;
        }
        why = std::strerror(errno);
    }
    if (reason) *reason = why;
    // The caller says it: the failures that follow are counted quietly.
    _writeTrouble[_writablePath] = 0;
    return false;
}

bool FileUtils::removeFile(const std::string& fullPath) const {
    if (::unlink(fullPath.c_str()) != 0) {
        logWarning("[FileUtils] cannot remove %s: %s", fullPath.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

bool FileUtils::renameFile(const std::string& from, const std::string& to) const {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        logWarning("[FileUtils] cannot rename %s to %s: %s", from.c_str(), to.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

bool FileUtils::createDirectory(const std::string& path) const {
    if (path.empty()) return false;
    const std::string why = makeFolder(path);
    if (why.empty()) return true;
    // The reason already starts with the path level that failed. The key ends in '/' like the
    // result of folderOf, so this failure and failed writes into the folder share one entry.
    if (sayWriteFailure(withSlash(path))) logWarning("[FileUtils] cannot create folder %s", why.c_str());
    return false;
}

} // namespace fennel2d

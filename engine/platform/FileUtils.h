#pragma once
// Files: packaged assets are found over search paths; the writable folder
// holds the settings and decoded pictures. Look-ups of a missing file log one
// line naming it (isFileExist never logs).
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace fennel2d {

class FileUtils {
public:
    static FileUtils* getInstance();
    static void destroyInstance();

    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return _searchPaths; }

    // Absolute paths are kept; a relative name is looked up over the search
    // paths, then the writable folder. Empty when not found (logged).
    std::string fullPathForFilename(const std::string& filename) const;
    // Existence without a log line; relative names as fullPathForFilename.
    bool isFileExist(const std::string& filename) const;
    bool isDirectoryExist(const std::string& path) const;

    // A file name read inside the data file `owner` (its full path, or
    // its folder ending in '/'): looked up
    // beside it, then over the search paths. A name that is absolute or climbs
    // out of all of those folders is refused with a log line. Empty when
    // refused or not found (not found is not logged: the caller says what failed).
    std::string fullPathForNameInFile(const std::string& name, const std::string& owner) const;

    // Largest file each kind of read takes: anything bigger is damage, and a
    // device or a growing file must not run the process out of memory.
    static constexpr size_t MAX_TEXT_BYTES = size_t(16) << 20;     // plists, maps, fonts, tables, levels
    static constexpr size_t MAX_PICTURE_BYTES = size_t(64) << 20;  // a 4096 x 4096 picture stored raw
    static constexpr size_t MAX_SETTINGS_BYTES = size_t(4) << 20;  // the settings store

    // Whole-file reads of regular files only, at most `maxBytes`; empty on
    // failure (logged with the name and the reason).
    std::string getStringFromFile(const std::string& filename, size_t maxBytes = MAX_TEXT_BYTES) const;
    std::vector<uint8_t> getDataFromFile(const std::string& filename, size_t maxBytes = MAX_PICTURE_BYTES) const;

    // The writable folder, always ending in '/'; created on first use.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& path);

    // Atomic writes: a temporary file beside the target, flushed, then renamed
    // over it, so a cut-off write leaves the old file whole.
    bool writeStringToFile(const std::string& data, const std::string& fullPath) const;
    bool writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath) const;
    bool removeFile(const std::string& fullPath) const;

    // A folder that cannot be written is said once: the first failed write
    // or folder creation there is logged, later ones are only counted, until
    // a write there works again. Callers that add a line of their own about a
    // failed write keep to this: they stay quiet when the failure was.
    bool isWriteFailureQuiet(const std::string& fullPath) const;
    // Failures into `folder` counted since its trouble was said.
    size_t getQuietWriteFailures(const std::string& folder) const;
    // Makes the writable folder and writes a probe file there. False (with the
    // reason, not logged) when it cannot be written: the caller says so, and
    // the failures there that follow are quiet.
    bool probeWritablePath(std::string* reason = nullptr);
    bool renameFile(const std::string& from, const std::string& to) const;
    bool createDirectory(const std::string& path) const;

    // Reading a PNG header etc. needs no extra helpers; keep this class small.

private:
    FileUtils();
    bool writeFile(const char* data, size_t size, const std::string& fullPath) const;
    // True for the first failure into the folder since it was last written.
    bool sayWriteFailure(const std::string& folder) const;

    std::vector<std::string> _searchPaths;
    std::string _writablePath;
    // Folders whose write failure was said, with the failures counted since.
    mutable std::map<std::string, size_t> _writeTrouble;
};

} // namespace fennel2d

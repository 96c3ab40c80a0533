#pragma once
// The engine's log: printf-style, one line per call. Every line reaches the
// installed sinks, so tests can capture and assert on them. On stderr the
// console speaks when something is wrong: warnings and errors always show,
// informational lines only when verbose.
#include <functional>
#include <string>
#include <vector>

namespace fennel2d {

// An informational line: on stderr only when verbose.
void log(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// A warning or an error: always on stderr (unless stderr is off).
void logWarning(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

using LogSink = std::function<void(const std::string& line)>;
// Returns an id for removeLogSink.
int addLogSink(LogSink sink);
void removeLogSink(int id);
// When false, lines only reach the sinks (quiet benches and tests).
void setLogToStderr(bool enabled);
// When true, informational lines reach stderr too (off at start).
void setLogVerbose(bool verbose);
bool isLogVerbose();

// Collects every log line while alive.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    const std::vector<std::string>& lines() const { return _lines; }
    bool contains(const std::string& exactLine) const;
    bool containsSubstring(const std::string& part) const;
    size_t count(const std::string& exactLine) const;
    void clear() { _lines.clear(); }

private:
    int _id;
    std::vector<std::string> _lines;
};

} // namespace fennel2d

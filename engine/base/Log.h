#pragma once
// The engine's log: printf-style, one line per call. Lines go to stderr and to
// any installed sinks, so tests can capture and assert on them.
#include <functional>
#include <string>
#include <vector>

namespace fennel2d {

void log(const char* format, ...)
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

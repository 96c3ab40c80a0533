/*
 * Formats a message once, then hands the finished line to stderr, if the settings allow it, and to
 * the registered sinks in ascending id order. The flags and sinks sit in one shared state object
 * built on first use. LogCapture is itself a sink, registered for its own lifetime.
 */
#include "base/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <map>

namespace fennel2d {
namespace {
struct LogState {
    std::map<int, LogSink> sinks;
    int nextId = 1;
    bool toStderr = true;
    bool verbose = false;
};
LogState& state() {
    static LogState s;
    return s;
}

void emit(bool warning, const char* format, va_list args) {
    if (!format) return;
    char stackBuf[1024];
    va_list copy;
    // The first vsnprintf uses up args, so a second pass needs its own copy.
    va_copy(copy, args);
    int n = std::vsnprintf(stackBuf, sizeof stackBuf, format, args);
    std::string line;
    if (n < 0) {
        // Formatting failed; the raw format string is logged instead of losing the line.
        line = format;
    } else if (static_cast<size_t>(n) < sizeof stackBuf) {
        line.assign(stackBuf, static_cast<size_t>(n));
    } else {
        // n excludes the terminator: 1023 characters fit the stack buffer, 1024 do not. The extra
        // byte holds the terminator and is trimmed afterwards.
        line.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(&line[0], line.size(), format, copy);
        line.resize(static_cast<size_t>(n));
    }
    va_end(copy);
    LogState& s = state();
    if (s.toStderr && (warning || s.verbose)) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    // A sink may remove itself while we call it: iterate over a copy of the ids.
    std::vector<int> ids;
    for (auto& kv : s.sinks) ids.push_back(kv.first);
    for (int id : ids) {
        // Looking the id up again skips a sink that an earlier one removed; sinks added meanwhile
        // first see the next line.
        auto it = s.sinks.find(id);
        if (it != s.sinks.end()) it->second(line);
    }
}
} // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    emit(false, format, args);
    va_end(args);
}

void logWarning(const char* format, ...) {
    va_list args;
    va_start(args, format);
    emit(true, format, args);
    va_end(args);
}

int addLogSink(LogSink sink) {
    LogState& s = state();
    int id = s.nextId++;
    s.sinks[id] = std::move(sink);
    return id;
}

void removeLogSink(int id) { state().sinks.erase(id); }

void setLogToStderr(bool enabled) { state().toStderr = enabled; }

void setLogVerbose(bool verbose) { state().verbose = verbose; }

bool isLogVerbose() { return state().verbose; }

LogCapture::LogCapture() {
    // The sink holds this object's address, so the destructor has to unregister it.
    _id = addLogSink([this](const std::string& line) { _lines.push_back(line); });
}

LogCapture::~LogCapture() { removeLogSink(_id); }

bool LogCapture::contains(const std::string& exactLine) const {
    return std::find(_lines.begin(), _lines.end(), exactLine) != _lines.end();
}

bool LogCapture::containsSubstring(const std::string& part) const {
    return std::any_of(_lines.begin(), _lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

size_t LogCapture::count(const std::string& exactLine) const {
    return static_cast<size_t>(std::count(_lines.begin(), _lines.end(), exactLine));
}

} // namespace fennel2d

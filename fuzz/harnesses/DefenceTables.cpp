// The defence battle's JSON tables: every row the text names read as
// integers and as strings, and every entry read as the battle reads it.
#include "FuzzSupport.h"
#include "Harnesses.h"
#include "games/defence/ReaderJson.h"

namespace vexo_fuzz {

namespace {
// The quoted texts of the input: the row names a table may hold, plus one
// it lacks. Up to 16, each as written (escapes and all).
std::vector<std::string> candidateKeys(const std::string& json) {
    std::vector<std::string> keys{"missing"};
    for (size_t at = json.find('"'); at != std::string::npos && keys.size() < 17;) {
        const size_t end = json.find('"', at + 1);
        if (end == std::string::npos) break;
        keys.push_back(json.substr(at + 1, end - at - 1));
        at = json.find('"', end + 1);
    }
    return keys;
}
}  // namespace

int fuzzDefenceTables(const uint8_t* data, size_t size) {
    Session session;
    session.write("Info/fuzz.json", data, size);
    for (const std::string& key : candidateKeys(text(data, size))) {
        const defence::Row ints = defence::ReaderJson::LoadJsonIntFromFile("Info/fuzz.json", key);
        const defence::Row strings = defence::ReaderJson::LoadJsonStringFromFile("Info/fuzz.json", key);
        FUZZ_CHECK(ints.size() == strings.size(), "a row is of two lengths");
        for (size_t i = 0; i <= ints.size(); ++i) {
            defence::entry::toInt(ints, i);
            defence::entry::toBool(ints, i);
            defence::entry::toInt(strings, i);
            defence::entry::toBool(strings, i);
            defence::entry::toString(strings, i);
        }
    }
    return 0;
}

}  // namespace vexo_fuzz

/*
 * Turns XML property lists into Value trees and writes them back. The parse functions let Parser
 * find the top element, check that its name fits the root they want, and then parseValue,
 * parseDict and parseArray call one another down the tree. The first failure is recorded in
 * Parser::error, unwinds as false and ends as one log line, with the caller's output left empty.
 * Writing mirrors this: writeDict and writeValue append to one shared string and indent by depth.
 */
#include "platform/Plist.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <tinyxml2.h>

#include "base/Log.h"
#include "platform/FileUtils.h"

namespace fennel2d {

namespace {
using tinyxml2::XMLElement;

// Deeper nesting than any real property list; keeps the recursion bounded
// whatever the XML parser lets through.
const int kMaxDepth = 64;

// These four are the characters XML treats as white space; unlike isspace, the test does not
// depend on the locale.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A null pointer, as from an element without text, becomes an empty string; "  42\n" becomes "42".
std::string trimmed(const char* text) {
    if (!text) return "";
    const char* b = text;
    while (*b && isBlank(*b)) ++b;
    const char* e = b + std::strlen(b);
    while (e > b && isBlank(e[-1])) --e;
    return std::string(b, e);
}

// State for a single parse. The error is never reset, so each document needs its own Parser.
struct Parser {
    std::string error;

    bool fail(const std::string& reason) {
        // Keeps the earliest reason. The constant false lets callers record an error and return in
        // one statement.
        if (error.empty()) error = reason;
        return false;
    }

    static std::string where(const XMLElement* e) {
        return "<" + std::string(e->Name()) + "> on line " + std::to_string(e->GetLineNum());
    }

    bool parseValue(const XMLElement* e, Value& out, int depth) {
        // Children of the root container come in at depth 1 and each nested container adds one.
        // Counting the root as the first level, values inside the 64th still pass and those inside
        // a 65th fail.
        if (depth > kMaxDepth) return fail("nested too deeply");
        const char* name = e->Name();
        if (std::strcmp(name, "dict") == 0) {
            ValueMap map;
            if (!parseDict(e, map, depth + 1)) return false;
            out = Value(std::move(map));
        } else if (std::strcmp(name, "array") == 0) {
            ValueVector vec;
            if (!parseArray(e, vec, depth + 1)) return false;
            out = Value(std::move(vec));
        } else if (std::strcmp(name, "string") == 0) {
            // GetText would give only the text before a nested element, so such input is refused
            // rather than cut short. The text is not trimmed, unlike that of numbers.
            if (e->FirstChildElement()) return fail("element inside " + where(e));
            const char* t = e->GetText();
            out = Value(std::string(t ? t : ""));
        } else if (std::strcmp(name, "integer") == 0) {
            std::string t = trimmed(e->GetText());
            const char* b = t.data();
            const char* end = b + t.size();
            // from_chars takes no leading plus, so "+7" is advanced to "7". With "+-7" the plus
            // stays and the parse fails.
            if (end - b > 1 && *b == '+' && b[1] != '-') ++b;
            long long v = 0;
            auto res = std::from_chars(b, end, v);
            // Too many digits for a long long still leave ptr after the last digit, so overflow
            // passes this test while "12x" fails it.
            if (t.empty() || res.ptr != end || (res.ec != std::errc() && res.ec != std::errc::result_out_of_range))
                return fail("not an integer: " + where(e));
            // 3000000000 fits a long long but not an int, so it becomes a real. On long long
            // overflow v is still 0, which is why the error code is tested as well.
            if (res.ec == std::errc::result_out_of_range || v < INT_MIN || v > INT_MAX) {
                // Beyond our int: keep the magnitude as a real.
                out = Value(std::strtod(t.c_str(), nullptr));
            } else {
                out = Value(static_cast<int>(v));
            }
        } else if (std::strcmp(name, "real") == 0) {
            std::string t = trimmed(e->GetText());
            char* endp = nullptr;
            // For empty text endp stays null. Otherwise strtod has to reach the terminator: "1.5x"
            // stops at the x and fails.
            double d = t.empty() ? 0 : std::strtod(t.c_str(), &endp);
            if (t.empty() || !endp || *endp != '\0') return fail("not a number: " + where(e));
            out = Value(d);
        } else if (std::strcmp(name, "true") == 0) {
            out = Value(true);
        } else if (std::strcmp(name, "false") == 0) {
            out = Value(false);
        } else if (std::strcmp(name, "data") == 0 || std::strcmp(name, "date") == 0) {
            // Kept as their text; base64 data without its line breaks.
            std::string t;
            // Data loses all its blanks, so text wrapped over several lines becomes one run. A
            // date keeps its inner blanks and has only its ends trimmed below.
            for (const char* p = e->GetText(); p && *p; ++p)
                if (!isBlank(*p) || std::strcmp(name, "date") == 0) t += *p;
            out = Value(std::strcmp(name, "date") == 0 ? trimmed(t.c_str()) : t);
        } else {
            return fail("unknown element " + where(e));
        }
        return true;
    }

    bool parseDict(const XMLElement* dict, ValueMap& out, int depth) {
        // Children come in pairs, k on a key and v on the value after it. Setting k to v at the
        // end makes the loop's own step land on the next key. A repeated key keeps its last value.
        for (const XMLElement* k = dict->FirstChildElement(); k; k = k->NextSiblingElement()) {
            if (std::strcmp(k->Name(), "key") != 0) return fail("expected <key>, found " + where(k));
            const char* keyText = k->GetText();
            std::string key = keyText ? keyText : "";
            const XMLElement* v = k->NextSiblingElement();
            if (!v) return fail("no value for key \"" + key + "\"");
            Value value;
            if (!parseValue(v, value, depth)) return false;
            out[key] = std::move(value);
            k = v;
        }
        return true;
    }

    bool parseArray(const XMLElement* array, ValueVector& out, int depth) {
        for (const XMLElement* v = array->FirstChildElement(); v; v = v->NextSiblingElement()) {
            Value value;
            if (!parseValue(v, value, depth)) return false;
            out.push_back(std::move(value));
        }
        return true;
    }

    // The element under <plist>, or the document root when there is no wrapper.
    const XMLElement* top(tinyxml2::XMLDocument& doc, const std::string& xml) {
        // The returned element belongs to doc and is valid only while doc lives. Each null return
        // records its reason first, so the log line has something to say.
        if (xml.empty()) {
            fail("empty input");
            return nullptr;
        }
        if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
            fail(doc.ErrorStr() ? doc.ErrorStr() : "not XML");
            return nullptr;
        }
        const XMLElement* root = doc.RootElement();
        if (!root) {
            fail("no root element");
            return nullptr;
        }
        if (std::strcmp(root->Name(), "plist") == 0) {
            const XMLElement* first = root->FirstChildElement();
            if (!first) {
                fail("empty <plist>");
                return nullptr;
            }
            if (first->NextSiblingElement()) {
                fail("more than one value in <plist>");
                return nullptr;
            }
            return first;
        }
        return root;
    }
};
} // namespace

bool parsePlistDictionary(const std::string& xml, const std::string& nameForLog, ValueMap& out) {
    out.clear();
    Parser p;
    tinyxml2::XMLDocument doc;
    const XMLElement* top = p.top(doc, xml);
    // Recording the mismatch as an error is what stops the parse, through the p.error test below.
    if (top && std::strcmp(top->Name(), "dict") != 0) p.fail("the root is <" + std::string(top->Name()) + ">, not <dict>");
    // Filled locally and swapped in only on success, so a failure halfway does not leave half a
    // dictionary in out.
    ValueMap map;
    if (top && p.error.empty() && p.parseDict(top, map, 1)) {
        out.swap(map);
        return true;
    }
    logWarning("[Plist] %s: %s", nameForLog.c_str(), p.error.c_str());
    return false;
}

// Goes through the same steps as parsePlistDictionary, so a change to the error handling of one
// concerns the other too.
bool parsePlistArray(const std::string& xml, const std::string& nameForLog, ValueVector& out) {
    out.clear();
    Parser p;
    tinyxml2::XMLDocument doc;
    const XMLElement* top = p.top(doc, xml);
    if (top && std::strcmp(top->Name(), "array") != 0) p.fail("the root is <" + std::string(top->Name()) + ">, not <array>");
    ValueVector vec;
    if (top && p.error.empty() && p.parseArray(top, vec, 1)) {
        out.swap(vec);
        return true;
    }
    logWarning("[Plist] %s: %s", nameForLog.c_str(), p.error.c_str());
    return false;
}

ValueMap getValueMapFromFile(const std::string& filename) {
    ValueMap out;
    FileUtils* fu = FileUtils::getInstance();
    std::string path = fu->fullPathForFilename(filename);
    if (path.empty()) return out; // logged by the look-up
    std::string xml = fu->getStringFromFile(path);
    // The result can be ignored: a failed parse has already logged its reason and left out empty.
    parsePlistDictionary(xml, filename, out);
    return out;
}

namespace {
// Quotes stay as they are because the result goes only between tags, never into an attribute.
void escapeInto(std::string& out, const std::string& s) {
    for (char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '\r': out += "&#13;"; break; // a raw CR would be read back as LF
        default: out += c;
        }
    }
}

void indent(std::string& out, int depth) { out.append(static_cast<size_t>(depth), '\t'); }

// Declared ahead because writeDict and writeValue call each other.
void writeValue(std::string& out, const Value& v, int depth);

void writeDict(std::string& out, const ValueMap& map, int depth) {
    indent(out, depth);
    out += "<dict>\n";
    for (const auto& kv : map) {
        // Nothing has no property-list form: such keys are left out.
        if (kv.second.isNull()) continue;
        indent(out, depth + 1);
        out += "<key>";
        escapeInto(out, kv.first);
        out += "</key>\n";
        writeValue(out, kv.second, depth + 1);
    }
    indent(out, depth);
    out += "</dict>\n";
}

void writeValue(std::string& out, const Value& v, int depth) {
    switch (v.getType()) {
    case Value::Type::MAP: writeDict(out, v.asValueMap(), depth); return;
    case Value::Type::VECTOR:
        indent(out, depth);
        out += "<array>\n";
        // Null items are dropped, so later ones move up: 1, null, 2 is written as two items.
        for (const auto& item : v.asValueVector())
            if (!item.isNull()) writeValue(out, item, depth + 1);
        indent(out, depth);
        out += "</array>\n";
        return;
    case Value::Type::BOOLEAN:
        indent(out, depth);
        out += v.asBool() ? "<true/>\n" : "<false/>\n";
        return;
    case Value::Type::INTEGER:
        indent(out, depth);
        out += "<integer>" + std::to_string(v.asInt()) + "</integer>\n";
        return;
    case Value::Type::DOUBLE:
        indent(out, depth);
        out += "<real>" + v.asString() + "</real>\n";
        return;
    case Value::Type::STRING:
        indent(out, depth);
        out += "<string>";
        escapeInto(out, v.asString());
        out += "</string>\n";
        return;
    // Writes nothing, not even the indent, as null has no element of its own.
    case Value::Type::NONE: return;
    }
}
} // namespace

std::string writePlistDictionary(const ValueMap& map) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n";
    // Depth 0 puts the root dictionary at the left margin, level with the plist tag. An empty map
    // still gives a complete document that parses back to an empty dictionary.
    writeDict(out, map, 0);
    out += "</plist>\n";
    return out;
}

} // namespace fennel2d

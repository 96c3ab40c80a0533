/*
 * Converts between bytes and base64 text, and unpacks zlib or gzip data. The decoders clear the
 * output first and report failure through their result, in which case the output may hold a
 * partial result that callers should ignore. Unpacking works through a fixed buffer and stops once
 * a size limit would be passed.
 */
#include "base/DataCodec.h"

#include <zlib.h>

namespace fennel2d {

bool decodeBase64(const std::string& text, std::vector<uint8_t>& out) {
    out.clear();
    out.reserve(text.size() * 3 / 4);
    // Older bits fall off the top of the accumulator; only the lowest `bits` still matter. "TWE="
    // gives 18 bits, of which 16 become the bytes of "Ma" and the last 2 are dropped.
    uint32_t acc = 0;
    int bits = 0, groupLen = 0, pad = 0;
    for (char ch : text) {
        int v;
        if (ch >= 'A' && ch <= 'Z') v = ch - 'A';
        else if (ch >= 'a' && ch <= 'z') v = ch - 'a' + 26;
        else if (ch >= '0' && ch <= '9') v = ch - '0' + 52;
        else if (ch == '+') v = 62;
        else if (ch == '/') v = 63;
        else if (ch == '=') { ++pad; ++groupLen; if (groupLen == 4) groupLen = 0; continue; }
        else if (ch == ' ' || ch == '\n' || ch == '\r' || ch == '\t') continue;
        else return false;
        if (pad) return false;  // data after padding
        acc = (acc << 6) | uint32_t(v);
        bits += 6;
        ++groupLen;
        if (groupLen == 4) groupLen = 0;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(uint8_t((acc >> bits) & 0xFF));
        }
    }
    // Unpadded text such as "TQ" fails, as does a third '='. Empty text succeeds with empty
    // output.
    return groupLen == 0 && pad <= 2;
}

std::string encodeBase64(const uint8_t* data, size_t size) {
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((size + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < size; i += 3) {
        uint32_t v = uint32_t(data[i]) << 16 | uint32_t(data[i + 1]) << 8 | data[i + 2];
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    // One leftover byte gives two characters and "==", two give three characters and "=".
    if (i < size) {
        uint32_t v = uint32_t(data[i]) << 16;
        if (i + 1 < size) v |= uint32_t(data[i + 1]) << 8;
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += i + 1 < size ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

bool isGzipOrZlib(const std::vector<uint8_t>& d) {
    if (d.size() >= 2 && d[0] == 0x1f && d[1] == 0x8b) return true;
    // A zlib header names method 8 in its low four bits and is a multiple of 31 as a 16-bit
    // number: 0x789C is 30876, or 31 * 996.
    return d.size() >= 2 && (d[0] & 0x0f) == 8 && ((d[0] << 8) | d[1]) % 31 == 0;
}

bool inflateBytes(const std::vector<uint8_t>& in, std::vector<uint8_t>& out, size_t maxOutput) {
    out.clear();
    if (in.empty()) return false;
    z_stream zs{};
    // 15 + 32: accept both zlib and gzip headers.
    if (inflateInit2(&zs, 15 + 32) != Z_OK) return false;
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = uInt(in.size());
    uint8_t buf[16384];
    int rc;
    do {
        zs.next_out = buf;
        zs.avail_out = sizeof buf;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) { inflateEnd(&zs); return false; }
        size_t got = sizeof buf - zs.avail_out;
        // Checked before appending, so the output never grows past maxOutput.
        if (out.size() + got > maxOutput) { inflateEnd(&zs); return false; }
        out.insert(out.end(), buf, buf + got);
        if (rc == Z_OK && got == 0 && zs.avail_in == 0) { inflateEnd(&zs); return false; }  // truncated
    } while (rc != Z_STREAM_END);
    inflateEnd(&zs);
    return true;
}

} // namespace fennel2d

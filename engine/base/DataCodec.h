#pragma once
// Byte codecs shared by the settings store and the map and particle readers:
// base64 text and zlib/gzip streams.
#include <cstdint>
#include <string>
#include <vector>

namespace fennel2d {

// Whitespace is skipped; any other character outside the alphabet, or a
// truncated final group, makes it fail.
bool decodeBase64(const std::string& text, std::vector<uint8_t>& out);
// Standard alphabet with '=' padding, no line breaks.
std::string encodeBase64(const uint8_t* data, size_t size);
// zlib or gzip (told apart by the header). Fails on a damaged stream or when
// the output would pass maxOutput bytes.
bool inflateBytes(const std::vector<uint8_t>& in, std::vector<uint8_t>& out,
                  size_t maxOutput = 64u << 20);
bool isGzipOrZlib(const std::vector<uint8_t>& data);

} // namespace fennel2d

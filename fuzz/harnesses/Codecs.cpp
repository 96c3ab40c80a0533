// Byte codecs: base64 text and zlib/gzip streams. Decoded bytes encoded
// again must decode to the same bytes; inflating never passes its limit.
#include "FuzzSupport.h"
#include "Harnesses.h"
#include "base/DataCodec.h"

namespace vexo_fuzz {

int fuzzCodecs(const uint8_t* data, size_t size) {
    Session session;
    std::vector<uint8_t> bytes;
    if (fennel2d::decodeBase64(text(data, size), bytes)) {
        const std::string encoded = fennel2d::encodeBase64(bytes.data(), bytes.size());
        std::vector<uint8_t> again;
        FUZZ_CHECK(fennel2d::decodeBase64(encoded, again), "written base64 does not decode");
        FUZZ_CHECK(again == bytes, "written base64 decodes to other bytes");
    }
    const std::vector<uint8_t> raw(data, data + size);
    fennel2d::isGzipOrZlib(raw);
    const size_t limit = 1u << 20;
    std::vector<uint8_t> out;
    if (fennel2d::inflateBytes(raw, out, limit)) FUZZ_CHECK(out.size() <= limit, "inflated past the limit");
    return 0;
}

}  // namespace vexo_fuzz

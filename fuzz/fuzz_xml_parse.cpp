// The XML reader takes server replies and foreign files: any bytes, decoded as a file would be,
// must parse or fail cleanly, and whatever parses must be written out and read back to a document
// that is written out the same.
#include "core/xml/K_XMLParser.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<QString> text = K_XMLParser::decode_file_bytes(bytes);
    if (!text)
        return 0;
    K_XMLParser document;
    if (!document.parse_string(*text)) {
        if (document.get_last_error().isEmpty())
            std::abort();
        return 0;
    }
    const QString written = document.get_xml_string();
    K_XMLParser again;
    if (!again.parse_string(written) || again.get_xml_string() != written)
        std::abort();
    return 0;
}

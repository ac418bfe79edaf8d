// UnscrambleText reads text sent by the game server: any input must be answered without
// reading outside it, and whatever the scrambler writes must come back unchanged.
#include "core/text/TransCodes.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data),
                                           static_cast<qsizetype>(size));
    UnscrambleText(text);

    const int drawn = size > 0 ? data[0] : 1;
    const QString scrambled = ScrambleText(text, [drawn](int bound) { return drawn % bound + 1; });
    if (UnscrambleText(scrambled) != text)
        std::abort();
    return 0;
}

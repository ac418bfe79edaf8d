// The leader game reader takes files from anywhere (also files filled in on another machine for
// merging): no input may make it read outside its buffer, allocate without bound or leave a
// half-read game. Whatever it accepts must write back to an image that reads back the same.
// Each input is read as it is and once more with a valid signature appended, so that the
// fuzzer gets past the signature test into the layout.
#include "GameFileSections.h"
#include "RangeError.h"
#include "RavoBaseUnit.h"
#include "RavoConstants.h"
#include "RavoFLUnit.h"
#include "TByteStream.h"

#include <cstddef>
#include <cstdint>

namespace {

void ReadImage(TByteStream &stream)
{
    stream.SetPosition(0);
    TFLGameData game;
    if (!game.ReadFromStream(stream)) {
        if (game.GetQTAll() != 0 || game.GetThemeCount() != 0)
            __builtin_trap();
        return;
    }
    const QString image = game.GetByteStream()->GetString();
    TByteStream written;
    written.InitFromString(image);
    TFLGameData again;
    if (!again.ReadFromStream(written) || again.GetByteStream()->GetString() != image)
        __builtin_trap();
    for (int mode = kCountTeams; mode <= kCountBoth; ++mode) {
        try {
            game.CountResult(mode, true);
        } catch (const RangeError &) {
            // Sums beyond 32 bits end the count; the game stays as it was.
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > (1u << 20))
        return 0;
    SetIdKey(RavoConstants::kIdKey);
    TByteStream stream;
    stream.AppendData(data, static_cast<qint32>(size));
    ReadImage(stream);

    TByteStream signedStream;
    signedStream.AppendData(data, static_cast<qint32>(size));
    AppendSignature(signedStream);
    ReadImage(signedStream);
    return 0;
}

// The classic game reader takes files and game-server strings from anywhere: no input may make
// it read outside its buffer, allocate without bound or leave a half-read game.
#include "RavoBaseUnit.h"
#include "RavoConstants.h"
#include "RavoWWWUnit.h"
#include "TByteStream.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > (1u << 20))
        return 0;
    SetIdKey(RavoConstants::kIdKey);
    TByteStream stream;
    stream.AppendData(data, static_cast<qint32>(size));
    stream.SetPosition(0);
    TWWWGameData game;
    if (!game.ReadFromStream(stream) && game.GetQTAll() != 0)
        __builtin_trap();
    return 0;
}

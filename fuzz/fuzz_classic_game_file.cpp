// The classic game reader takes files and game-server strings from anywhere: no input may make
// it read outside its buffer, allocate without bound or leave a half-read game. Whatever it
// accepts must be saved in both written formats and read back, the newest image to the same
// bytes.
#include "core/formats/ClassicGameFile.h"
#include "core/model/RangeError.h"
#include "core/model/RavoWWWUnit.h"
#include "fuzz/GameImageFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzGameImage<TWWWGameData>(
        data, size, [](const TWWWGameData &game) { return game.GetQTAll() == 0 && game.GetToursCount() == 0; },
        [](TWWWGameData &game) {
            if (!ReadGameImage<TWWWGameData>(game.WriteToStream(kFormatRavo2009)->GetString()))
                __builtin_trap();
            for (const bool hi_rating : {false, true}) {
                try {
                    game.CountResult(0, 0, hi_rating, false);
                } catch (const RangeError &) {
                    // Sums beyond 32 bits end the count; the game stays as it was.
                }
            }
        });
    return 0;
}

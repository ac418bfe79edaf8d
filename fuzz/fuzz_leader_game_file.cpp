// The leader game reader takes files from anywhere (also files filled in on another machine for
// merging): no input may make it read outside its buffer, allocate without bound or leave a
// half-read game. Whatever it accepts must write back to an image that reads back the same.
#include "core/model/RangeError.h"
#include "core/model/RavoFLUnit.h"
#include "fuzz/GameImageFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzGameImage<TFLGameData>(
        data, size, [](const TFLGameData &game) { return game.GetQTAll() == 0 && game.GetThemeCount() == 0; },
        [](TFLGameData &game) {
            for (int mode = kCountTeams; mode <= kCountBoth; ++mode) {
                try {
                    game.CountResult(mode, true);
                } catch (const RangeError &) {
                    // Sums beyond 32 bits end the count; the game stays as it was.
                }
            }
        });
    return 0;
}

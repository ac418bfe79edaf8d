// A question table is a file from another program: whatever it holds, the import answers
// True or False and never ends the program.
#include "core/model/RavoWWWUnit.h"

#include <QTemporaryFile>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QTemporaryFile file;
    if (!file.open())
        return 0;
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.flush();
    TWWWGameData game;
    game.ImportFileCSV(file.fileName());
    return 0;
}

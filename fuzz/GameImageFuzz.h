#pragma once

// What the classic and leader game file targets share: each input is read as it is and once more
// with a valid signature appended, so that the fuzzer gets past the signature test into the
// layout. A refused image must leave the game empty; an accepted one must be written out and read
// back to a game whose image is byte for byte the same.

#include "core/formats/GameFileSections.h"
#include "core/formats/TByteStream.h"
#include "core/model/RavoBaseUnit.h"
#include "core/model/RavoConstants.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

template <typename Game>
std::unique_ptr<Game> ReadGameImage(const QString &image)
{
    TByteStream stream;
    stream.InitFromString(image);
    auto game = std::make_unique<Game>();
    return game->ReadFromStream(stream) ? std::move(game) : nullptr;
}

template <typename Game>
void CheckGameImage(TByteStream &stream, const std::function<bool(const Game &)> &isEmpty,
                    const std::function<void(Game &)> &checkAccepted)
{
    stream.SetPosition(0);
    Game game;
    if (!game.ReadFromStream(stream)) {
        if (!isEmpty(game))
            __builtin_trap();
        return;
    }
    const QString image = game.GetByteStream()->GetString();
    const std::unique_ptr<Game> again = ReadGameImage<Game>(image);
    if (!again || again->GetByteStream()->GetString() != image)
        __builtin_trap();
    checkAccepted(game);
}

template <typename Game>
void FuzzGameImage(const uint8_t *data, size_t size, const std::function<bool(const Game &)> &isEmpty,
                   const std::function<void(Game &)> &checkAccepted)
{
    if (size > (1u << 20))
        return;
    SetIdKey(RavoConstants::kIdKey);
    TByteStream stream;
    stream.AppendData(data, static_cast<qint32>(size));
    CheckGameImage<Game>(stream, isEmpty, checkAccepted);

    TByteStream signedStream;
    signedStream.AppendData(data, static_cast<qint32>(size));
    AppendSignature(signedStream);
    CheckGameImage<Game>(signedStream, isEmpty, checkAccepted);
}

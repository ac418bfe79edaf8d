#pragma once

// Bytes into a byte stream positioned at its start, and a stream's bytes back, for the tests of the
// readers and writers built on it.

#include "core/formats/TByteStream.h"

#include <QByteArray>

inline TByteStream StreamOf(const QByteArray &bytes)
{
    TByteStream stream;
    stream.AppendData(bytes.constData(), static_cast<qint32>(bytes.size()));
    stream.SetPosition(0);
    return stream;
}

inline QByteArray BytesOf(const TByteStream &stream)
{
    return stream.GetString().toLatin1();
}

/*
 * Builds RIFF/WAVE byte images in memory from little-endian helpers and checks that ParseWav
 * either reports where the samples lie or refuses the bytes. Chunk, Format and Riff nest: a format
 * body goes into a "fmt " chunk, the chunks are concatenated, and Riff puts the outer header and
 * form tag in front. Each Case names one layout with its expected verdict and data offset and
 * size. A fixture writes bytes into a temporary folder so LoadWavFile can be tried on real files,
 * the sounds shipped under RAVO_SOUNDS_DIR are loaded, and TSoundPlayer is driven with good and
 * bad input.
 */
#include "platform/SoundPlayer.h"
#include "platform/WavFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace RavoPlatform;

namespace {

QByteArray Le16(quint16 v)
{
    // Sized to two bytes first because qToLittleEndian writes through the raw pointer and does not
    // grow the array.
    QByteArray out(2, '\0');
    qToLittleEndian(v, out.data());
    return out;
}

QByteArray Le32(quint32 v)
{
    QByteArray out(4, '\0');
    qToLittleEndian(v, out.data());
    return out;
}

// declaredExtra makes the size field claim more bytes than the body holds; "data beyond the end"
// passes 1, so 40 bytes are declared as 41.
QByteArray Chunk(const char *tag, const QByteArray &body, quint32 declaredExtra = 0)
{
    QByteArray out = QByteArray(tag, 4) + Le32(quint32(body.size()) + declaredExtra) + body;
    // An odd body gets one zero pad byte that the size field leaves out, so a reader must step
    // over it: a 3-byte LIST chunk takes 8 + 3 + 1 = 12 bytes.
    if (body.size() & 1)
        out += '\0';
    return out;
}

QByteArray Format(quint16 code, quint16 channels, quint32 rate, quint16 bits)
{
    // Block align and byte rate are derived the usual way: 2 channels of 16 bits give align 4 and,
    // at 44100, a byte rate of 176400.
    const quint16 align = quint16(channels * bits / 8);
    return Le16(code) + Le16(channels) + Le32(rate) + Le32(rate * align) + Le16(align) + Le16(bits);
}

QByteArray Riff(const QByteArray &chunks, const char *form = "WAVE")
{
    // The size field counts the 4-byte form tag plus all chunks, not the 8 bytes of "RIFF" and the
    // size itself.
    return "RIFF" + Le32(quint32(chunks.size() + 4)) + QByteArray(form, 4) + chunks;
}

QByteArray Pcm16(int frames = 100)
{
    // Mono 16-bit at 22050 with 2 bytes per frame: the default 100 frames give a 44-byte header
    // and 200 sample bytes, 244 in all.
    return Riff(Chunk("fmt ", Format(1, 1, 22050, 16)) + Chunk("data", QByteArray(frames * 2, '\x10')));
}

TEST(WavFileTest, ParseFindsTheSamplesOrRefuses)
{
    const QByteArray pcm = Chunk("fmt ", Format(1, 2, 44100, 16));
    const QByteArray samples(40, '\x20');
    struct Case
    {
        const char *name;
        QByteArray bytes;
        bool ok;
        qsizetype dataOffset;
        qsizetype dataSize;
    };
    const Case cases[] = {
        {"16-bit PCM", Riff(pcm + Chunk("data", samples)), true, 44, 40},
        {"8-bit PCM", Riff(Chunk("fmt ", Format(1, 1, 8000, 8)) + Chunk("data", samples)), true, 44, 40},
        {"float", Riff(Chunk("fmt ", Format(3, 1, 8000, 32)) + Chunk("data", samples)), true, 44, 40},
        {"odd chunk before the data is padded",
         Riff(pcm + Chunk("LIST", QByteArray(3, 'x')) + Chunk("data", samples)), true, 56, 40},
        {"empty data", Riff(pcm + Chunk("data", {})), true, 44, 0},
        {"data beyond the end", Riff(pcm + Chunk("data", samples, 1)), false, 0, 0},
        {"cut inside the format", Riff(pcm).left(30), false, 0, 0},
        {"no data chunk", Riff(pcm), false, 0, 0},
        {"data before the format", Riff(Chunk("data", samples) + pcm), false, 0, 0},
        {"24-bit", Riff(Chunk("fmt ", Format(1, 1, 8000, 24)) + Chunk("data", samples)), false, 0, 0},
        {"compressed", Riff(Chunk("fmt ", Format(2, 1, 8000, 4)) + Chunk("data", samples)), false, 0, 0},
        {"highest rate", Riff(Chunk("fmt ", Format(1, 1, 384000, 16)) + Chunk("data", samples)), true, 44, 40},
        {"rate of no samples", Riff(Chunk("fmt ", Format(1, 1, 0, 16)) + Chunk("data", samples)), false, 0, 0},
        {"rate above any sound card", Riff(Chunk("fmt ", Format(1, 1, 384001, 16)) + Chunk("data", samples)),
         false, 0, 0},
        {"rate negative as a signed number", Riff(Chunk("fmt ", Format(1, 1, 0x80000000u, 16)) + Chunk("data", samples)),
         false, 0, 0},
        {"no channels", Riff(Chunk("fmt ", Format(1, 0, 8000, 16)) + Chunk("data", samples)), false, 0, 0},
        {"short format", Riff(Chunk("fmt ", Format(1, 1, 8000, 16).left(14)) + Chunk("data", samples)),
         false, 0, 0},
        {"not WAVE", Riff(pcm + Chunk("data", samples), "AVI "), false, 0, 0},
        {"not RIFF", "RIFX" + Riff(pcm + Chunk("data", samples)).mid(4), false, 0, 0},
        {"empty", QByteArray(), false, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TWavLayout layout;
        // A fresh layout per case, and offsets are only checked when the parse is expected to
        // succeed.
        EXPECT_EQ(ParseWav(c.bytes, layout), c.ok);
        if (c.ok) {
            EXPECT_EQ(layout.dataOffset, c.dataOffset);
            EXPECT_EQ(layout.dataSize, c.dataSize);
        }
    }
}

TEST(WavFileTest, ParseReadsTheSampleLayout)
{
    TWavLayout layout;
    // The string literal becomes a 4-byte data chunk. One frame of two 16-bit channels is enough
    // to read the format back.
    ASSERT_TRUE(ParseWav(Riff(Chunk("fmt ", Format(1, 2, 44100, 16)) + Chunk("data", "abcd")), layout));
    EXPECT_EQ(layout.sampleType, WavIntegerPcm);
    EXPECT_EQ(layout.channels, 2);
    EXPECT_EQ(layout.sampleRate, 44100u);
    EXPECT_EQ(layout.bitsPerSample, 16);
}

class WavFileLoadTest : public ::testing::Test
{
protected:
    // The open is only an EXPECT, so the path is returned even when writing failed and the later
    // load then reports the failure.
    QString Write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // The folder and every file written into it are removed when the fixture is destroyed.
    QTemporaryDir m_dir;
};

TEST_F(WavFileLoadTest, LoadsWholeWavFilesAndRefusesTheRest)
{
    // Starts non-empty so the test shows that LoadWavFile replaces the contents rather than
    // appending to them.
    QByteArray data = "old";
    ASSERT_TRUE(LoadWavFile(Write("ok.wav", Pcm16()), data));
    EXPECT_EQ(data, Pcm16());

    const QString huge = Write("huge.wav", Pcm16());
    {
        QFile file(huge);
        ASSERT_TRUE(file.resize(kMaxWavFileSize + 1));
    }
    // Covered failures are a missing file, text that is no RIFF, a file cut at 50 bytes whose data
    // chunk declares 200, and an oversized file.
    for (const QString &path : {m_dir.filePath("missing.wav"), Write("text.wav", "not a sound"),
                                Write("cut.wav", Pcm16().left(50)), huge}) {
        SCOPED_TRACE(path.toStdString());
        data = "old";
        EXPECT_FALSE(LoadWavFile(path, data));
        // Every refusal must also leave the output empty, not the stale "old" bytes.
        EXPECT_TRUE(data.isEmpty());
    }
}

TEST(WavFileShippedTest, DefaultSignalsArePlayableWavFiles)
{
    for (const char *name : {"warning.wav", "end.wav", "tick.wav"}) {
        SCOPED_TRACE(name);
        QByteArray data;
        // RAVO_SOUNDS_DIR is a string literal, so it is joined to "/" at compile time.
        EXPECT_TRUE(LoadWavFile(QStringLiteral(RAVO_SOUNDS_DIR "/") + QLatin1String(name), data));
    }
}

// There is no sound device on a test machine: every call must stay silent and harmless.
TEST(SoundPlayerTest, PlaysAnythingWithoutADeviceSilently)
{
    TSoundPlayer player;
    // 22050 frames is one second of sound. It is followed by a short clip, non-WAV bytes and an
    // empty array, and Stop is called twice.
    player.Play(Pcm16(22050));
    player.Play(Pcm16());
    player.Play("not a sound");
    player.Play({});
    player.Stop();
    player.Stop();
}

} // namespace

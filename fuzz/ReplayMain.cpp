// Runs a fuzz target over every file of its seed corpus, so the corpus is an ordinary test.
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdio>

// The target under test is linked into this program and called once for each corpus file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const QDir corpus(QString::fromLocal8Bit(argv[1]));
    // Only plain files are taken, sorted by name, so every run replays the same inputs in the same
    // order.
    const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
    // An empty folder is a failure, so a wrong path does not pass as a run with nothing to check.
    if (names.isEmpty()) {
        std::fprintf(stderr, "empty corpus: %s\n", argv[1]);
        return 1;
    }
    for (const QString &name : names) {
        QFile file(corpus.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(name));
            return 1;
        }
        const QByteArray bytes = file.readAll();
        // The target's return value is ignored; a failing input has to end the process from inside
        // the target.
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.constData()),
                               static_cast<size_t>(bytes.size()));
    }
    std::printf("replayed %lld inputs\n", static_cast<long long>(names.size()));
    return 0;
}

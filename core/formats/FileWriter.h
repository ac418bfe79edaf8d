#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Writes a file's whole content. It goes to a new file beside the target that then takes the
// target's name, so that a failed write leaves the old file whole; the new file gets the old
// one's permissions. Only a regular file is ever replaced: a pipe, a device, a socket or a folder
// under the target's name is refused before anything is written. When the folder takes no new
// file but the target itself may be written, the content goes into the target in place, and the
// old file stays whole all the same: the new length's room is taken first, a flushed copy of the
// old bytes is kept aside (see SetKeptCopiesFolder) until the new ones are whole, and a failure on
// the way puts the old bytes back.
// A symbolic link is written through: its target gets the content and the link stays. A hard
// link is not kept: the name written gets a file of its own, the other names keep the old one.
// The new file's short hidden name follows one pattern; such files that a killed writer left in
// the folder are removed by the next writer there.
class TFileWriter
{
public:
    explicit TFileWriter(const QString &fileName);
    ~TFileWriter();
    TFileWriter(const TFileWriter &) = delete;
    TFileWriter &operator=(const TFileWriter &) = delete;

    // ownerOnly: a file that only its owner may read (settings, suggestions, window places).
    bool Open(bool ownerOnly = false);
    bool Write(const char *data, qint64 size);
    // Gives the content the target's name; False on any failure since Open, the old file whole
    // (or, where a write in place could not put its old bytes back, kept in a copy of its own).
    bool Commit();

    // Why the last step failed, as the system said it, in Russian, and what became of the old
    // file where there was one ("старый файл не изменен", or where its old content was kept);
    // empty after success.
    QString Reason() const { return m_reason; }

private:
    bool Fail(int error);
    bool FailWith(const QString &reason);
    QString OldFileNote() const;
    bool OpenBeside(int mode, bool keepMode);
    bool OpenInPlace();
    bool CommitInPlace();
    bool ReserveRoom(qint64 oldLength);
    bool KeepOldBytes(qint64 oldLength);
    bool FailKeeping(const QString &folder, int error);
    bool OverwriteWithContent(qint64 oldLength);
    bool PutBackOldBytes(qint64 oldLength);
    void DropKeptCopy();
    void ReleaseKeptCopy();
    void Discard();
    void ReleaseTemporary();

    QString m_fileName;
    QByteArray m_target;    // where the content ends up, a link followed
    QByteArray m_temporary; // empty when writing in place
    int m_fd = -1;
    int m_lockFd = -1; // holds the temporary file's lock while it exists
    bool m_inPlace = false;
    QByteArray m_content;     // written in place: gathered until Commit
    qint64 m_overwritten = 0; // how far in place the old bytes may be gone
    int m_keptFd = -1;        // the copy of the old bytes, locked while this writer runs
    QByteArray m_keptCopy;    // its name; it stays when the old bytes could not be put back
    bool m_failed = false;
    QString m_reason;
};

// Where writes in place keep the old bytes until the new ones are whole, for the whole process:
// the programs give their configuration folder, whose copies left by a killed save the next
// start offers. Until it is set (core tests, tools), the system's temporary folder: such a
// process offers nothing at its next start, so the copy serves only while its write runs, and
// a copy that a failure leaves is named in that failure's reason.
void SetKeptCopiesFolder(const QString &folder);
// The kept copies in folder whose names end with "." + suffix ("cgk", "cgkl"; in any case) and
// whose writer no longer runs: each holds the plain old bytes of a file whose save in place was
// killed part-way (or could not put them back), so the readers open it as the file it came from.
// Full paths, in name order.
QStringList KeptCopiesLeft(const QString &folder, const QString &suffix);

// The reason for a system error number, in Russian.
QString FileErrorReason(int error);
// The last line of a failure's message that names the reason; empty when there is none.
QString ReasonLine(const QString &reason);
// The reason after a colon, for a one-line message; empty when there is none.
QString ReasonAfterColon(const QString &reason);

// Writes the bytes as the file's whole content through TFileWriter; the reason of a failure goes
// to reason when given.
bool SaveBytesToFile(const QString &file_name, const char *data, qint64 size, QString *reason = nullptr);
inline bool SaveBytesToFile(const QString &file_name, const QByteArray &bytes, QString *reason = nullptr)
{
    return SaveBytesToFile(file_name, bytes.constData(), bytes.size(), reason);
}

// A new, empty file under the file writer's short hidden name, for content that something else
// writes by the file's name (a library that opens the file itself). It is held as the file
// writer holds its own, so that the next writer in the folder removes it only once its holder is
// gone, and it is removed when dropped unless Release came first. Making one clears what killed
// writers left in the folder.
class TTemporaryFile
{
public:
    explicit TTemporaryFile(const QString &folder);
    ~TTemporaryFile();
    TTemporaryFile(const TTemporaryFile &) = delete;
    TTemporaryFile &operator=(const TTemporaryFile &) = delete;

    // Empty when the file could not be made; Error() then gives the system's error number.
    QString Path() const { return m_path; }
    int Error() const { return m_error; }
    // Brings what was written under the name to the disk; false, with Error() set, when the file
    // system finds out only now that it has no room.
    bool Sync();
    // Asks the file system for room for the file to grow to size bytes: the system's error number
    // when it refuses (no room, a file-size limit), else 0, and the file has grown to that size.
    int Reserve(qint64 size);
    // The file has been given a name of its own: it is neither held nor removed any more.
    void Release();

private:
    QString m_path;
    int m_lockFd = -1;
    int m_error = 0;
};

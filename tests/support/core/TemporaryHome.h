#pragma once

// A home folder of its own for the time an object lives: HOME and the XDG data, configuration,
// cache and runtime folders point inside it, and the values before are restored at the end.
// A settings file, an error log line or a cache written by a test must never reach the home of
// the user who runs it, nor carry over to the next test.
//
// Every test program makes one in its main; a fixture that wants fresh folders for each test
// makes another in a folder of its own (the program folder beside them, say).

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <optional>
#include <utility>
#include <vector>

class TTemporaryHome
{
public:
    // In a temporary folder of its own.
    TTemporaryHome();
    // In root, which the caller keeps: data/, config/, cache/ and run/ inside it.
    explicit TTemporaryHome(const QString &root);
    ~TTemporaryHome();

    TTemporaryHome(const TTemporaryHome &) = delete;
    TTemporaryHome &operator=(const TTemporaryHome &) = delete;

    // False when the temporary folder could not be made.
    bool IsValid() const { return !m_root.isEmpty(); }
    QString Root() const { return m_root; }

private:
    void Enter();

    std::optional<QTemporaryDir> m_own;
    QString m_root;
    // Each variable with its value before; a null value was unset.
    std::vector<std::pair<const char *, QByteArray>> m_before;
};

/*
 * Points HOME and four XDG variables at folders under one root, either a temporary folder the
 * object owns or a root the caller keeps, and puts the old values back when the object goes. Enter
 * records each variable's value before overwriting it, and the destructor restores them in reverse
 * order.
 */
#include "tests/support/core/TemporaryHome.h"

#include <QDir>
#include <QFile>

namespace {

struct THomeVariable
{
    const char *name;
    // The folder inside the home; empty for the home itself.
    const char *folder;
};

constexpr THomeVariable kVariables[] = {
    {"HOME", ""},
    {"XDG_DATA_HOME", "data"},
    {"XDG_CONFIG_HOME", "config"},
    {"XDG_CACHE_HOME", "cache"},
    {"XDG_RUNTIME_DIR", "run"},
};

void Restore(const char *name, const QByteArray &value)
{
    // qgetenv gives a null array for an unset variable, so null means unset again, while a value
    // that was set but empty is put back as empty.
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

} // namespace

TTemporaryHome::TTemporaryHome()
{
    m_own.emplace();
    // When the temporary folder cannot be made, m_root stays empty, no variable is touched and
    // IsValid reports false.
    if (m_own->isValid()) {
        m_root = m_own->path();
        Enter();
    }
}

TTemporaryHome::TTemporaryHome(const QString &root)
    : m_root(root)
{
    Enter();
}

TTemporaryHome::~TTemporaryHome()
{
    // Empty when Enter never ran, so nothing is restored then.
    for (auto it = m_before.rbegin(); it != m_before.rend(); ++it)
        Restore(it->first, it->second);
}

void TTemporaryHome::Enter()
{
    const QDir root(m_root);
    for (const THomeVariable &variable : kVariables) {
        const QString path = root.filePath(QString::fromLatin1(variable.folder));
        m_before.emplace_back(variable.name, qgetenv(variable.name));
        // For HOME, whose folder is empty, the joined and cleaned path is the root itself.
        qputenv(variable.name, QDir::cleanPath(path).toUtf8());
    }
    // Qt refuses a runtime folder that others may enter.
    const QString runtime = root.filePath(QStringLiteral("run"));
    // Of the four folders only run/ is made here; data, config and cache are only named.
    root.mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

#pragma once

#include <QLocale>

// A locale as the default for as long as the object lives, whatever the process's own: texts that
// follow the user's locale are checked under the locale a case names.
class TDefaultLocale
{
public:
    explicit TDefaultLocale(const QLocale &locale) { QLocale::setDefault(locale); }
    ~TDefaultLocale() { QLocale::setDefault(m_before); }
    TDefaultLocale(const TDefaultLocale &) = delete;
    TDefaultLocale &operator=(const TDefaultLocale &) = delete;

    void Set(const QLocale &locale) { QLocale::setDefault(locale); }

private:
    QLocale m_before;
};

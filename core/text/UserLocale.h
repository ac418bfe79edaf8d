#pragma once

#include <QLocale>

// The user's locale; where no language is set (the plain C locale) dates and numbers keep to the
// program's own language rather than falling back to English.
QLocale UserLocale();

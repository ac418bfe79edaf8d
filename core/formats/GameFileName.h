#pragma once

#include <QString>

// The longest file name the file systems of the desktop take, in bytes of their encoding.
constexpr qsizetype kMaxFileNameBytes = 255;

// The first part of a file name made from a game's name, before the time stamp and the
// extension that follow it (suffixBytes bytes at most): no "/", which would lead into another
// folder; no "." at the start, which would hide the file; cut on a character boundary so that the
// whole name fits the file system. A name with nothing left gives fallback.
QString GameFileNameStem(const QString &name, const QString &fallback, qsizetype suffixBytes);

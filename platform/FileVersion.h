#pragma once

#include <QString>

namespace RavoPlatform {

// The version text compiled into the programs.
QString ProgramVersion();

// The version text of a program file: Ravo's programs carry the version they were built with;
// any other file has none ('').
QString GetFileVersion(const QString &fileName);

} // namespace RavoPlatform

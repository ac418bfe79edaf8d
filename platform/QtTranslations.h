#pragma once

// Qt's own texts (standard buttons, file dialogs) in Russian, the language of every window of
// the programs.

class QCoreApplication;

namespace RavoPlatform {

// Installs Qt's Russian translations into the application; false when they are not installed.
bool LoadQtTranslations(QCoreApplication &app);

} // namespace RavoPlatform

/*
 * Builds the shared About form from the version that the dialog services read out of the given
 * program file.
 */
#include "leader/shell/AboutLeader.h"

#include "gui/frame/IDialogServices.h"

namespace Leader {

TAboutForm::TAboutForm(const IDialogServices &services, const QString &programFile, const TAboutLook &look,
                       QWidget *owner)
    : ::TAboutForm(services.GetFileVersion(programFile), owner, look)
{
}

} // namespace Leader

#include "AboutLeader.h"

#include "IDialogServices.h"

namespace Leader {

TAboutForm::TAboutForm(const IDialogServices &services, const QString &programFile, const TAboutLook &look,
                       QWidget *owner)
    : ::TAboutForm(services.GetFileVersion(programFile), owner, look)
{
}

} // namespace Leader

#pragma once

// The About window of the leader programs, also their splash at start: the shared splash with the
// version its main window reads from the program file, on each program's own picture.

#include "gui/frame/TAboutForm.h"

class IDialogServices;

namespace Leader {

class TAboutForm : public ::TAboutForm
{
    Q_OBJECT

public:
    TAboutForm(const IDialogServices &services, const QString &programFile, const TAboutLook &look, QWidget *owner);
};


} // namespace Leader

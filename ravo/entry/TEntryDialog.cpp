#include "TEntryDialog.h"

#include "EntryColors.h"
#include "IRavoMainServices.h"

#include <QKeyEvent>

TEntryDialog::TEntryDialog(QWidget *owner, IRavoMainServices &services, const QString &name, const QString &caption,
                           QString helpTopic)
    : TFormTransmitter(owner, &services), m_services(services), m_help_topic(std::move(helpTopic))
{
    setObjectName(name);
    setWindowTitle(caption);
    ApplyMainWindowColour(*this, services.StyleIndex());
}

void TEntryDialog::RestoreGeometry()
{
    m_services.RestoreWindowDimensions(this);
}

void TEntryDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        m_services.ShowHelpTopic(m_help_topic);
        return;
    }
    TFormTransmitter::keyPressEvent(event);
}

void TEntryDialog::done(int result)
{
    m_services.StoreWindowDimensions(this);
    TFormTransmitter::done(result);
}

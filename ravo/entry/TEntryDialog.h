#pragma once

// The common ground of digit entry and the statistics windows: the main window's colour, F1 for
// the window's own help page, and the window's size and place kept between openings.

#include "TFormTransmitter.h"

#include <QString>

class IRavoMainServices;

class TEntryDialog : public TFormTransmitter
{
    Q_OBJECT

protected:
    TEntryDialog(QWidget *owner, IRavoMainServices &services, const QString &name, const QString &caption,
                 QString helpTopic);
    // Once the window is laid out: its stored size and place.
    void RestoreGeometry();

    void keyPressEvent(QKeyEvent *event) override;
    void done(int result) override;

    IRavoMainServices &m_services;

private:
    QString m_help_topic;
};

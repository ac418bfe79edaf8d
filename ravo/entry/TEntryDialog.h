#pragma once

// The common ground of digit entry and the statistics windows: the main window's colour, the
// window's own help page, and the window's size and place kept between openings.

#include "gui/dialogs/TFormTransmitter.h"

#include <QString>

class IDialogServices;
class QGroupBox;
class QLayout;
class QLineEdit;
class QPushButton;

namespace Ravo {

class TPaintBox;

class TEntryDialog : public TFormTransmitter
{
    Q_OBJECT

protected:
    TEntryDialog(QWidget *owner, IDialogServices &services, const QString &name, const QString &caption,
                 QString helpTopic);
    // Once the window is laid out: its stored size and place.
    void RestoreGeometry();

    // A read-only field that shows a figure; the keyboard passes it by.
    static QLineEdit *OutputField(QWidget *parent, const QString &name);
    // A frame round a picture ("Image") that fills it.
    QGroupBox *PictureFrame(const QString &caption, TPaintBox *&picture);
    // The window of a viewer: the top rows (none for no top), the middle taking the free height,
    // "Закрыть" below; the button comes back.
    QPushButton *LayOutViewer(QLayout *top, QLayout *middle);

    void FormHelp() override;
    void done(int result) override;

    IDialogServices &m_services;

private:
    QString m_help_topic;
};

} // namespace Ravo

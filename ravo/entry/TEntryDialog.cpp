/*
 * Shared groundwork for the entry and viewer windows. The constructor names and titles the window.
 * Helpers build read-only figure fields, picture frames and the viewer layout. The window's size
 * and place are restored when a subclass asks, and stored each time the window closes through
 * done.
 */
#include "ravo/entry/TEntryDialog.h"

#include "gui/frame/IDialogServices.h"

#include "ravo/entry/TPaintBox.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Ravo {

TEntryDialog::TEntryDialog(QWidget *owner, IDialogServices &services, const QString &name, const QString &caption,
                           QString helpTopic)
    : TFormTransmitter(owner, services.TimerActions()), m_services(services), m_help_topic(std::move(helpTopic))
{
    setObjectName(name);
    setWindowTitle(caption);
}

void TEntryDialog::RestoreGeometry()
{
    // Subclasses call this after their layout and any resize, so the stored size and place win
    // over the size the layout alone would give.
    m_services.RestoreWindowDimensions(this);
}

QLineEdit *TEntryDialog::OutputField(QWidget *parent, const QString &name)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    return field;
}

QGroupBox *TEntryDialog::PictureFrame(const QString &caption, TPaintBox *&picture)
{
    auto *frame = new QGroupBox(caption, this);
    picture = new TPaintBox(frame);
    picture->setObjectName(QStringLiteral("Image"));
    (new QVBoxLayout(frame))->addWidget(picture);
    return frame;
}

QPushButton *TEntryDialog::LayOutViewer(QLayout *top, QLayout *middle)
{
    auto *close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setObjectName(QStringLiteral("OKButton"));
    // Closing a viewer always accepts; a viewer has no cancel path of its own.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    if (top)
        layout->addLayout(top);
    layout->addLayout(middle, 1);
    layout->addLayout(bottom);
    return close;
}

void TEntryDialog::FormHelp()
{
    m_services.ShowHelpTopic(m_help_topic);
}

void TEntryDialog::done(int result)
{
    // QDialog's accept and reject both end in done, so the size and place are stored however the
    // window closes, before the base class finishes closing it.
    m_services.StoreWindowDimensions(this);
    TFormTransmitter::done(result);
}

} // namespace Ravo

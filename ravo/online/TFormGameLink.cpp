/*
 * Shows two read-only links to the current game's server page. Each has an open button that hands
 * it to the URL opener and a copy button that puts it on the clipboard. The links are computed
 * once, in the constructor, from the document's game, the games-server setting and the last
 * question passed in. They do not follow changes made while the dialog is open.
 */
#include "ravo/online/TFormGameLink.h"

#include "core/model/RavoWWWUnit.h"
#include "core/settings/TKelSettings.h"
#include "ravo/document/TRavoDocument.h"
#include "ravo/online/GameLinks.h"
#include "ravo/online/OnlineDialogs.h"
#include "ravo/online/WebPages.h"
#include "ravo/shell/RavoSettingsKeys.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Ravo {

TFormGameLink::TFormGameLink(QWidget *owner, IDialogServices &services, const TRavoDocument &document,
                             RavoPlatform::IUrlOpener &opener, quint16 lastQuestion)
    : TFormTransmitter(owner, services.TimerActions()), m_services(services), m_document(document), m_opener(opener)
{
    setWindowTitle(QStringLiteral("Ссылки на игру онлайн"));
    auto *group = new QGroupBox(QStringLiteral(" Ссылки "));
    auto *grid = new QGridLayout(group);
    // Each link row takes two grid rows, the caption and then the field with its buttons, so the
    // second link starts at row 2.
    OutLink = AddLinkRow(grid, 0, QStringLiteral("Настройки подсчета по умолчанию:"), ButtonOpen, ButtonCopy);
    OutLink2 = AddLinkRow(grid, 2, QStringLiteral("Текущие настройки подсчета результатов:"), ButtonOpen2,
                          ButtonCopy2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    AddCloseButton(*this, *layout);
    // The handlers use the field's text at click time rather than building the link again.
    connect(ButtonOpen, &QPushButton::clicked, this, [this] { OpenWebPage(m_opener, m_services, OutLink->text()); });
    connect(ButtonOpen2, &QPushButton::clicked, this, [this] { OpenWebPage(m_opener, m_services, OutLink2->text()); });
    connect(ButtonCopy, &QPushButton::clicked, this, [this] { CopyLink(OutLink); });
    connect(ButtonCopy2, &QPushButton::clicked, this, [this] { CopyLink(OutLink2); });
    FormShow(lastQuestion);
    FixDialogSize(*this);
}

QLineEdit *TFormGameLink::AddLinkRow(QGridLayout *grid, int row, const QString &caption, QPushButton *&open,
                                     QPushButton *&copy)
{
    // The caption spans all three columns above the field and its two buttons.
    grid->addWidget(new QLabel(caption), row, 0, 1, 3);
    auto *link = new QLineEdit;
    link->setReadOnly(true);
    link->setMinimumWidth(420);
    open = new QPushButton(QStringLiteral("Открыть"));
    copy = new QPushButton(QStringLiteral("Копировать"));
    grid->addWidget(link, row + 1, 0);
    grid->addWidget(open, row + 1, 1);
    grid->addWidget(copy, row + 1, 2);
    return link;
}

void TFormGameLink::FormShow(quint16 lastQuestion)
{
    const TWWWGameData &game = m_document.Game();
    const TKelSettings &settings = m_services.Settings();
    const QString link = GameLink(settings.GetStrParameter(RavoKeys::GamesServerUrl), game.GetOnlineId());
    OutLink->setText(link);
    OutLink2->setText(GameLinkWithOptions(link, game, lastQuestion, settings));
    // The cursor goes to 0 so that a link longer than the field shows its start, the server
    // address, rather than its end.
    OutLink->setCursorPosition(0);
    OutLink2->setCursorPosition(0);
}

void TFormGameLink::CopyLink(QLineEdit *link)
{
    // Focusing and selecting the field shows which text went to the clipboard.
    link->setFocus();
    link->selectAll();
    QApplication::clipboard()->setText(link->text());
}

void TFormGameLink::FormHelp()
{
    m_services.ShowHelpTopic(OnlineHelp::GameLink);
}

} // namespace Ravo

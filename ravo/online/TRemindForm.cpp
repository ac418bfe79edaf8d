#include "ravo/online/TRemindForm.h"

#include "gui/dialogs/PlainText.h"
#include "gui/frame/IDialogServices.h"
#include "platform/StyleTable.h"
#include "ravo/online/OnlineDialogs.h"
#include "ravo/online/TLinkLabel.h"
#include "ravo/online/WebPages.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Ravo {

namespace {

const QColor UptodateColour(0, 128, 0);
const QColor ErrorColour(Qt::red);

// A sheet of its own, which the dialog's caption colour does not override; the colour is made to
// read on the dialog's window colour, which is dark in some styles.
void Colour(QLabel &label, const QColor &colour, const QColor &under)
{
    label.setStyleSheet(QStringLiteral("color: %1;").arg(RavoPlatform::ReadableOn(colour, under).name()));
}

} // namespace

TRemindForm::TRemindForm(QWidget *owner, IDialogServices &services, RavoPlatform::IUrlOpener &opener)
    : TFormTransmitter(owner, services.TimerActions()), m_services(services), m_opener(opener)
{
    setWindowTitle(QStringLiteral("Обновление"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Проверка доступности новой версии программы")));
    auto *edition = new QLabel(QStringLiteral("Ravo Online"));
    QFont bold = edition->font();
    bold.setBold(true);
    edition->setFont(bold);
    layout->addWidget(edition);

    auto *versions = new QGridLayout;
    VerLabel = new QLabel;
    ServerLabel = new QLabel;
    // The server's version is its own text.
    ShowPlainText(*ServerLabel);
    VerLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ServerLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    versions->addWidget(new QLabel(QStringLiteral("Ваша версия:")), 0, 0);
    versions->addWidget(VerLabel, 0, 1);
    versions->addWidget(new QLabel(QStringLiteral("Версия на сервере:")), 1, 0);
    versions->addWidget(ServerLabel, 1, 1);
    layout->addLayout(versions);

    // The three result lines share one place: the caller shows one of them.
    DownloadLabel = new TLinkLabel(QStringLiteral("Доступна новая версия! Нажмите чтобы скачать."));
    UptodateLabel = new QLabel(QStringLiteral("У вас уже установлена последняя версия программы."));
    ErrorLabel = new QLabel(QStringLiteral("Ошибка запроса сервера."));
    auto *results = new QGridLayout;
    for (QLabel *line : {static_cast<QLabel *>(DownloadLabel), UptodateLabel, ErrorLabel})
        results->addWidget(line, 0, 0);
    layout->addLayout(results);
    AddCloseButton(*this, *layout);
    connect(DownloadLabel, &TLinkLabel::clicked, this, [this] { OpenWebPage(m_opener, m_services, UpdateLink); });
    FixDialogSize(*this);
}

// The window colour is the one the dialog took from the main window's style by now.
void TRemindForm::showEvent(QShowEvent *event)
{
    const QColor under = palette().color(QPalette::Window);
    Colour(*UptodateLabel, UptodateColour, under);
    Colour(*ErrorLabel, ErrorColour, under);
    TFormTransmitter::showEvent(event);
}

void TRemindForm::FormHelp()
{
    m_services.ShowHelpTopic(OnlineHelp::Remind);
}

} // namespace Ravo

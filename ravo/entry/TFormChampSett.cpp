/*
 * Edits the championship settings: the points for each place and the number of games that count.
 * The constructor builds both frames and fills every field from the settings at once. OK checks
 * each field in turn and writes all of them back only when every one passes; it then accepts the
 * dialog. Refuse points the user at the field that failed.
 */
#include "ravo/entry/TFormChampSett.h"

#include "core/formats/TextLines.h"
#include "core/settings/TKelSettings.h"
#include "gui/dialogs/DialogButtons.h"
#include "gui/dialogs/EntryTexts.h"
#include "gui/frame/IDialogServices.h"
#include "ravo/shell/RavoSettingsKeys.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace Ravo {

namespace {

const QString ChampSettingsCaption = QStringLiteral("Настройки подсчета чемпионата");
// Built once, with the bounds of the games range filled in.
const QString GamesOutOfRange = QStringLiteral("Количество обязательных игр должно быть от %1 до %2.")
                                    .arg(RavoKeys::ChampGamesRange.min)
                                    .arg(RavoKeys::ChampGamesRange.max);

// Digits only, as many as the setting may hold.
QLineEdit *NumberField(QWidget *parent, const QString &name, const RavoKeys::TIntRange &range)
{
    // The field holds as many digits as the range maximum has. For example, a maximum of 99 gives
    // 2 digits, and the field is as wide as 4 zeros plus 12 pixels.
    const int digits = int(QString::number(range.max).size());
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setMaxLength(digits);
    // The pattern also accepts empty text, which OKButtonClick handles itself.
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), field));
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QString(digits + 2, QLatin1Char('0'))) + 12);
    return field;
}

QString PlaceLabel(int place)
{
    // "3-е" is the one ending of its own among the first ten.
    return QStringLiteral("%1-%2 место").arg(place).arg(place == 3 ? QStringLiteral("е") : QStringLiteral("ое"));
}

} // namespace

TFormChampSett::TFormChampSett(QWidget *owner, IDialogServices &services)
    : TFormTransmitter(owner, services.TimerActions()), m_services(services)
{
    setObjectName(QStringLiteral("FormChampSett"));
    setWindowTitle(ChampSettingsCaption);
    QDialogButtonBox *buttons = OkCancelButtons(*this, [this] { OKButtonClick(); });

    auto *frames = new QHBoxLayout;
    frames->addWidget(BuildPointsFrame());
    frames->addWidget(BuildGamesFrame(), 0, Qt::AlignTop);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(frames);
    layout->addWidget(buttons);
    // The window takes the size its layout needs and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Called here so the fields show the stored values before exec.
    FormActivate();
}

QWidget *TFormChampSett::BuildPointsFrame()
{
    auto *frame = new QGroupBox(QStringLiteral(" Подсчет по очкам "), this);
    auto *grid = new QGridLayout(frame);
    // There are as many places as EnterPlacePoints holds. Place 7 lands in row (7-1)%5 = 1, with
    // its label in column (7-1)/5*2 = 2 and its field in column 3.
    for (int place = 1; place <= int(EnterPlacePoints.size()); ++place) {
        QLineEdit *field = NumberField(frame, QStringLiteral("EnterPlacePoints%1").arg(place), RavoKeys::ChampPointsRange);
        EnterPlacePoints[size_t(place - 1)] = field;
        // Two columns of five places.
        const int row = (place - 1) % 5;
        const int column = (place - 1) / 5 * 2;
        grid->addWidget(new QLabel(PlaceLabel(place), frame), row, column);
        grid->addWidget(field, row, column + 1);
    }
    return frame;
}

QWidget *TFormChampSett::BuildGamesFrame()
{
    auto *frame = new QGroupBox(QStringLiteral(" Подсчет по результатам игр "), this);
    auto *box = new QVBoxLayout(frame);
    auto *line = new QHBoxLayout;
    EnterExlGames = NumberField(frame, QStringLiteral("EnterExlGames"), RavoKeys::ChampGamesRange);
    line->addWidget(new QLabel(QStringLiteral("Количество обязательных игр"), frame));
    line->addWidget(EnterExlGames);
    line->addStretch();
    box->addLayout(line);
    box->addWidget(new QLabel(QStringLiteral("(если полное количество игр превышает\n"
                                             "количество обязательных, то худшие игры\n"
                                             "исключаются)"),
                              frame));
    return frame;
}

void TFormChampSett::FormActivate()
{
    TKelSettings &settings = m_services.Settings();
    EnterExlGames->setText(QString::number(settings.GetIntParameter(RavoKeys::ChampGames)));
    for (size_t p = 0; p < EnterPlacePoints.size(); ++p)
        EnterPlacePoints[p]->setText(
            QString::number(settings.GetIntParameter(RavoKeys::Numbered(RavoKeys::ChampPoints, int(p) + 1))));
}

void TFormChampSett::OKButtonClick()
{
    // The places come first and the games count last, so values.back() is the games count and
    // values[p] holds the points of place p+1.
    std::vector<QLineEdit *> fields(EnterPlacePoints.begin(), EnterPlacePoints.end());
    fields.push_back(EnterExlGames);
    for (QLineEdit *field : fields)
        if (field->text().trimmed().isEmpty())
            return;
    std::vector<int> values;
    for (QLineEdit *field : fields) {
        const std::optional<qint64> value = ParseDecimal(field->text().trimmed());
        // Every field, the games count included, must first lie between 0 and the points maximum;
        // the games count then has to fit its own range below.
        if (!value || *value < 0 || *value > RavoKeys::ChampPointsRange.max) {
            Refuse(field, EntryTexts::NotWholeNumber);
            return;
        }
        values.push_back(int(*value));
    }
    if (!RavoKeys::ChampGamesRange.Holds(values.back())) {
        Refuse(EnterExlGames, GamesOutOfRange);
        return;
    }
    // Nothing is written until every field has passed, so a refused entry leaves all the settings
    // as they were.
    TKelSettings &settings = m_services.Settings();
    settings.SetIntParameter(RavoKeys::ChampGames, values.back());
    for (size_t p = 0; p < EnterPlacePoints.size(); ++p)
        settings.SetIntParameter(RavoKeys::Numbered(RavoKeys::ChampPoints, int(p) + 1), values[p]);
    accept();
}

void TFormChampSett::Refuse(QLineEdit *field, const QString &message)
{
    // The text is selected and the field focused, so the next keystrokes replace the refused
    // value.
    field->selectAll();
    field->setFocus();
    m_services.OutMessage(message, EntryTexts::ErrorCaption);
}

} // namespace Ravo

/*
 * Edits a working copy of a game's tours in an entry grid, one row per tour showing its number,
 * question count and name, plus rows past the last tour where typing adds a tour. The
 * TEntryGridForm base asks this class for the row count, row texts, accepted characters and editor
 * length, and hands it each committed text. A committed text goes from CommitText through
 * StoreText into DataTemp, then Refill redraws the grid and the total and the editor moves on. The
 * buttons act on SelRow. Operations that can pass the question limit run through WithinLimits,
 * which turns a RangeError into a message.
 */
#include "gui/dialogs/TFormTours.h"

#include "core/formats/TextLines.h"
#include "core/model/RangeError.h"
#include "core/model/RavoWWWUnit.h"
#include "core/model/StorableTexts.h"
#include "gui/dialogs/EntryTexts.h"
#include "gui/dialogs/NumberPrompt.h"
#include "gui/frame/IDialogServices.h"
#include "gui/grid/EntryGrid.h"
#include "platform/MessagePrompter.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString ToursCaption = QStringLiteral("Туры");
const QString ToursFrameCaption = QStringLiteral(" Информация о турах ");
const QString CountHeader = QStringLiteral("Вопросов");
const QString ToursNameHeader = QStringLiteral("Название тура");
const QString ToursDeleteQuestion = QStringLiteral("Удалить тур?");
const QString DeleteWarning = QStringLiteral("Ответы команд на вопросы этого тура будут потеряны.");
const QString SplitTitle = QStringLiteral("Сколько вопросов оставить в туре?");
const QString NotSplitText = QStringLiteral("Тур не разбит.");
const QString NoQuestions = QStringLiteral("В туре должен быть хотя бы один вопрос.");
const QString ChangeTitle = QStringLiteral("Новый номер тура");
const QString ToursSameNamesText = QStringLiteral("Два тура называются одинаково: ");
const QString ToursHelpTopic = QStringLiteral("tours.html");

// Column 0 shows the tour's number (row + 1). These two are the columns whose typed text StoreText
// keeps, in the order of the headers given to the base.
constexpr int CountColumn = 1;
constexpr int NameColumn = 2;

} // namespace

// The three column widths add up to one.
TFormTours::TFormTours(QWidget *owner, IDialogServices &services)
    : TEntryGridForm(owner, services, {QStringLiteral("№"), CountHeader, ToursNameHeader}, {0.05, 0.15, 0.80}, ToursHelpTopic)
{
    setObjectName(QStringLiteral("FormTours"));
    setWindowTitle(ToursCaption);
    OutQQ = new QLineEdit(this);
    OutQQ->setObjectName(QStringLiteral("OutQQ"));
    OutQQ->setReadOnly(true);
    UniteNextButton = new QPushButton(QStringLiteral("Объединить со следующим"), this);
    SplitButton = new QPushButton(QStringLiteral("Разбить на два"), this);
    ChangeTourButton = new QPushButton(QStringLiteral("Изменить номер *"), this);
    DelTourButton = new QPushButton(QStringLiteral("Удалить *"), this);
    // All four start switched off; UpdateButtons switches them on according to the row it is
    // given.
    for (QPushButton *button : {UniteNextButton, SplitButton, ChangeTourButton, DelTourButton})
        button->setEnabled(false);
    connect(UniteNextButton, &QPushButton::clicked, this, &TFormTours::UniteNextButtonClick);
    connect(SplitButton, &QPushButton::clicked, this, &TFormTours::SplitButtonClick);
    connect(ChangeTourButton, &QPushButton::clicked, this, &TFormTours::ChangeTourButtonClick);
    connect(DelTourButton, &QPushButton::clicked, this, &TFormTours::DelTourButtonClick);

    // The grid takes the frame's whole width; the total and the commands lie below it.
    auto *commands = new QGridLayout;
    auto *total = new QHBoxLayout;
    total->addWidget(new QLabel(QStringLiteral("Вопросы:"), this));
    total->addWidget(OutQQ);
    commands->addLayout(total, 0, 0);
    commands->addWidget(new QLabel(QStringLiteral("* Операции могут привести к\nизменению данных игры"), this), 0, 1);
    commands->addWidget(UniteNextButton, 1, 0);
    commands->addWidget(SplitButton, 1, 1);
    commands->addWidget(ChangeTourButton, 2, 0);
    commands->addWidget(DelTourButton, 2, 1);
    LayOutFrame(ToursFrameCaption)->addLayout(commands);
    // The width is fixed at 498. The height may grow from 360 and starts at 480.
    setFixedWidth(498);
    setMinimumHeight(360);
    resize(498, 480);
}

TFormTours::~TFormTours() = default;

void TFormTours::SetData(const TWWWGameData &Data)
{
    // This replaces any earlier copy. Until SetData runs, DataTemp is null; ItemCount, Refill and
    // the button handlers then treat the editor as having no tours.
    DataTemp = Data.GetWWWCopy();
}

void TFormTours::FormActivate()
{
    // Delete and Change number are switched off again after the base activation, whatever that
    // left them as. Split and Unite keep their state.
    TEntryGridForm::FormActivate();
    DelTourButton->setEnabled(false);
    ChangeTourButton->setEnabled(false);
}

void TFormTours::Refill()
{
    TEntryGridForm::Refill();
    // This shows the question total over all tours, or empty text without data.
    OutQQ->setText(DataTemp ? QString::number(DataTemp->GetQQAll()) : QString());
}

int TFormTours::ItemCount() const
{
    return DataTemp ? DataTemp->GetToursCount() : 0;
}

QStringList TFormTours::RowTexts(int row) const
{
    // The row is narrowed to quint16 as the tour index. The first cell shows row + 1, so tour 0
    // reads as 1.
    const auto tour = quint16(row);
    return {QString::number(row + 1), QString::number(DataTemp->GetTourQQ(tour)), DataTemp->GetTourName(tour)};
}

void TFormTours::UpdateButtons(int row)
{
    const bool tourRow = IsItemRow(row);
    DelTourButton->setEnabled(tourRow);
    SplitButton->setEnabled(tourRow);
    // A single tour has no other number to move to. Unite needs a tour in the next row: with three
    // tours, row 2 has no row 3 and stays off.
    ChangeTourButton->setEnabled(tourRow && ItemCount() > 1);
    UniteNextButton->setEnabled(IsItemRow(row) && IsItemRow(row + 1));
}

bool TFormTours::AcceptsChar(int column, QChar c) const
{
    if (column == CountColumn)
        return c.isDigit() && c.unicode() < 128;
    return IsNameChar(c);
}

int TFormTours::EditorMaxLength(int column) const
{
    // Five digits allow counts above kMaxWord, so StoreText still checks the bound.
    return column == CountColumn ? CountDigits : TEntryGridForm::EditorMaxLength(column);
}

template <typename Operation>
bool TFormTours::WithinLimits(Operation operation)
{
    // This returns the operation's own result. Only a RangeError is caught; other exceptions pass
    // on.
    try {
        return operation();
    } catch (const RangeError &) {
        m_services.OutMessage(EntryTexts::TooManyQuestions, EntryTexts::ErrorCaption);
        return false;
    }
}

void TFormTours::CommitText(const QString &text)
{
    // Nothing is redrawn, and the editor does not move, when there is no data or StoreText refused
    // the text.
    if (!DataTemp || !StoreText(text))
        return;
    // The edited cell is read before Refill rebuilds the grid, so the next cell follows from the
    // one just edited.
    const int row = SelRow;
    const int column = SelCol;
    Refill();
    // A count moves the editor to the name of the same row, and a name to the count of the next
    // row when one exists. For example, typing 12 in row 3 opens row 3's name, and a name in row 3
    // opens row 4's count.
    if (column == CountColumn)
        OpenCell(NameColumn, row);
    else if (row + 1 < Table->rowCount())
        OpenCell(CountColumn, row + 1);
}

bool TFormTours::StoreText(const QString &text)
{
    const auto tour = quint16(SelRow);
    // In a row past the tours, a one-question tour named text is added first. Then the name is set
    // at the selected index. If the add is refused, && stops and no name is set.
    if (SelCol != CountColumn)
        return (IsItemRow(SelRow) || WithinLimits([&] { return DataTemp->AddTour(1, text); }))
               && DataTemp->SetTourName(tour, text);
    const std::optional<qint64> count = ParseDecimal(text.trimmed());
    // Text that is no decimal number, such as an empty cell, is refused without a message.
    if (!count)
        return false;
    if (*count == 0) {
        m_services.OutMessage(NoQuestions, EntryTexts::ErrorCaption);
        return false;
    }
    // This bound is checked before the count is narrowed to quint16 below.
    if (*count > kMaxWord) {
        m_services.OutMessage(EntryTexts::TooManyQuestions, EntryTexts::ErrorCaption);
        return false;
    }
    const auto length = quint16(*count);
    // In a row past the tours, a new tour gets the count and an empty name; otherwise the selected
    // tour's count changes. Either can raise RangeError.
    if (!IsItemRow(SelRow))
        return WithinLimits([&] { return DataTemp->AddTour(length, QString()); });
    return WithinLimits([&] { return DataTemp->SetTourQQ(tour, length); });
}

void TFormTours::DelTourButtonClick()
{
    if (!DataTemp || !IsItemRow(SelRow))
        return;
    // Any answer other than Yes keeps the tour.
    if (m_services.OutDialog(ToursDeleteQuestion + QLatin1Char('\n') + DeleteWarning, ToursCaption, RavoPlatform::TButtons::YesNo)
        != RavoPlatform::TAnswer::Yes)
        return;
    // An open cell editor is closed before the tour is removed and the rows change.
    HideEditor();
    DataTemp->RemoveTour(quint16(SelRow));
    Refill();
}

void TFormTours::SplitButtonClick()
{
    if (!DataTemp || !IsItemRow(SelRow))
        return;
    HideEditor();
    const auto tour = quint16(SelRow);
    const qint64 length = DataTemp->GetTourQQ(tour);
    // The prompt starts at the tour's current count. No number means the split ends quietly.
    const std::optional<qint64> leave = AskWholeNumber(this, m_services, SplitTitle, length);
    if (!leave)
        return;
    // The full length is accepted. For a tour of 10, answers from 1 to 10 pass and 0 or 11 are
    // refused.
    if (*leave < 1 || *leave > length) {
        m_services.OutMessage(EntryTexts::NumberOutOfRange, EntryTexts::ErrorCaption);
        return;
    }
    // The split check runs only when some questions would move to a new tour. An empty text means
    // the split may go ahead. For example, for 10 questions, leaving 4 is checked first.
    const QString tooLong = *leave < length ? SplitTourTooLongText(*DataTemp, tour) : QString();
    if (!tooLong.isEmpty()) {
        m_services.OutMessage(tooLong + QLatin1Char('\n') + NotSplitText, EntryTexts::ErrorCaption);
        return;
    }
    DataTemp->SplitTour(tour, quint16(*leave));
    Refill();
}

void TFormTours::UniteNextButtonClick()
{
    if (!DataTemp || !IsItemRow(SelRow))
        return;
    HideEditor();
    // UniteTours gets the selected tour and a count of 2, so it joins that tour with the next. Its
    // result is dropped, and the grid is redrawn either way.
    WithinLimits([&] { return DataTemp->UniteTours(quint16(SelRow), 2); });
    Refill();
}

void TFormTours::ChangeTourButtonClick()
{
    if (!DataTemp || !IsItemRow(SelRow))
        return;
    const int from = SelRow;
    // The prompt shows the current 1-based number and the answer becomes an index. For example,
    // moving the tour in row 2 (shown as 3) to number 1 calls ChangeTourOrder(2, 0).
    const std::optional<qint64> number = AskWholeNumber(this, m_services, ChangeTitle, from + 1);
    if (!number)
        return;
    if (*number < 1 || *number > ItemCount()) {
        m_services.OutMessage(EntryTexts::NumberOutOfRange, EntryTexts::ErrorCaption);
        return;
    }
    if (*number == from + 1)
        return;
    // On failure the editor and the grid are left as they were. Only a move that succeeded closes
    // the editor and redraws.
    if (!DataTemp->ChangeTourOrder(quint16(from), quint16(*number - 1))) {
        m_services.OutMessage(EntryTexts::NumberNotChanged, EntryTexts::ErrorCaption);
        return;
    }
    HideEditor();
    Refill();
}

QString TFormTours::ItemName(int row) const
{
    return DataTemp->GetTourName(quint16(row));
}

QString TFormTours::SameNamesMessage(int first, int second) const
{
    // The rows appear 1-based, so rows 0 and 3 give "…: 1, 4".
    return ToursSameNamesText + QString::number(first + 1) + QStringLiteral(", ") + QString::number(second + 1);
}

bool RunToursEditor(QWidget *owner, IDialogServices &services, TWWWGameData &game)
{
    return RunEntryEditor<TFormTours>(owner, services, game);
}

/*
 * A dialog for marking answers by clicking cells. It edits a copy of the document's game, and only
 * CommitEdit on OK writes it back, so Cancel drops every change. CQ and CT are the current
 * question and team, both counted from 1. The first page shows a cell per team for question CQ,
 * the second a cell per question for team CT, each coloured by whether the answer is taken.
 * Pointer moves store the cell under the pointer in Pos, and a click makes it the current team or
 * question and toggles that answer. The number fields, arrows, line buttons and keypad keys move
 * or change the same CQ and CT.
 */
#include "ravo/entry/TDigForm.h"

#include "core/model/RavoWWWUnit.h"
#include "core/settings/TKelSettings.h"
#include "platform/StyleTable.h"
#include "ravo/document/TRavoDocument.h"
#include "ravo/entry/TPaintBox.h"
#include "ravo/shell/RavoSettingsKeys.h"
#include "ravo/shell/TRavoServices.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace Ravo {

using namespace DigitRules;

namespace {

const QString DigitEntryCaption = QStringLiteral("Цифровой ввод");
const QString DigitEntryUndoCaption = QStringLiteral("Цифровой ввод");
const QString Page1Caption = QStringLiteral("Один вопрос - все команды");
const QString Page2Caption = QStringLiteral("Одна команда - все вопросы");
const QString RatingTitle = QStringLiteral("Рейтинг вопроса");
const QString TakenTitle = QStringLiteral("Взято вопросов");
const QString DigitEntryHelpTopic = QStringLiteral("digits.html");
const QString FontFace = QStringLiteral("DejaVu Sans");
// Darker than pure lime and red, and lighter still where the window colour is dark: the numbers
// read on the window colour of every style.
const QColor TakenColor(0, 150, 0);
const QColor MissedColor(210, 0, 0);

// Returns 0 when there are no teams; the result sizes the team field's maximum length.
int LargestTeamNumber(const TGameData &game)
{
    int largest = 0;
    for (quint16 t = 0; t < game.GetQT(); ++t)
        largest = std::max(largest, game.GetTeamData(t)->NTeam);
    return largest;
}

} // namespace

TDigForm::TDigForm(QWidget *owner, const TRavoServices &services)
    : TEntryDialog(owner, services.dialogs, QStringLiteral("DigForm"), DigitEntryCaption, DigitEntryHelpTopic),
      m_document(services.document), m_data(services.document.GameCopy())
{
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);

    Pages = new QTabWidget(this);
    Pages->setObjectName(QStringLiteral("Pages"));
    Pages->setMinimumSize(503, 315);
    Im1 = new TPaintBox;
    Im2 = new TPaintBox;
    Im1->SetPainter([this](QPainter &painter, QSize size) { PaintPage(painter, size, TPage::Questions); });
    Im2->SetPainter([this](QPainter &painter, QSize size) { PaintPage(painter, size, TPage::Teams); });
    Pages->addTab(Im1, Page1Caption);
    Pages->addTab(Im2, Page2Caption);
    for (TPaintBox *box : {Im1, Im2}) {
        connect(box, &TPaintBox::PointerMoved, this, &TDigForm::GetTeam);
        connect(box, &TPaintBox::Clicked, this, &TDigForm::ImClick);
    }
    connect(Pages, &QTabWidget::currentChanged, this, &TDigForm::PagesChange);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Pages, 1);
    layout->addWidget(BuildControls());
    AddLineShortcuts();
    RestoreGeometry();
    // These are only defaults: a caller may set CQ or CT between construction and exec, and
    // FormActivate clamps them on the first show.
    CQ = StartQuestion(*m_data);
    CT = 1;
}

TDigForm::~TDigForm() = default;

QWidget *TDigForm::BuildControls()
{
    auto *panel = new QWidget(this);
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    const auto numberField = [this](const QString &name, int count) {
        auto *field = new QLineEdit(this);
        field->setObjectName(name);
        // maxLength comes from DigitsFor the largest number the field takes, while the width
        // always fits six digits.
        field->setMaxLength(DigitsFor(count));
        field->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 8);
        // The filter lets eventFilter turn keypad keys into line buttons and drop characters that
        // AcceptsKeyChar refuses.
        field->installEventFilter(this);
        return field;
    };
    const auto arrows = [this](QToolButton *&up, QToolButton *&down, const QString &name) {
        auto *box = new QVBoxLayout;
        box->setSpacing(0);
        for (QToolButton **button : {&up, &down}) {
            *button = new QToolButton(this);
            (*button)->setArrowType(button == &up ? Qt::UpArrow : Qt::DownArrow);
            (*button)->setObjectName(name + (button == &up ? QStringLiteral("Up") : QStringLiteral("Down")));
            (*button)->setFixedSize(18, 12);
            (*button)->setFocusPolicy(Qt::NoFocus);
            box->addWidget(*button);
        }
        return box;
    };
    const auto readOnly = [this](const QString &name) {
        auto *field = new QLineEdit(this);
        field->setObjectName(name);
        field->setReadOnly(true);
        // OutTeam takes focus only on a click, yet still carries the keypad filter and the line
        // shortcuts.
        field->setFocusPolicy(Qt::ClickFocus);
        return field;
    };
    EnterQ = numberField(QStringLiteral("EnterQ"), m_data->GetQQ());
    EnterT = numberField(QStringLiteral("EnterT"), LargestTeamNumber(*m_data));
    OutRat = readOnly(QStringLiteral("OutRat"));
    OutRat->setFixedWidth(EnterQ->width());
    OutTeam = readOnly(QStringLiteral("OutTeam"));
    OutTeam->installEventFilter(this);
    Title = new QLabel(RatingTitle, this);

    grid->addWidget(new QLabel(QStringLiteral("Номер вопроса"), this), 0, 0);
    grid->addWidget(EnterQ, 0, 1);
    grid->addLayout(arrows(ArQUp, ArQDown, QStringLiteral("ArQ")), 0, 2);
    grid->addWidget(Title, 0, 3, Qt::AlignRight);
    grid->addWidget(OutRat, 0, 4, Qt::AlignLeft);
    grid->addWidget(new QLabel(QStringLiteral("Номер команды"), this), 1, 0);
    grid->addWidget(EnterT, 1, 1);
    grid->addLayout(arrows(ArTUp, ArTDown, QStringLiteral("ArT")), 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Команда"), this), 1, 3, Qt::AlignRight);
    grid->addWidget(OutTeam, 1, 4);
    grid->setColumnStretch(4, 1);

    struct TLineButton
    {
        // A reference to the member pointer, so the loop below assigns AllButton, NoneButton and
        // InvButton themselves.
        QPushButton *&button;
        const char *name;
        QString text;
        QString hint;
        TQuestionAction action;
    };
    const TLineButton lines[] = {
        {AllButton, "AllButton", QStringLiteral("+"), QStringLiteral("Засчитать Все/Всем"), TQuestionAction::AllPlus},
        {NoneButton, "NoneButton", QStringLiteral("−"), QStringLiteral("Не засчитать Ничего/Никому"),
         TQuestionAction::AllMinus},
        {InvButton, "InvButton", QStringLiteral("±"), QStringLiteral("Инверсия"), TQuestionAction::Inverse},
    };
    auto *lineButtons = new QHBoxLayout;
    QFont bold = font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 4);
    for (const TLineButton &line : lines) {
        line.button = new QPushButton(line.text, this);
        line.button->setObjectName(QLatin1String(line.name));
        line.button->setToolTip(line.hint);
        line.button->setFixedSize(37, 37);
        line.button->setFont(bold);
        line.button->setAutoDefault(false);
        // No autoDefault and no focus: Enter belongs to keyPressEvent, and the number fields keep
        // focus after a click.
        line.button->setFocusPolicy(Qt::NoFocus);
        const TQuestionAction action = line.action;
        connect(line.button, &QPushButton::clicked, this, [this, action] { LineAction(action); });
        lineButtons->addWidget(line.button);
    }
    grid->addLayout(lineButtons, 0, 5, 2, 1);

    OKButton = new QPushButton(QStringLiteral("ОК"), this);
    CancelButton = new QPushButton(QStringLiteral("Отмена"), this);
    for (QPushButton *button : {OKButton, CancelButton})
        button->setAutoDefault(false);
    connect(OKButton, &QPushButton::clicked, this, [this] {
        // The copy is committed under its undo caption before the dialog closes; reject leaves the
        // document untouched.
        m_document.CommitEdit(*m_data, DigitEntryUndoCaption);
        accept();
    });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    grid->addLayout(buttons, 2, 0, 1, 6);

    connect(ArQUp, &QToolButton::clicked, this, [this] { Step(TField::Question, 1); });
    connect(ArQDown, &QToolButton::clicked, this, [this] { Step(TField::Question, -1); });
    connect(ArTUp, &QToolButton::clicked, this, [this] { Step(TField::Team, 1); });
    connect(ArTDown, &QToolButton::clicked, this, [this] { Step(TField::Team, -1); });
    return panel;
}

// The whole-line keys act wherever a number is typed; as shortcuts they also work with another
// keyboard layout. The keypad's keys are no shortcuts: X's shortcut matching drops the keypad
// modifier, so they are taken as they are typed (KeypadLineButton).
void TDigForm::AddLineShortcuts()
{
    const std::pair<QKeySequence, QPushButton *> keys[] = {
        {QKeySequence(QStringLiteral("Ctrl+P")), AllButton},
        {QKeySequence(QStringLiteral("Ctrl+M")), NoneButton},
        {QKeySequence(QStringLiteral("Ctrl+I")), InvButton},
    };
    for (const auto &[sequence, button] : keys) {
        auto *action = new QAction(this);
        action->setShortcut(sequence);
        // A WidgetShortcut fires only while its widget has focus, hence each action is added to
        // all three fields.
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, button, &QPushButton::click);
        for (QWidget *field : {static_cast<QWidget *>(EnterQ), static_cast<QWidget *>(EnterT),
                               static_cast<QWidget *>(OutTeam)})
            field->addAction(action);
    }
}

void TDigForm::SetPage(TPage page)
{
    Pages->setCurrentIndex(page == TPage::Questions ? 0 : 1);
}

TPage TDigForm::CurrentPage() const
{
    return Pages->currentIndex() == 0 ? TPage::Questions : TPage::Teams;
}

void TDigForm::showEvent(QShowEvent *event)
{
    TEntryDialog::showEvent(event);
    if (!m_activated) {
        m_activated = true;
        // This runs once, after callers have had the chance to set CQ, CT and the page.
        FormActivate();
    }
}

void TDigForm::FormActivate()
{
    // The upper bound is at least 1, so the clamp has a valid range on an empty game; CQ and CT
    // are then 1 even with no questions or teams.
    CQ = std::clamp(CQ, 1, std::max<int>(m_data->GetQQ(), 1));
    CT = std::clamp(CT, 1, std::max<int>(m_data->GetQT(), 1));
    const bool editable = CanEdit();
    for (QPushButton *button : {AllButton, NoneButton, InvButton})
        button->setEnabled(editable);
    ShowQuestion();
    ShowTeam();
    PagesChange();
}

bool TDigForm::CanEdit() const
{
    return m_data->GetQT() > 0 && m_data->GetQQ() > 0;
}

void TDigForm::PagesChange()
{
    const bool questions = CurrentPage() == TPage::Questions;
    OutTeam->clear();
    for (QToolButton *button : {ArQUp, ArQDown})
        button->setEnabled(questions);
    for (QToolButton *button : {ArTUp, ArTDown})
        button->setEnabled(!questions);
    Title->setText(questions ? RatingTitle : TakenTitle);
    Redraw();
    // Focus goes to the number that the page's cells list: team numbers on the questions page,
    // question numbers on the teams page.
    QLineEdit *typing = questions ? EnterT : EnterQ;
    typing->setFocus();
    typing->selectAll();
}

void TDigForm::Redraw()
{
    if (CurrentPage() == TPage::Questions) {
        OutRating();
        Im1->update();
        return;
    }
    // A CT outside the teams leaves the previous texts as they are.
    if (CT >= 1 && CT <= m_data->GetQT()) {
        OutTeam->setText(TeamCaption(*m_data->GetTeamData(quint16(CT - 1))));
        OutRat->setText(QString::number(m_data->TeamQuestByNTeam(CT)));
    }
    Im2->update();
}

void TDigForm::OutRating()
{
    // The rating type is read from the settings on each call; a question past the count shows an
    // empty rating.
    const auto type = quint8(m_services.Settings().GetIntParameter(RavoKeys::RatingType));
    OutRat->setText(CQ <= m_data->GetQQ() ? QString::number(m_data->QuestRating(CQ - 1, type)) : QString());
}

int TDigForm::ItemCount(TPage page) const
{
    // Cells on the questions page are teams, and on the teams page they are questions.
    return page == TPage::Questions ? m_data->GetQT() : m_data->GetQQ();
}

void TDigForm::PaintPage(QPainter &painter, QSize size, TPage page) const
{
    painter.fillRect(QRect(QPoint(0, 0), size), palette().color(QPalette::Window));
    if (page == TPage::Teams && (CT < 1 || CT > m_data->GetQT()))
        return;
    const TCellGrid grid = CellGrid(ItemCount(page), size);
    if (!grid.HasCells())
        return;
    QFont font(FontFace);
    font.setBold(true);
    const QString sample = page == TPage::Questions ? QStringLiteral("OO") : QStringLiteral("OOO");
    const auto measure = [&font](int pointSize, const QString &text) {
        QFont sized(font);
        sized.setPointSize(pointSize);
        return QFontMetrics(sized).size(Qt::TextSingleLine, text);
    };
    // The point size is what FitFontSize finds for a two- or three-letter bold sample in one cell.
    font.setPointSize(FitFontSize(measure, sample, {grid.cellWidth, grid.cellHeight}));
    painter.setFont(font);
    const QColor under = palette().color(QPalette::Window);
    // ReadableOn adjusts both inks against the window colour.
    const QColor takenInk = RavoPlatform::ReadableOn(TakenColor, under);
    const QColor missedInk = RavoPlatform::ReadableOn(MissedColor, under);
    const TWWWTeamData *current = page == TPage::Teams ? m_data->WWWTeam(quint16(CT - 1)) : nullptr;
    for (int item = 1; item <= grid.count; ++item) {
        bool taken = false;
        QString text;
        if (current) {
            // Item i is question i, taken when the current team has it.
            taken = current->GetQuest(quint16(item - 1));
            text = QString::number(item);
        } else {
            const TWWWTeamData *team = m_data->WWWTeam(quint16(item - 1));
            // Item i is the i-th team in view order, labelled with its NTeam; when CQ is past the
            // question count, every cell shows as not taken.
            taken = CQ <= m_data->GetQQ() && team->GetQuest(quint16(CQ - 1));
            text = QString::number(team->NTeam);
        }
        painter.setPen(taken ? takenInk : missedInk);
        painter.drawText(CellRect(grid, item), Qt::AlignCenter, text);
    }
}

void TDigForm::GetTeam(QPoint pos)
{
    const TPage page = CurrentPage();
    const TPaintBox *box = page == TPage::Questions ? Im1 : Im2;
    // Pos keeps the cell under the pointer on the current page, for ImClick to use.
    Pos = ItemAt(CellGrid(ItemCount(page), box->size()), pos, box->size());
    if (page != TPage::Questions)
        return;
    // Only the questions page names the team under the pointer; a Pos below 1 clears the name.
    if (Pos >= 1)
        OutTeam->setText(TeamCaption(*m_data->GetTeamData(quint16(Pos - 1))));
    else
        OutTeam->clear();
}

void TDigForm::ImClick()
{
    if (Pos < 1 || !CanEdit())
        return;
    if (CurrentPage() == TPage::Questions) {
        // The clicked cell becomes the current team or question and is shown in its field, and
        // then the answer at CT, CQ flips.
        CT = Pos;
        ShowTeam();
    } else {
        CQ = Pos;
        ShowQuestion();
    }
    Toggle(CT, CQ);
}

void TDigForm::Toggle(int team, int question)
{
    // The check is repeated here because EnterButtonClick also calls Toggle.
    if (CanEdit())
        ToggleAnswer(*m_data, team, question);
    Redraw();
}

void TDigForm::ShowQuestion()
{
    EnterQ->setText(QString::number(CQ));
    EnterQ->selectAll();
}

void TDigForm::ShowTeam()
{
    const TTeamData *team = m_data->GetTeamData(quint16(CT - 1));
    EnterT->setText(team ? QString::number(team->NTeam) : QString());
    EnterT->selectAll();
}

void TDigForm::EnterButtonClick(TField field)
{
    QLineEdit *edit = field == TField::Question ? EnterQ : EnterT;
    // Text that is not a number gives 0. EnterQuestion and EnterTeam return the value used and
    // whether it was corrected, and EnterEffect picks nothing, a redraw or a toggle from the page,
    // the field and that flag.
    const int typed = edit->text().toInt();
    const TEntered entered = field == TField::Question ? EnterQuestion(typed, m_data->GetQQ())
                                                       : EnterTeam(typed, *m_data);
    if (field == TField::Question) {
        CQ = entered.value;
        ShowQuestion();
    } else {
        CT = entered.value;
        ShowTeam();
    }
    switch (EnterEffect(CurrentPage(), field, entered.corrected)) {
    case TEnterEffect::None:
        break;
    case TEnterEffect::Redraw:
        Redraw();
        break;
    case TEnterEffect::Toggle:
        Toggle(CT, CQ);
        break;
    }
}

void TDigForm::LineAction(TQuestionAction action)
{
    if (!CanEdit())
        return;
    ApplyLine(*m_data, CurrentPage(), CQ, CT, action);
    Redraw();
}

void TDigForm::Step(TField field, int delta)
{
    const bool question = field == TField::Question;
    int &current = question ? CQ : CT;
    const int next = current + delta;
    // Steps stop at 1 and at the count, without wrapping: CQ 1 stepped down stays 1.
    if (next < 1 || next > (question ? m_data->GetQQ() : m_data->GetQT()))
        return;
    current = next;
    if (question)
        ShowQuestion();
    else
        ShowTeam();
    Redraw();
}

void TDigForm::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter never closes the window: it applies the number typed in the focused field.
        if (focusWidget() == EnterQ)
            EnterButtonClick(TField::Question);
        else if (focusWidget() == EnterT)
            EnterButtonClick(TField::Team);
        return;
    default:
        TEntryDialog::keyPressEvent(event);
    }
}

// The keypad's +, - and * over the number fields and the team's name: the line's buttons.
QPushButton *TDigForm::KeypadLineButton(const QKeyEvent &event) const
{
    if (!(event.modifiers() & Qt::KeypadModifier))
        return nullptr;
    switch (event.key()) {
    case Qt::Key_Plus:
        return AllButton;
    case Qt::Key_Minus:
        return NoneButton;
    case Qt::Key_Asterisk:
        return InvButton;
    default:
        return nullptr;
    }
}

bool TDigForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == EnterQ || watched == EnterT || watched == OutTeam)) {
        const auto &key = *static_cast<QKeyEvent *>(event);
        if (QPushButton *button = KeypadLineButton(key)) {
            button->click();
            return true;
        }
        const QString text = key.text();
        // In the two number fields, printable characters that AcceptsKeyChar refuses are
        // swallowed; the read-only OutTeam skips this check.
        if (watched != OutTeam && !text.isEmpty() && text.front().isPrint() && !AcceptsKeyChar(text.front()))
            return true;
    }
    return TEntryDialog::eventFilter(watched, event);
}

} // namespace Ravo

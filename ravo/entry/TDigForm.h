#pragma once

// Digit entry: answers typed or clicked on a working copy of the game, either one question for
// every team of the view or one team for every question of the tour. OK hands the copy back as
// one undo step; Cancel drops it.
//
//     TDigForm form(&main, main);
//     form.SetPage(DigitRules::TPage::Teams);  // optional, before exec()
//     form.CT = 3;                             // view position of the caller's team
//     form.exec();

#include "ravo/entry/TEntryDialog.h"
#include "ravo/entry/rules/DigitRules.h"
#include "ravo/shell/TRavoServices.h"

#include <memory>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class TWWWGameData;

namespace Ravo {

class TPaintBox;

class TDigForm : public TEntryDialog
{
    Q_OBJECT

public:
    TDigForm(QWidget *owner, const TRavoServices &services);
    ~TDigForm() override;

    void SetPage(DigitRules::TPage page);
    DigitRules::TPage CurrentPage() const;
    const TWWWGameData &Data() const { return *m_data; }

    // The current question (tour-relative) and team (view position), from 1; clamped when shown.
    int CQ = 1;
    int CT = 1;
    // The item under the pointer on the current page; 0 for none.
    int Pos = 0;

    QTabWidget *Pages = nullptr;
    TPaintBox *Im1 = nullptr;
    TPaintBox *Im2 = nullptr;
    QLineEdit *EnterQ = nullptr;
    QLineEdit *EnterT = nullptr;
    QToolButton *ArQUp = nullptr;
    QToolButton *ArQDown = nullptr;
    QToolButton *ArTUp = nullptr;
    QToolButton *ArTDown = nullptr;
    QLabel *Title = nullptr;
    QLineEdit *OutRat = nullptr;
    QLineEdit *OutTeam = nullptr;
    QPushButton *AllButton = nullptr;
    QPushButton *NoneButton = nullptr;
    QPushButton *InvButton = nullptr;
    QPushButton *OKButton = nullptr;
    QPushButton *CancelButton = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *BuildControls();
    void AddLineShortcuts();
    void FormActivate();
    void PagesChange();
    void Redraw();
    void OutRating();
    void PaintPage(QPainter &painter, QSize size, DigitRules::TPage page) const;
    int ItemCount(DigitRules::TPage page) const;
    void GetTeam(QPoint pos);
    void ImClick();
    void EnterButtonClick(DigitRules::TField field);
    void LineAction(TQuestionAction action);
    QPushButton *KeypadLineButton(const QKeyEvent &event) const;
    void Step(DigitRules::TField field, int delta);
    void ShowQuestion();
    void ShowTeam();
    void Toggle(int team, int question);
    bool CanEdit() const;

    // Where OK commits the edited copy.
    TRavoDocument &m_document;
    std::unique_ptr<TWWWGameData> m_data;
    bool m_activated = false;
};

} // namespace Ravo

#pragma once

// Ravo32's main window driven as a scorer drives it, through its keys, ribbon buttons, grid and
// Qt's own dialogs: the outputs of the output chooser, the board and the boxes above the grid.
// There is no printer: the printed pages go into a PDF file the scorer names. A message box that
// no step answers is a fault: it is named and closed, so that the rest of the test still runs.

#include "gui/print/TFormPreview.h"
#include "ravo/entry/EntryCommands.h"
#include "ravo/output/OutputCommands.h"
#include "ravo/output/ReportCommands.h"
#include "ravo/output/TFormPrint.h"
#include "ravo/shell/TResultsGrid.h"
#include "tests/ravo/support/MainWindowFixture.h"
#include "tests/support/core/FileBytes.h"
#include "tests/support/core/XlsxReader.h"
#include "tests/support/gui/RealDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

class ScorerStepsFixture : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // No printer: the pages go into a PDF file that the scorer names.
        m_oldCups = qgetenv("CUPS_SERVER");
        qputenv("CUPS_SERVER", m_tmp.filePath(QStringLiteral("no-printer.sock")).toUtf8());
        m_realDialogs = true;
        // A message box that no step answers is a fault: it is named and closed, so that the
        // rest of the evening still runs instead of waiting for a click.
        QObject::connect(&m_boxWatch, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box == nullptr || box != m_box_seen) {
                m_box_seen = box;
                return;
            }
            ADD_FAILURE() << "unexpected message: " << box->text().toStdString();
            box->reject();
        });
        m_boxWatch.start(500);
    }
    void TearDown() override
    {
        m_boxWatch.stop();
        MainWindowFixture::TearDown();
        qputenv("CUPS_SERVER", m_oldCups);
    }

    QString Path(const QString &name) const { return m_tmp.filePath(name); }

    TFormMain &StartProgram()
    {
        TFormMain &main = Restart();
        BindEntryCommands(main);
        BindReportCommands(main);
        BindOutputCommands(main);
        main.show();
        Activate();
        return main;
    }

    // The main window has the keyboard again, as after a dialog closes.
    void Activate()
    {
        m_window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Activate();
        QTest::keyClick(m_window.get(), key, modifiers);
    }

    // Clicks the ribbon button of the action, as the scorer does for commands without a key.
    void ClickButtonOf(QAction *action)
    {
        for (QToolButton *button : m_window->findChildren<QToolButton *>()) {
            if (button->defaultAction() == action) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        ADD_FAILURE() << "no button for " << action->text().toStdString();
    }

    TResultsGrid &Grid() { return *m_window->findChild<TResultsGrid *>(); }

    QPoint AnswerCell(int team, int question)
    {
        return QPoint(Grid().Cells().FixedCols() + question, Grid().Cells().RowOfTeam(team));
    }

    void Hover(QPoint cell)
    {
        TResultsGrid &grid = Grid();
        const QPointF over(grid.CellRect(cell).center());
        QMouseEvent move(QEvent::MouseMove, over, grid.viewport()->mapToGlobal(over), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &move);
    }

    void DoubleClickAnswer(int team, int question)
    {
        const QPoint cell = AnswerCell(team, question);
        Hover(cell);
        QTest::mouseDClick(Grid().viewport(), Qt::LeftButton, {}, Grid().CellRect(cell).center());
    }

    // The output chooser (Ctrl+P) with the table chosen; act presses one of its buttons.
    void InOutputChooser(TResultTableType type, const std::function<void(TFormPrint &)> &act)
    {
        bool shown = false;
        WhenModal<TFormPrint>([&](TFormPrint &form) {
            shown = true;
            QTest::mouseClick(form.InfoItems[type], Qt::LeftButton);
            act(form);
        });
        Press(Qt::Key_P, Qt::ControlModifier);
        EXPECT_TRUE(shown);
    }

    QByteArray SaveText(TResultTableType type, const QString &name)
    {
        InOutputChooser(type, [this, name](TFormPrint &form) {
            FillFileDialog(Path(name));
            QTest::mouseClick(form.FileButton, Qt::LeftButton);
        });
        return ReadFileBytes(Path(name));
    }

    void PrintToPdf(TResultTableType type, const QString &name)
    {
        InOutputChooser(type, [this, name](TFormPrint &form) {
            WhenModal<TFormPreview>([this, name](TFormPreview &preview) {
                FillFileDialog(Path(name));
                QTest::mouseClick(preview.PrintAllButton, Qt::LeftButton);
                QTest::mouseClick(preview.OKButton, Qt::LeftButton);
            });
            QTest::mouseClick(form.PrintButton, Qt::LeftButton);
        });
    }

    TXlsxSheet ExportWorkbook(TResultTableType type)
    {
        const qsizetype opened = m_opener.opened.size();
        InOutputChooser(type, [](TFormPrint &form) { QTest::mouseClick(form.ExcelButton, Qt::LeftButton); });
        if (m_opener.opened.size() != opened + 1) {
            ADD_FAILURE() << "no workbook was handed to the desktop";
            return {};
        }
        return ReadXlsxSheet(m_opener.opened.last().toLocalFile());
    }

    // Picks an item of one of the boxes above the grid with the keys.
    static void ChooseInBox(QComboBox *box, int index)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(box, Qt::Key_Down);
    }

    void SaveAs(const QString &name)
    {
        FillFileDialog(Path(name));
        Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(m_window->Document().FileName(), Path(name));
    }

    void Open(const QString &name)
    {
        FillFileDialog(Path(name));
        Press(Qt::Key_O, Qt::ControlModifier);
    }

    QByteArray m_oldCups;
    QTimer m_boxWatch;
    QPointer<QMessageBox> m_box_seen;
};

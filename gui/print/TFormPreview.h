#pragma once

// The print preview: one page of a table at a time as a picture, zoomed in three steps, in
// portrait or landscape, paged through, printed page by page or whole on the printer, and saved
// as a bitmap. The pages come from a page source; the window knows nothing of what they show.

#include "gui/dialogs/TFormTransmitter.h"
#include "gui/print/PageFrame.h"

#include <QImage>

class IDialogServices;
class IPageSource;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace RavoPlatform {
class IFileChooser;
class IPagePrinter;
} // namespace RavoPlatform

class TFormPreview : public TFormTransmitter
{
    Q_OBJECT

public:
    // helpTopic: the page F1 shows; empty for none.
    TFormPreview(QWidget *owner, IDialogServices &services, RavoPlatform::IFileChooser &chooser, IPageSource &pages,
                 RavoPlatform::IPagePrinter &printer, const QString &helpTopic);

    // Page count and page geometry in the orientation, on page 1: what showing the window does,
    // and what printing from a window that is never shown needs first. False, after a message,
    // when the printer's page is too large to draw.
    bool Prepare(bool landscape);
    void PrintButtonClick();
    void PrintAllButtonClick();

    // The picture's width on screen by zoom step and orientation.
    static int ZoomWidth(int scaleNum, bool landscape);

    int ScaleNum = 1;
    int QPages = 0;
    int CPage = 1;
    // The page as drawn for the screen.
    TPageMetrics Screen;

    QScrollArea *ScrollBox = nullptr;
    QLabel *Image = nullptr;
    QToolButton *Scale1Button = nullptr;
    QToolButton *Scale2Button = nullptr;
    QToolButton *Scale3Button = nullptr;
    QToolButton *PortrButton = nullptr;
    QToolButton *LandButton = nullptr;
    QToolButton *DecPageButton = nullptr;
    QLabel *PageLabel = nullptr;
    QToolButton *IncPageButton = nullptr;
    QToolButton *PrintButton = nullptr;
    QToolButton *PrintAllButton = nullptr;
    QToolButton *FileButton = nullptr;
    QPushButton *OKButton = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void done(int result) override;
    void FormHelp() override;

private:
    QWidget *BuildToolBar();
    QToolButton *AddButton(const QString &name, const QString &text, const QString &hint);
    void FormShow();
    void ScaleButtonClick(int scaleNum);
    void OrientationClick(bool landscape);
    void StepPage(int step);
    void ShowPage();
    void PlacePicture();
    void PrintPages(int first, int last);
    // Which printer or file failed, and the system's reason where it gave one.
    void ReportPrintFailure();
    void FileButtonClick();

    IDialogServices &m_services;
    RavoPlatform::IFileChooser &m_chooser;
    IPageSource &m_pages;
    RavoPlatform::IPagePrinter &m_printer;
    bool m_landscape = false;
    bool m_shown = false;
    QImage m_picture;
    QString m_help_topic;
};

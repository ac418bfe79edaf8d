/*
 * A print preview dialog that draws one page from the page source into an image at a screen page
 * size, shows it scaled to one of three zoom widths inside a scroll area, and pages through the
 * document. Prepare must succeed before anything is drawn: it sets the printer's orientation,
 * checks both page sizes, allocates the picture, counts the pages and goes back to page 1.
 * ShowPage then redraws the current page into that picture after each zoom, orientation or page
 * change. Printing draws the pages again at the printer's own page size through the printer's
 * painter, and the file button saves the unscaled screen picture as a bitmap.
 */
#include "gui/print/TFormPreview.h"

#include "core/formats/FileWriter.h"
#include "core/formats/TByteStream.h"
#include "gui/dialogs/DialogButtons.h"
#include "gui/frame/IDialogServices.h"
#include "gui/print/PageSource.h"
#include "gui/print/PainterCanvas.h"
#include "platform/FileChooser.h"
#include "platform/PagePrinter.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString PreviewCaption = QStringLiteral("Просмотр перед печатью");
const QString PageTooLarge = QStringLiteral("Страница принтера (%1 x %2 точек) слишком велика, чтобы её нарисовать.");
const QString PrintCaption = QStringLiteral("Печать");
const QString PrintFailed = QStringLiteral("Не удалось напечатать страницы: принтер недоступен.");
const QString PdfFailed = QStringLiteral("Не удалось записать страницы в файл PDF \"%1\".");
const QString SaveFailed = QStringLiteral("Не удалось сохранить картинку в файл \"%1\".");
const QString PictureSaveCaption = QStringLiteral("Сохранение картинки");
// Rows are zoom steps 1 to 3 and columns are the portrait then the landscape width in pixels;
// ZoomWidth picks one cell.
constexpr int ZoomWidths[3][2] = {{300, 425}, {500, 707}, {1000, 1414}};

} // namespace

// Nothing is drawn here; the first page is prepared and shown only when the window is first shown.
TFormPreview::TFormPreview(QWidget *owner, IDialogServices &services, RavoPlatform::IFileChooser &chooser,
                           IPageSource &pages, RavoPlatform::IPagePrinter &printer, const QString &helpTopic)
    : TFormTransmitter(owner, services.TimerActions()), m_services(services), m_chooser(chooser), m_pages(pages), m_printer(printer),
      m_help_topic(helpTopic)
{
    setObjectName(QStringLiteral("FormPreview"));
    setWindowTitle(PreviewCaption);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setMinimumSize(650, 400);

    Image = new QLabel;
    Image->setObjectName(QStringLiteral("Image"));
    ScrollBox = new QScrollArea(this);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->setAlignment(Qt::AlignCenter);
    ScrollBox->setWidget(Image);
    // The page stays white on every style's window colour.
    ScrollBox->setBackgroundRole(QPalette::Dark);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(BuildToolBar());
    layout->addWidget(ScrollBox, 1);
    OKButton = AddCloseButton(*this, *layout);
    // This default size is set before the restore call, so any dimensions that call applies
    // replace it.
    resize(std::max(650, sizeHint().width()), 400);
    m_services.RestoreWindowDimensions(this);
}

// The buttons are parented to the dialog here; ToolGroup later places them into the toolbar's
// framed groups.
QToolButton *TFormPreview::AddButton(const QString &name, const QString &text, const QString &hint)
{
    auto *button = new QToolButton(this);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(hint);
    button->setStatusTip(hint);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(true);
    return button;
}

QWidget *TFormPreview::BuildToolBar()
{
    auto *bar = new QWidget(this);
    Scale1Button = AddButton(QStringLiteral("Scale1Button"), QStringLiteral("Мелко"), QStringLiteral("Малое увеличение"));
    Scale2Button = AddButton(QStringLiteral("Scale2Button"), QStringLiteral("Средне"), QStringLiteral("Среднее увеличение"));
    Scale3Button = AddButton(QStringLiteral("Scale3Button"), QStringLiteral("Крупно"), QStringLiteral("Высокое увеличение"));
    PortrButton = AddButton(QStringLiteral("PortrButton"), QStringLiteral("Книжная"), QStringLiteral("Книжная ориентация"));
    LandButton = AddButton(QStringLiteral("LandButton"), QStringLiteral("Альбомная"), QStringLiteral("Альбомная ориентация"));
    DecPageButton = AddButton(QStringLiteral("DecPageButton"), QStringLiteral("◀"), QStringLiteral("Предыдущая страница"));
    IncPageButton = AddButton(QStringLiteral("IncPageButton"), QStringLiteral("▶"), QStringLiteral("Следующая страница"));
    PrintButton = AddButton(QStringLiteral("PrintButton"), QStringLiteral("Страницу"), QStringLiteral("Печать текущей страницы"));
    PrintAllButton = AddButton(QStringLiteral("PrintAllButton"), QStringLiteral("Все"), QStringLiteral("Печать всех страниц"));
    FileButton = AddButton(QStringLiteral("FileButton"), QStringLiteral("В файл"), QStringLiteral("Сохранить картинку в файл"));

    PageLabel = new QLabel(QStringLiteral("1/1"), bar);
    PageLabel->setObjectName(QStringLiteral("PageLabel"));
    PageLabel->setToolTip(QStringLiteral("Номер страницы / Количество страниц"));
    PageLabel->setAlignment(Qt::AlignCenter);
    PageLabel->setFrameShape(QFrame::Panel);
    PageLabel->setFrameShadow(QFrame::Sunken);
    // The label is kept wide enough for "000/000" plus a small margin, so it does not resize as
    // the page numbers change up to three digits each.
    PageLabel->setMinimumWidth(PageLabel->fontMetrics().horizontalAdvance(QStringLiteral("000/000")) + 8);
    QFont bold = PageLabel->font();
    bold.setBold(true);
    PageLabel->setFont(bold);

    // Each group gets its own QButtonGroup, which is exclusive by default, so checking one zoom or
    // orientation button unchecks the others in its group.
    for (const std::vector<QToolButton *> &group : {std::vector<QToolButton *>{Scale1Button, Scale2Button, Scale3Button},
                        std::vector<QToolButton *>{PortrButton, LandButton}}) {
        auto *buttons = new QButtonGroup(bar);
        for (QToolButton *button : group) {
            button->setCheckable(true);
            buttons->addButton(button);
        }
    }
    Scale1Button->setChecked(true);
    PortrButton->setChecked(true);

    connect(Scale1Button, &QToolButton::clicked, this, [this] { ScaleButtonClick(1); });
    connect(Scale2Button, &QToolButton::clicked, this, [this] { ScaleButtonClick(2); });
    connect(Scale3Button, &QToolButton::clicked, this, [this] { ScaleButtonClick(3); });
    connect(PortrButton, &QToolButton::clicked, this, [this] { OrientationClick(false); });
    connect(LandButton, &QToolButton::clicked, this, [this] { OrientationClick(true); });
    connect(DecPageButton, &QToolButton::clicked, this, [this] { StepPage(-1); });
    connect(IncPageButton, &QToolButton::clicked, this, [this] { StepPage(1); });
    connect(PrintButton, &QToolButton::clicked, this, &TFormPreview::PrintButtonClick);
    connect(PrintAllButton, &QToolButton::clicked, this, &TFormPreview::PrintAllButtonClick);
    connect(FileButton, &QToolButton::clicked, this, &TFormPreview::FileButtonClick);

    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(ToolGroup(bar, QStringLiteral("Масштаб просмотра"), {Scale1Button, Scale2Button, Scale3Button}));
    row->addWidget(ToolGroup(bar, QStringLiteral("Ориентация"), {PortrButton, LandButton}));
    row->addWidget(ToolGroup(bar, QStringLiteral("Страница"), {DecPageButton, PageLabel, IncPageButton}));
    row->addWidget(ToolGroup(bar, QStringLiteral("Печать"), {PrintButton, PrintAllButton, FileButton}));
    row->addStretch();
    return bar;
}

// The clamp pulls an out-of-range step to the nearest valid one, so 0 reads step 1 and 5 reads
// step 3; ZoomWidth(2, true) reads ZoomWidths[1][1], which is 707.
int TFormPreview::ZoomWidth(int scaleNum, bool landscape)
{
    return ZoomWidths[std::clamp(scaleNum, 1, 3) - 1][landscape ? 1 : 0];
}

bool TFormPreview::Prepare(bool landscape)
{
    // The orientation is set first because the page size read on the next line depends on it.
    m_printer.SetLandscape(landscape);
    const QSize printerPage = m_printer.PageSize();
    const QSize screen = ScreenPageSize(printerPage);
    if (!PageSizeFits(printerPage) || !PagePictureFits(screen)) {
        // On failure the printer is set back to the last accepted orientation, so it agrees with
        // the picture, page count and buttons, which are left untouched.
        m_printer.SetLandscape(m_landscape);
        m_services.OutMessage(PageTooLarge.arg(printerPage.width()).arg(printerPage.height()), PrintCaption);
        return false;
    }
    m_landscape = landscape;
    (landscape ? LandButton : PortrButton)->setChecked(true);
    Screen = PageMetricsOf(screen);
    m_picture = QImage(screen, QImage::Format_RGB32);
    // The page count depends on orientation, so it is read again here and the view restarts at
    // page 1.
    QPages = m_pages.CountPages(landscape);
    CPage = 1;
    DecPageButton->setEnabled(false);
    IncPageButton->setEnabled(QPages != 1);
    return true;
}

void TFormPreview::showEvent(QShowEvent *event)
{
    TFormTransmitter::showEvent(event);
    // m_shown makes the first-show setup run once, so showing the window again after hiding it
    // keeps its page, zoom and orientation.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TFormPreview::FormShow()
{
    if (!Prepare(false)) {
        // The reject is queued so the dialog closes after the show event has finished instead of
        // from inside it.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    ScaleNum = 1;
    Scale1Button->setChecked(true);
    ShowPage();
}

void TFormPreview::ScaleButtonClick(int scaleNum)
{
    if (ScaleNum == scaleNum)
        return;
    ScaleNum = scaleNum;
    ShowPage();
}

void TFormPreview::OrientationClick(bool landscape)
{
    // A null picture means Prepare has never succeeded, so orientation clicks are ignored until
    // then.
    if (m_picture.isNull() || m_landscape == landscape)
        return;
    if (Prepare(landscape))
        ShowPage();
    else
        (m_landscape ? LandButton : PortrButton)->setChecked(true);
}

void TFormPreview::StepPage(int step)
{
    // The page only moves within 1 to QPages. For example, on page 3 of 3 a step of +1 leaves
    // CPage at 3, disables the forward button and still redraws.
    if ((step < 0 && CPage > 1) || (step > 0 && CPage < QPages))
        CPage += step;
    DecPageButton->setEnabled(CPage > 1);
    IncPageButton->setEnabled(CPage < QPages);
    ShowPage();
}


void TFormPreview::ShowPage()
{
    if (m_picture.isNull())
        return;
    PageLabel->setText(QStringLiteral("%1/%2").arg(CPage).arg(QPages));
    {
        // The painter is scoped so it finishes on m_picture before the image is scaled below.
        QPainter painter(&m_picture);
        TPainterCanvas canvas(painter);
        m_pages.DrawPage(canvas, Screen, CPage, QPages);
    }
    const int width = ZoomWidth(ScaleNum, m_landscape);
    // The height keeps the page's proportions at the chosen width. The product is taken in 64 bits
    // so a large page size cannot overflow it. For example, a width of 300 on a 2480 x 3508 screen
    // page gives 300 * 3508 / 2480, about 424.
    const int height = int(RoundRatio(qint64(width) * Screen.PHeight, Screen.PWidth));
    Image->setPixmap(QPixmap::fromImage(m_picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    Image->resize(width, height);
    // After every redraw the view goes back to the picture's top left.
    PlacePicture();
}

// The scroll box centres a picture smaller than itself; a larger one is seen from its top left.
void TFormPreview::PlacePicture()
{
    ScrollBox->horizontalScrollBar()->setValue(0);
    ScrollBox->verticalScrollBar()->setValue(0);
}

void TFormPreview::resizeEvent(QResizeEvent *event)
{
    TFormTransmitter::resizeEvent(event);
    // Resizes before any pages have been counted leave the scroll bars alone.
    if (QPages != 0)
        PlacePicture();
}

void TFormPreview::PrintButtonClick()
{
    // Only the page now on screen is printed.
    PrintPages(CPage, CPage);
}

void TFormPreview::PrintAllButtonClick()
{
    PrintPages(1, QPages);
}

// The pages are drawn at the printer's own size; the picture on screen stays as it is.
void TFormPreview::PrintPages(int first, int last)
{
    // Nothing is printed before pages have been counted, or for an empty or reversed range.
    if (QPages == 0 || first < 1 || last < first)
        return;
    const QSize page = m_printer.PageSize();
    // Only the size check applies here, because printing draws through the printer's painter and
    // makes no screen picture.
    if (!PageSizeFits(page)) {
        m_services.OutMessage(PageTooLarge.arg(page.width()).arg(page.height()), PrintCaption);
        return;
    }
    switch (m_printer.BeginJob()) {
    // A cancelled job ends silently; only a failure to start is reported.
    case RavoPlatform::TJobStart::Cancelled:
        return;
    case RavoPlatform::TJobStart::Failed:
        ReportPrintFailure();
        return;
    case RavoPlatform::TJobStart::Started:
        break;
    }
    const TPageMetrics metrics = PageMetricsOf(page);
    TPainterCanvas canvas(m_printer.Painter());
    bool printed = true;
    // The first page needs no NewPage call. Each later page asks for one, and the loop stops at
    // the first refusal. For example, first 2 and last 4 draws page 2, then page 3, then page 4,
    // with a NewPage call before each of the last two.
    for (int p = first; p <= last && printed; ++p) {
        if (p > first)
            printed = m_printer.NewPage();
        if (printed)
            m_pages.DrawPage(canvas, metrics, p, QPages);
    }
    // EndJob is called first, so the job is closed even after a failed page, and one message
    // covers either failure.
    if (!m_printer.EndJob() || !printed)
        ReportPrintFailure();
}

void TFormPreview::ReportPrintFailure()
{
    const QString file = m_printer.OutputFile();
    // An empty output file means a physical printer, which gets the general message; otherwise the
    // PDF's path is named in native form.
    const QString failed = file.isEmpty() ? PrintFailed : PdfFailed.arg(QDir::toNativeSeparators(file));
    m_services.OutMessage(failed + ReasonLine(m_printer.Reason()), PrintCaption);
}

void TFormPreview::FileButtonClick()
{
    // The picture saved is the full screen-size page, not the scaled copy shown.
    if (m_picture.isNull())
        return;
    RavoPlatform::TFileRequest request;
    request.title = QStringLiteral("Сохранить картинку в файл");
    request.filters = {{QStringLiteral("Файлы изображений"), {QStringLiteral("bmp")}}, {QStringLiteral("Все файлы"), {}}};
    request.defaultSuffix = QStringLiteral("bmp");
    const std::optional<RavoPlatform::TFileChoice> choice = m_chooser.ChooseSaveFile(this, request);
    if (!choice)
        return;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A bitmap whatever the name's extension.
    QString reason;
    // Encoding and writing share one message; only the file write can supply a reason.
    if (!m_picture.save(&buffer, "BMP") || !SaveBytesToFile(choice->fileName, bytes, &reason))
        m_services.OutMessage(SaveFailed.arg(choice->fileName) + ReasonLine(reason), PictureSaveCaption);
}

void TFormPreview::done(int result)
{
    // Every close path, whether accept or reject, stores the window's dimensions before the dialog
    // closes.
    m_services.StoreWindowDimensions(this);
    TFormTransmitter::done(result);
}

void TFormPreview::FormHelp()
{
    // With no help topic, the request does nothing.
    if (!m_help_topic.isEmpty())
        m_services.ShowHelpTopic(m_help_topic);
}

/*
 * Builds a one-sheet workbook in memory and packs it into a temporary file in the target folder,
 * then gives it a free final name. The constructor makes the temporary file, the libxlsxwriter
 * workbook and the sheet. Each cell call records only the first failure in m_error, and after it
 * nothing more is written. Save closes the book, syncs the file and reads it back through minizip,
 * then renames it. When the read-back fails, Save asks the file system for room to learn the
 * system's reason. The calls go in order: construct, fill cells, Save once, then ErrorText.
 */
#include "platform/XlsxWorkbook.h"

#include "core/formats/FileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <xlsxwriter.h>

#include <minizip/unzip.h>

#include <algorithm>
#include <cerrno>

namespace RavoPlatform {

namespace {

// Failures of our own, beside libxlsxwriter's error numbers.
constexpr int NoFileError = -1;
// Negative, so they stay apart from libxlsxwriter's numbers, where zero is no error.
constexpr int RenameError = -2;
constexpr int NotWholeError = -3;
constexpr int SyncError = -4;
constexpr int MaxNameTries = 1000;
constexpr int ReadBackChunk = 64 * 1024;
// Room asked for beyond what a short book needed, for the file system's blocks.
constexpr qint64 ReserveMargin = 64 * 1024;
// The text number format: the spreadsheet shows the cell as typed and never reads it as a number.
const char *const TextNumberFormat = "@";

// libxlsxwriter's failures of the file system, after which errno holds the system's reason.
bool IsFileFailure(int error)
{
    // Relies on the order of libxlsxwriter's error enum, from creating the file to closing the
    // zip.
    return error >= LXW_ERROR_CREATING_XLSX_FILE && error <= LXW_ERROR_ZIP_CLOSE;
}

bool IsXmlPart(const QByteArray &name)
{
    return name.endsWith(".xml") || name.endsWith(".rels");
}

// Reads the zip's current entry to its end; its checksum is checked once the last byte is read.
bool ReadsWhole(unzFile zip, bool xml)
{
    if (unzOpenCurrentFile(zip) != UNZ_OK)
        return false;
    QXmlStreamReader reader;
    QByteArray chunk(ReadBackChunk, Qt::Uninitialized);
    int got = 0;
    // unzReadCurrentFile gives a byte count, 0 at the entry's end or a negative error; only 0
    // counts as read whole below.
    while ((got = unzReadCurrentFile(zip, chunk.data(), unsigned(chunk.size()))) > 0) {
        if (!xml)
            continue;
        reader.addData(QByteArray(chunk.constData(), got));
        while (!reader.atEnd())
            reader.readNext();
        // The XML arrives in chunks, so a premature end is expected until the last chunk; any
        // other XML error stops the reading.
        if (reader.hasError() && reader.error() != QXmlStreamReader::PrematureEndOfDocumentError)
            break;
    }
    // Closed in every case; after a full read this is where a wrong checksum shows.
    const bool checked = unzCloseCurrentFile(zip) == UNZ_OK;
    // A part cut short ends as a premature end, never as EndDocument, so it fails here even when
    // its checksum fits.
    return got == 0 && checked && (!xml || (!reader.hasError() && reader.tokenType() == QXmlStreamReader::EndDocument));
}

} // namespace

bool IsWholeWorkbook(const QString &path, qint64 *largestPart)
{
    unzFile zip = unzOpen64(QFile::encodeName(path).constData());
    if (!zip)
        return false;
    // A zip with no entries is not a whole workbook.
    bool whole = unzGoToFirstFile(zip) == UNZ_OK;
    for (int next = UNZ_OK; whole && next == UNZ_OK; next = unzGoToNextFile(zip)) {
        unz_file_info64 info{};
        // One byte is kept back, so the name always ends with a zero even when cut at 1023
        // characters.
        char name[1024] = {};
        whole = unzGetCurrentFileInfo64(zip, &info, name, sizeof(name) - 1, nullptr, 0, nullptr, 0) == UNZ_OK;
        // Only ever raised, so the caller must start it, as Save does with 0.
        if (largestPart && whole)
            *largestPart = std::max(*largestPart, qint64(info.uncompressed_size));
        whole = whole && ReadsWhole(zip, IsXmlPart(QByteArray(name)));
    }
    unzClose(zip);
    return whole;
}

TXlsxWorkbook::TXlsxWorkbook(const QString &folder, const QString &sheetName)
    : m_folder(folder)
    , m_partsFolder(QFile::encodeName(folder))
{
    // A relative or empty folder would be the working folder, wherever that is.
    if (!QDir::isAbsolutePath(folder)) {
        // No book is made, so Save returns empty at once.
        m_error = NoFileError;
        return;
    }
    m_file = std::make_unique<TTemporaryFile>(folder);
    if (m_file->Path().isEmpty()) {
        m_error = NoFileError;
        m_systemError = m_file->Error();
        return;
    }
    lxw_workbook_options options{};
    // The options keep only a pointer, which is why the folder's bytes live in a member for as
    // long as the book.
    options.tmpdir = m_partsFolder.data();
    m_book = workbook_new_opt(QFile::encodeName(m_file->Path()).constData(), &options);
    if (!m_book) {
        m_error = NoFileError;
        return;
    }
    const QByteArray name = sheetName.toUtf8();
    const lxw_error valid = workbook_validate_sheet_name(m_book, name.constData());
    // The book stays but no sheet is added; every cell call then stops at InSheet.
    if (valid != LXW_NO_ERROR) {
        m_error = valid;
        return;
    }
    m_sheet = workbook_add_worksheet(m_book, name.constData());
    if (!m_sheet)
        m_error = LXW_ERROR_MEMORY_MALLOC_FAILED;
}

TXlsxWorkbook::~TXlsxWorkbook()
{
    // Never written: dropped without a file.
    if (m_book)
        lxw_workbook_free(m_book);
}

lxw_format *TXlsxWorkbook::Format(const TSheetFormat &format)
{
    // A linear search: each distinct format is made once, and equal formats share one lxw_format.
    for (const auto &[known, made] : m_formats)
        if (known == format)
            return made;
    lxw_format *made = workbook_add_format(m_book);
    // Every format carries "@", so all cells written through Format are text.
    format_set_num_format(made, TextNumberFormat);
    if (format.Bold)
        format_set_bold(made);
    if (format.Align != TSheetAlign::General)
        format_set_align(made, format.Align == TSheetAlign::Left ? LXW_ALIGN_LEFT : LXW_ALIGN_CENTER);
    if (format.VerticalCentre)
        format_set_align(made, LXW_ALIGN_VERTICAL_CENTER);
    if (format.Wrap)
        format_set_text_wrap(made);
    if (format.Border)
        format_set_border(made, LXW_BORDER_THIN);
    m_formats.emplace_back(format, made);
    return made;
}

void TXlsxWorkbook::Check(int error)
{
    // Only the first failure is kept; later ones would only follow from it.
    if (m_error == 0)
        m_error = error;
}

// After the first failure nothing more is written: the workbook will not be saved anyway.
bool TXlsxWorkbook::InSheet(int column, int row)
{
    if (m_error != 0)
        return false;
    // Columns and rows count from 1 here; each caller subtracts 1 for libxlsxwriter.
    if (column < 1 || column > SheetMaxColumns || row < 1 || row > SheetMaxRows) {
        m_error = LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE;
        return false;
    }
    return true;
}

void TXlsxWorkbook::SetCellText(int column, int row, const QString &text, const TSheetFormat &format)
{
    if (InSheet(column, row))
        Check(worksheet_write_string(m_sheet, lxw_row_t(row - 1), lxw_col_t(column - 1), text.toUtf8().constData(),
                                     Format(format)));
}

void TXlsxWorkbook::SetCellBlank(int column, int row, const TSheetFormat &format)
{
    if (InSheet(column, row))
        Check(worksheet_write_blank(m_sheet, lxw_row_t(row - 1), lxw_col_t(column - 1), Format(format)));
}

void TXlsxWorkbook::MergeCells(int firstColumn, int firstRow, int lastColumn, int lastRow, const QString &text,
                               const TSheetFormat &format)
{
    // Both corners are checked, and the second check is skipped once the first has failed.
    if (InSheet(firstColumn, firstRow) && InSheet(lastColumn, lastRow))
        Check(worksheet_merge_range(m_sheet, lxw_row_t(firstRow - 1), lxw_col_t(firstColumn - 1),
                                    lxw_row_t(lastRow - 1), lxw_col_t(lastColumn - 1), text.toUtf8().constData(),
                                    Format(format)));
}

void TXlsxWorkbook::SetColumnWidth(int column, double width)
{
    // Row 1 only lets the column pass the same range check.
    if (InSheet(column, 1))
        Check(worksheet_set_column(m_sheet, lxw_col_t(column - 1), lxw_col_t(column - 1), width, nullptr));
}

QString TXlsxWorkbook::Save(const QString &baseName)
{
    if (!m_book)
        return {};
    if (m_error != 0) {
        // Never closed, so nothing is written; the temporary file is dropped with m_file.
        lxw_workbook_free(m_book);
        m_book = nullptr;
        m_file.reset();
        return {};
    }
    // Closing writes the file and frees the workbook, whatever the result.
    errno = 0;
    Check(workbook_close(m_book));
    const int closeError = errno;
    // workbook_close has freed the book, so the destructor does nothing and a second Save returns
    // empty.
    m_book = nullptr;
    // Synced before the read-back, so the check sees what reached the disk.
    if (m_error == 0 && !m_file->Sync()) {
        m_error = SyncError;
        m_systemError = m_file->Error();
    }
    qint64 largestPart = 0;
    if (m_error == 0 && !IsWholeWorkbook(m_file->Path(), &largestPart)) {
        m_error = NotWholeError;
        // The parts' writes left no reason: the file system is asked for the room the book
        // needed (the zip and the largest part beside it, at least), and refuses it for the
        // reason it cut the part short.
        m_systemError = m_file->Reserve(QFileInfo(m_file->Path()).size() + 2 * largestPart + ReserveMargin);
    }
    if (m_error == 0)
        return RenameUnique(baseName);
    // close's errno stands only for a file-system failure with no more specific reason found.
    if (m_systemError == 0 && IsFileFailure(m_error))
        m_systemError = closeError;
    m_file.reset();
    return {};
}

QString TXlsxWorkbook::RenameUnique(const QString &baseName)
{
    const QDir folder(m_folder);
    // For baseName "Report" the tries are "Report.xlsx", "Report (2).xlsx" and on up to "Report
    // (1000).xlsx".
    for (int n = 1; n <= MaxNameTries; ++n) {
        const QString name = folder.filePath(baseName + (n > 1 ? QStringLiteral(" (%1)").arg(n) : QString())
                                             + QStringLiteral(".xlsx"));
        // Never replaces a file: a taken name only moves on to the next one.
        if (QFile::rename(m_file->Path(), name)) {
            // The file now lives under its new name, so m_file lets it go.
            m_file->Release();
            return name;
        }
        // The rename failed on a name that is free, so another try would fail the same way.
        if (!QFile::exists(name))
            break;
    }
    // m_systemError stays 0 here, so ErrorText gives the renaming text.
    m_error = RenameError;
    return {};
}

QString TXlsxWorkbook::FolderText() const
{
    return QDir::toNativeSeparators(QDir::cleanPath(m_folder));
}

QString TXlsxWorkbook::SystemReason() const
{
    return QStringLiteral("%1 (папка \"%2\")").arg(FileErrorReason(m_systemError), FolderText());
}

QString TXlsxWorkbook::ErrorText() const
{
    // A system reason, when there is one, comes before the code's own text.
    if (m_error != 0 && m_systemError != 0)
        return SystemReason();
    switch (m_error) {
    case 0:
        return {};
    case NoFileError:
        return QStringLiteral("не удалось создать файл в папке \"%1\"").arg(FolderText());
    case RenameError:
        return QStringLiteral("не удалось дать файлу имя в папке \"%1\"").arg(FolderText());
    case NotWholeError:
        return QStringLiteral("книга записалась не целиком (папка \"%1\")").arg(FolderText());
    case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED:
        return QStringLiteral("текст ячейки длиннее %1 знаков").arg(SheetMaxText);
    case LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE:
        return QStringLiteral("таблица не помещается на лист");
    default:
        return QStringLiteral("ошибка библиотеки записи книг (код %1)").arg(m_error);
    }
}

QString ValidSheetName(const QString &name, const QString &fallback)
{
    QString valid = name;
    for (QChar &c : valid)
        if (QStringLiteral("[]:*?/\\").contains(c))
            c = QLatin1Char('-');
    // Cut before the apostrophes go, so the result can be shorter than 31 characters.
    valid = valid.left(LXW_SHEETNAME_MAX);
    while (valid.startsWith(QLatin1Char('\'')))
        valid.remove(0, 1);
    while (valid.endsWith(QLatin1Char('\'')))
        valid.chop(1);
    // A name of only spaces or apostrophes gives fallback, as "''" does; any other name keeps its
    // own spaces.
    return valid.trimmed().isEmpty() ? fallback : valid;
}

} // namespace RavoPlatform

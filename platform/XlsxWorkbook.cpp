#include "platform/XlsxWorkbook.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <xlsxwriter.h>

namespace RavoPlatform {

namespace {

// Failures of our own, beside libxlsxwriter's error numbers.
constexpr int NoFileError = -1;
constexpr int RenameError = -2;
constexpr int MaxNameTries = 1000;
// The text number format: the spreadsheet shows the cell as typed and never reads it as a number.
const char *const TextNumberFormat = "@";

} // namespace

TXlsxWorkbook::TXlsxWorkbook(const QString &folder, const QString &sheetName)
    : m_folder(folder),
      m_file(std::make_unique<QTemporaryFile>(QDir(folder).filePath(QStringLiteral(".ravo-XXXXXX.xlsx"))))
{
    // A relative or empty folder would be the working folder, wherever that is.
    if (!QDir::isAbsolutePath(folder) || !m_file->open()) {
        m_error = NoFileError;
        return;
    }
    m_file->close();
    lxw_workbook_options options{};
    options.tmpdir = nullptr;
    m_book = workbook_new_opt(QFile::encodeName(m_file->fileName()).constData(), &options);
    if (!m_book) {
        m_error = NoFileError;
        return;
    }
    const QByteArray name = sheetName.toUtf8();
    const lxw_error valid = workbook_validate_sheet_name(m_book, name.constData());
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
    for (const auto &[known, made] : m_formats)
        if (known == format)
            return made;
    lxw_format *made = workbook_add_format(m_book);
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
    if (m_error == 0)
        m_error = error;
}

// After the first failure nothing more is written: the workbook will not be saved anyway.
bool TXlsxWorkbook::InSheet(int column, int row)
{
    if (m_error != 0)
        return false;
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
    if (InSheet(firstColumn, firstRow) && InSheet(lastColumn, lastRow))
        Check(worksheet_merge_range(m_sheet, lxw_row_t(firstRow - 1), lxw_col_t(firstColumn - 1),
                                    lxw_row_t(lastRow - 1), lxw_col_t(lastColumn - 1), text.toUtf8().constData(),
                                    Format(format)));
}

void TXlsxWorkbook::SetColumnWidth(int column, double width)
{
    if (InSheet(column, 1))
        Check(worksheet_set_column(m_sheet, lxw_col_t(column - 1), lxw_col_t(column - 1), width, nullptr));
}

QString TXlsxWorkbook::Save(const QString &baseName)
{
    if (!m_book)
        return {};
    if (m_error != 0) {
        lxw_workbook_free(m_book);
        m_book = nullptr;
        return {};
    }
    // Closing writes the file and frees the workbook, whatever the result.
    Check(workbook_close(m_book));
    m_book = nullptr;
    if (m_error != 0)
        return {};
    return RenameUnique(baseName);
}

QString TXlsxWorkbook::RenameUnique(const QString &baseName)
{
    const QDir folder(m_folder);
    for (int n = 1; n <= MaxNameTries; ++n) {
        const QString name = folder.filePath(baseName + (n > 1 ? QStringLiteral(" (%1)").arg(n) : QString())
                                             + QStringLiteral(".xlsx"));
        // Never replaces a file: a taken name only moves on to the next one.
        if (m_file->rename(name)) {
            m_file->setAutoRemove(false);
            return name;
        }
        if (!QFile::exists(name))
            break;
    }
    m_error = RenameError;
    return {};
}

QString TXlsxWorkbook::ErrorText() const
{
    switch (m_error) {
    case 0:
        return {};
    case NoFileError:
        return QStringLiteral("не удалось создать файл в папке \"%1\"").arg(QDir::toNativeSeparators(m_folder));
    case RenameError:
        return QStringLiteral("не удалось дать файлу имя в папке \"%1\"").arg(QDir::toNativeSeparators(m_folder));
    case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED:
        return QStringLiteral("текст ячейки длиннее %1 знаков").arg(SheetMaxText);
    case LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE:
        return QStringLiteral("таблица не помещается на лист");
    default:
        return QStringLiteral("ошибка записи книги (%1)").arg(QString::fromUtf8(lxw_strerror(lxw_error(m_error))));
    }
}

QString ValidSheetName(const QString &name, const QString &fallback)
{
    QString valid = name;
    for (QChar &c : valid)
        if (QStringLiteral("[]:*?/\\").contains(c))
            c = QLatin1Char('-');
    valid = valid.left(LXW_SHEETNAME_MAX);
    while (valid.startsWith(QLatin1Char('\'')))
        valid.remove(0, 1);
    while (valid.endsWith(QLatin1Char('\'')))
        valid.chop(1);
    return valid.trimmed().isEmpty() ? fallback : valid;
}

} // namespace RavoPlatform

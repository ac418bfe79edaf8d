#pragma once

// A workbook of one sheet written as an .xlsx file with libxlsxwriter. Every cell holds text in
// the text number format "@". The workbook is kept in memory and written by Save under a
// temporary name; it takes its own name only once it reads back whole, so a failure never leaves
// a half-written file.

#include "platform/Sheet.h"

#include <QString>

#include <memory>
#include <utility>
#include <vector>

class TTemporaryFile;
struct lxw_format;
struct lxw_workbook;
struct lxw_worksheet;

namespace RavoPlatform {

class TXlsxWorkbook : public ISheet
{
public:
    // folder: an absolute path; sheetName: a valid sheet name (see ValidSheetName).
    TXlsxWorkbook(const QString &folder, const QString &sheetName);
    ~TXlsxWorkbook() override;
    TXlsxWorkbook(const TXlsxWorkbook &) = delete;
    TXlsxWorkbook &operator=(const TXlsxWorkbook &) = delete;

    void SetCellText(int column, int row, const QString &text, const TSheetFormat &format) override;
    void SetCellBlank(int column, int row, const TSheetFormat &format) override;
    void MergeCells(int firstColumn, int firstRow, int lastColumn, int lastRow, const QString &text,
                    const TSheetFormat &format) override;
    void SetColumnWidth(int column, double width) override;

    // Writes "<baseName>.xlsx" into the folder, or "<baseName> (2).xlsx" and so on when that name
    // is taken; an existing file is never replaced. The path written; empty when anything failed,
    // and then no file is left, not even a temporary one. Once only.
    QString Save(const QString &baseName);
    // Why Save failed, for the user, in Russian.
    QString ErrorText() const;

private:
    lxw_format *Format(const TSheetFormat &format);
    bool InSheet(int column, int row);
    void Check(int error);
    QString RenameUnique(const QString &baseName);
    QString FolderText() const;
    QString SystemReason() const;

    QString m_folder;
    // libxlsxwriter writes every part into a file of its own here before it packs them: the
    // book's own folder, whose room the book needs anyway, not the system's temporary one.
    QByteArray m_partsFolder;
    std::unique_ptr<TTemporaryFile> m_file;
    lxw_workbook *m_book = nullptr;
    lxw_worksheet *m_sheet = nullptr;
    std::vector<std::pair<TSheetFormat, lxw_format *>> m_formats;
    int m_error = 0;
    // The system's error number behind m_error, when there is one.
    int m_systemError = 0;
};

// True when the zip file opens, every entry reads to its end with the right checksum and every
// XML part (.xml, .rels) is well-formed to its end. libxlsxwriter does not check its writes: a
// part cut short by a full disk or a file-size limit is packed as it is, with a checksum that
// fits; only its XML tells. largestPart, when given, gets the largest entry's unpacked size.
bool IsWholeWorkbook(const QString &path, qint64 *largestPart = nullptr);

// A sheet name the spreadsheet programs accept: the characters []:*?/\ become "-", the name is cut
// to 31 characters and an apostrophe at either end goes; an empty name becomes fallback.
QString ValidSheetName(const QString &name, const QString &fallback);

} // namespace RavoPlatform

/*
 * Reads the first worksheet of an .xlsx file by running unzip for its XML parts and walking them
 * with QXmlStreamReader. ReadXlsxSheet first rejects a file in which any .xml or .rels part writes
 * a number-like attribute in a form other than the plain one, then takes the sheet name from the
 * workbook, the strings from sharedStrings.xml and the cell formats from styles.xml. It then walks
 * sheet1.xml for its last cell, column widths, merges and cells, each cell taking its format by
 * style index and its text through the shared strings.
 */
#include "tests/support/core/XlsxReader.h"

#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <map>
#include <vector>

namespace {

// Empty when unzip fails, exits nonzero, as for a missing part, or takes longer than 30 seconds.
QByteArray ZipPart(const QString &path, const QString &part)
{
    QProcess unzip;
    // unzip takes the name as a pattern, in which "[" opens a set of characters.
    QString pattern = part;
    // A part named a[1].xml becomes the pattern a[[]1].xml, which matches only that name.
    pattern.replace(QLatin1Char('['), QStringLiteral("[[]"));
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, pattern});
    if (!unzip.waitForFinished(30000) || unzip.exitCode() != 0)
        return {};
    return unzip.readAllStandardOutput();
}

QStringList ZipParts(const QString &path)
{
    QProcess unzip;
    // -Z1 lists one part name per line.
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), path});
    if (!unzip.waitForFinished(30000) || unzip.exitCode() != 0)
        return {};
    return QString::fromUtf8(unzip.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A value that starts as a number is a number, and the format knows only one way to write it.
QString BadNumber(const QByteArray &xml)
{
    // "1,5" and "1." look like numbers but are not plain, so they are reported; "12", "-3.5" and
    // "1.5E+3" pass. Only attribute values are checked, not element text.
    static const QRegularExpression numberLike(QStringLiteral("^[-+]?[0-9][0-9.,eE+-]*$"));
    static const QRegularExpression plain(QStringLiteral("^[-+]?[0-9]+(\\.[0-9]+)?([eE][-+]?[0-9]+)?$"));
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        for (const QXmlStreamAttribute &a : reader.attributes()) {
            const QString value = a.value().toString();
            if (numberLike.match(value).hasMatch() && !plain.match(value).hasMatch())
                return QStringLiteral("<%1 %2=\"%3\">").arg(reader.name(), a.name(), value);
        }
    }
    // With no odd value, a parse error is still returned, so a malformed part fails too.
    return reader.hasError() ? reader.errorString() : QString();
}

QString BadNumberInAnyPart(const QString &path)
{
    for (const QString &part : ZipParts(path)) {
        // Other parts, such as pictures, are not XML and are skipped.
        if (!part.endsWith(QLatin1String(".xml")) && !part.endsWith(QLatin1String(".rels")))
            continue;
        const QString bad = BadNumber(ZipPart(path, part));
        if (!bad.isEmpty())
            return part + QStringLiteral(": ") + bad;
    }
    return {};
}

QStringList SharedStrings(const QByteArray &xml)
{
    QStringList strings;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Each si opens a new string and every t inside it is appended, so a string split into
        // runs reads whole; a t before any si is dropped.
        if (reader.name() == u"si")
            strings.append(QString());
        else if (reader.name() == u"t" && !strings.isEmpty())
            strings.last() += reader.readElementText();
    }
    return strings;
}

struct TStyles
{
    // By font index: whether the font has a b element.
    std::vector<bool> boldFonts;
    // By border index: whether every side listed is thin.
    std::vector<bool> thinBorders;
    // By cellXfs index, the s of a cell.
    std::vector<TXlsxCell> formats;
    // The built-in text format and the workbook's own formats, by number.
    std::map<int, QString> numberFormats{{49, QStringLiteral("@")}};
};

TStyles Styles(const QByteArray &xml)
{
    TStyles styles;
    QXmlStreamReader reader(xml);
    // The list being walked, so that font, b, border, sides and xf count only inside their own
    // list; cellStyleXfs is recorded so its xf entries are not taken for cell formats.
    QString list;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        const auto name = reader.name();
        const QXmlStreamAttributes a = reader.attributes();
        if (name == u"numFmt")
            styles.numberFormats[a.value(QLatin1String("numFmtId")).toInt()] = a.value(QLatin1String("formatCode")).toString();
        else if (name == u"fonts" || name == u"borders" || name == u"cellXfs" || name == u"cellStyleXfs")
            list = name.toString();
        else if (name == u"font" && list == u"fonts")
            styles.boldFonts.push_back(false);
        else if (name == u"b" && list == u"fonts" && !styles.boldFonts.empty())
            styles.boldFonts.back() = true;
        else if (name == u"border" && list == u"borders")
            styles.thinBorders.push_back(true);
        else if ((name == u"left" || name == u"right" || name == u"top" || name == u"bottom") && list == u"borders")
            styles.thinBorders.back() = styles.thinBorders.back() && a.value(QLatin1String("style")) == u"thin";
        else if (name == u"xf" && list == u"cellXfs") {
            TXlsxCell format;
            // The map's operator[] adds an empty code for an unknown id, so built-in formats other
            // than 49 read as empty; a missing numFmtId is 0.
            format.NumberFormat = styles.numberFormats[a.value(QLatin1String("numFmtId")).toInt()];
            const size_t font = a.value(QLatin1String("fontId")).toUInt();
            const size_t border = a.value(QLatin1String("borderId")).toUInt();
            // A font or border id past its list reads as not bold or not thin.
            format.Bold = font < styles.boldFonts.size() && styles.boldFonts[font];
            format.Border = border < styles.thinBorders.size() && styles.thinBorders[border];
            styles.formats.push_back(format);
        } else if (name == u"alignment" && list == u"cellXfs" && !styles.formats.empty()) {
            styles.formats.back().Horizontal = a.value(QLatin1String("horizontal")).toString();
            styles.formats.back().Vertical = a.value(QLatin1String("vertical")).toString();
            styles.formats.back().Wrap = a.value(QLatin1String("wrapText")) == u"1";
        }
    }
    return styles;
}

} // namespace

TXlsxSheet ReadXlsxSheet(const QString &path)
{
    TXlsxSheet sheet;
    const QByteArray workbook = ZipPart(path, QStringLiteral("xl/workbook.xml"));
    const QByteArray xml = ZipPart(path, QStringLiteral("xl/worksheets/sheet1.xml"));
    if (workbook.isEmpty() || xml.isEmpty()) {
        sheet.Error = QStringLiteral("no workbook or no sheet in ") + path;
        return sheet;
    }
    // A bad number returns before Read is set, so Read stays false.
    sheet.Error = BadNumberInAnyPart(path);
    if (!sheet.Error.isEmpty())
        return sheet;
    sheet.Read = true;
    QXmlStreamReader book(workbook);
    // When several sheets are listed the last one's name stays.
    while (!book.atEnd())
        if (book.readNext() == QXmlStreamReader::StartElement && book.name() == u"sheet")
            sheet.Name = book.attributes().value(QLatin1String("name")).toString();
    const QStringList strings = SharedStrings(ZipPart(path, QStringLiteral("xl/sharedStrings.xml")));
    const TStyles styles = Styles(ZipPart(path, QStringLiteral("xl/styles.xml")));
    QXmlStreamReader reader(xml);
    QString cell;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        const QXmlStreamAttributes a = reader.attributes();
        if (reader.name() == u"dimension") {
            // Of a ref such as A1:D12 only D12 is kept; a one-cell ref A1 stays A1.
            sheet.LastCell = a.value(QLatin1String("ref")).toString().section(QLatin1Char(':'), -1);
        } else if (reader.name() == u"col") {
            // A col with min 2, max 4 and width 10 gives columns 2, 3 and 4 the width 10.
            for (int c = a.value(QLatin1String("min")).toInt(); c <= a.value(QLatin1String("max")).toInt(); ++c)
                sheet.Widths[c] = a.value(QLatin1String("width")).toDouble();
        } else if (reader.name() == u"mergeCell") {
            sheet.Merges.append(a.value(QLatin1String("ref")).toString());
        } else if (reader.name() == u"c") {
            // Kept for the v elements that follow; it is never cleared, so a v goes to the last c
            // seen.
            cell = a.value(QLatin1String("r")).toString();
            const size_t style = a.value(QLatin1String("s")).toUInt();
            TXlsxCell &target = sheet.Cells[cell];
            // A cell without s reads style 0, the first cellXfs format, when there is one.
            if (style < styles.formats.size())
                target = styles.formats[style];
            // Set after the format is copied, which would otherwise overwrite it.
            target.IsString = a.value(QLatin1String("t")) == u"s";
        } else if (reader.name() == u"v" && !cell.isEmpty()) {
            TXlsxCell &target = sheet.Cells[cell];
            // The value is taken as a shared-string index; value() gives an empty text for an
            // index out of range.
            target.Text = strings.value(reader.readElementText().toInt());
        }
    }
    return sheet;
}

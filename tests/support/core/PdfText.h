#pragma once

// What a printed PDF holds, read with poppler's tools: its page count and the text of a page.

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

inline QString RunPoppler(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// 0 when the file is not a readable PDF.
inline int PdfPageCount(const QString &path)
{
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption)
                                              .match(RunPoppler(QStringLiteral("pdfinfo"), {path}));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

inline QString PdfPageText(const QString &path, int page)
{
    const QString number = QString::number(page);
    return RunPoppler(QStringLiteral("pdftotext"),
                      {QStringLiteral("-f"), number, QStringLiteral("-l"), number, QStringLiteral("-layout"), path, QStringLiteral("-")});
}

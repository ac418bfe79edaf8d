#pragma once

// One placeholder of a report literal: its field text read once into the field, its indices and
// its format, and its evaluation in a loop context.

#include "ravo/output/report/ReportFormat.h"

#include <QString>

#include <array>
#include <optional>

namespace Ravo {

class TReportRun;
struct TReportContext;

enum class TReportFieldKind {
    Unknown,
    Spaces, // an empty name with a ":" width: the format's spaces alone
    NewLine,
    Tab,
    QuestionCount,
    TeamCount,
    GameName,
    Tournament,
    Presenter,
    City,
    Date,
    QuestionNumber,
    QuestionRating,
    TeamIndex,
    TeamName,
    TeamNumber,
    TeamPlace,
    Town,
    Trainer,
    Captain,
    TeamId,
    TeamGroup,
    Taken,
    Sign, // the "QS" family
};

struct TReportField
{
    QString text; // the field text as written, for error texts
    QString name; // as written, without index and format parts
    TReportFieldKind kind = TReportFieldKind::Unknown;
    // 0-based indices from the brackets; none where the context is taken.
    std::array<std::optional<qint64>, 3> index;
    TFieldFormat format;
    // A field text that cannot be read fails when the field is evaluated, not before: earlier
    // fields of the literal come first.
    QString error;
};

TReportField ParseReportField(const QString &text);

// Appends the field's formatted value to the run's output; false (the run's error set) on error.
bool EvalField(TReportRun &run, const TReportField &field, const TReportContext &context);

// The upper-case form of the field names, ASCII letters only.
QString AsciiUpper(QStringView text);

} // namespace Ravo

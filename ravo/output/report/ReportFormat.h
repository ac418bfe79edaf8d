#pragma once

// The format parts of a report field (":" w, "=" w, ";" w, "." w, "/" w) and their application
// to the field's value. A part that is absent or negative does nothing.

#include <QString>

#include <optional>

namespace Ravo {

struct TFieldFormat
{
    // The widest a width may be: every width is outside input and pads the output.
    static constexpr int kMaxWidth = 4096;

    int minWidth = -1;   // ":" append spaces up to at least w
    int exactWidth = -1; // "=" append spaces up to w, then cut down to w
    int centreWidth = -1; // ";" centre among spaces up to w
    int zeroWidth = -1;  // "." put zeros in front up to w
    int maxWidth = -1;   // "/" cut down to at most w

    // Takes the parts off the end of text (":" first, then "=", ";", ".", "/"), each the text
    // after the first occurrence of its sign, leaving the field's name in text. Nothing comes
    // back on success; otherwise the error text naming the part.
    std::optional<QString> TakeFrom(QString &text);
    void Apply(QString &value) const;
    // Appends the formatted value; a plain width pads in place, without a copy of the value.
    void AppendTo(QString &out, const QString &value) const;
};

// An optional sign followed by decimal digits that fits 32 bits; nothing for anything else.
std::optional<int> ParseReportInt(QStringView text);

} // namespace Ravo

#pragma once

// The five result tables that the chooser, the preview, the spreadsheet and the automation
// object share; the values are the chooser's item order.

namespace Ravo {

enum TResultTableType {
    rttTourResults = 0,
    rttPlusMinus = 1,
    rttTakenQuestions = 2,
    rttQuestionRatings = 3,
    rttChampionship = 4,
};

inline constexpr int ResultTableTypeCount = 5;

} // namespace Ravo

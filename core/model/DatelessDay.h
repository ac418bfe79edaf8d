#pragma once

// Day 0 (30 December 1899) is what a game holds until someone gives it a date: it names no real
// evening.
constexpr bool IsDatelessDay(double day)
{
    return day == 0;
}

#pragma once

#include <string>
#include <string_view>
#include <vector>

// CSV text as RFC 4180 writes it, with the separator chosen by the caller (the pack files use ';').
namespace Velmara::JuceVelmaraLib::SoundDesignManager {

using CsvRow = std::vector<std::string>;

// The field as it is when it holds neither the separator, a quote, a carriage return nor a line
// feed; otherwise between quotes, each quote doubled.
std::string QuoteCsvField(std::string_view field, char separator);

// The fields quoted and joined by the separator, without a line ending. An empty row is "".
std::string FormatCsvRow(const CsvRow& fields, char separator);

// The rows of the text: records end at "\n" or "\r\n" outside quotes; a quoted field keeps its
// separators, line breaks and doubled quotes (as one quote). A last record without a line ending
// counts; an empty line gives a row of one empty field; a quote inside an unquoted field is kept as
// it is, and an unclosed quoted field runs to the end of the text.
std::vector<CsvRow> ParseCsv(std::string_view text, char separator);

// Reads one field that starts at pos into out and answers the position after it: at one of the
// separators, at a line ending ("\n" or "\r\n") or at the end. A field that opens with a quote is
// read as a quoted field first; what follows its closing quote is added as it is.
std::size_t ReadCsvField(std::string_view text, std::size_t pos, std::string_view separators,
                         std::string& out);
// The length of the line ending at pos: 1 for "\n", 2 for "\r\n", else 0.
std::size_t LineEndingLength(std::string_view text, std::size_t pos);

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager

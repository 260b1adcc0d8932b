#pragma once
// Reading text files line by line: CR and LF are stripped explicitly, so no value keeps a CR.
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace zr8 {

struct TextLine {
    std::string text; // without CR or LF
    bool ended;       // false for a last line that had no line end
};

// Reads the next line; false at the end of the stream. A lone CR also ends a line.
bool readLine(std::istream& in, TextLine& line);
// Every line of a file; nullopt when it cannot be opened.
std::optional<std::vector<TextLine>> readTextLines(const std::filesystem::path& file);

} // namespace zr8

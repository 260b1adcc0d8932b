/*
 * Splits a byte stream into lines ended by LF, CR or CR LF, reading straight from the stream
 * buffer.
 */
#include "platform/lines.h"

#include <fstream>

namespace zr8 {

bool readLine(std::istream& in, TextLine& line)
{
    line.text.clear();
    line.ended = false;
    std::streambuf* sb = in.rdbuf();
    bool any = false;
    for (;;) {
        int c = sb->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            // A last line without an end is still returned, with ended false: "a\nb" gives two
            // lines, "a\n" only one.
            return any;
        }
        any = true;
        if (c == '\n') {
            line.ended = true;
            return true;
        }
        if (c == '\r') {
            // Only looks at the next character, so that a lone CR ends a line without swallowing
            // what follows.
            if (sb->sgetc() == '\n')
                sb->sbumpc();
            line.ended = true;
            return true;
        }
        line.text += char(c);
    }
}

std::optional<std::vector<TextLine>> readTextLines(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<TextLine> lines;
    TextLine line;
    while (readLine(in, line))
        lines.push_back(line);
    return lines;
}

} // namespace zr8

/*
 * Builds a file name from a label by replacing the characters that could leave the folder, then
 * checking the joined result: "a/b" with ".bmp" gives "a_b.bmp".
 */
#include "platform/nom_fichier.h"

namespace zr8 {

namespace {

bool leavesFolder(char c) { return c == '\\' || c == '/' || c == '\0'; }

} // namespace

std::optional<std::string> fileNameFromLabel(std::string_view label, std::string_view extension)
{
    std::string name;
    name.reserve(label.size() + extension.size());
    for (char c : label)
        name += leavesFolder(c) ? '_' : c;
    for (char c : extension)
        name += leavesFolder(c) ? '_' : c;
    // Checked after joining, since harmless parts can combine badly: "." with the extension "."
    // gives "..", which is refused.
    if (!isPlainFileName(name))
        return std::nullopt;
    return name;
}

bool isPlainFileName(std::string_view name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    for (char c : name)
        if (leavesFolder(c))
            return false;
    return true;
}

} // namespace zr8

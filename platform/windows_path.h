#pragma once
// The parts of a Windows path text ("c:\stock\cam1", "\\serveur\partage\cam1"), as the recorder
// and the settings write them: the one set of rules that every reader of such a text uses, each
// adding its own (which roots it takes, whether "." parts are skipped or refused).
#include <string_view>
#include <vector>

namespace zr8 {

// '\' or '/': Windows takes both.
bool isWindowsSeparator(char c);

// A drive letter (A to Z, either case) and a colon at the start: "c:", "c:\...", "c:name".
bool startsWithDrive(std::string_view path);

// Two separators at the start: a share "\\server\share\..." (or a device path "\\.\...").
bool startsWithShare(std::string_view path);

// A name Windows may give an entry of a folder: not empty, not "." nor "..", no control
// character and none of < > : " | ? *.
bool isWindowsName(std::string_view part);

// The parts between separators, in order; empty parts are left out.
std::vector<std::string_view> windowsPathParts(std::string_view path);

} // namespace zr8

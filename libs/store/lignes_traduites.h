#pragma once
// A line of the messages pane said in one language, said again in another: the pane's lines
// begin with a message of the language table, alone or followed by " : " and what it is about.
#include <array>
#include <string>
#include <string_view>

#include "libs/store/langue.h"

using TableMessages = std::array<std::string, NbMessagesLangue>;

// The line with the longest message of `avant` that begins it (the whole line, or followed by
// " : ") replaced by the same message of `apres`; the line as it is when none does. Messages
// with marks ("%s") are not recognised.
std::string TraduitLigne(std::string_view ligne, const TableMessages& avant, const TableMessages& apres);

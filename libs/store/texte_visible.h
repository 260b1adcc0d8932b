#pragma once
// Text that came from the network, made safe for a line of a journal or a hand-off file: no
// control character survives, so a name can neither end the line nor forge another one.
#include <string>
#include <string_view>

enum class Controles {
    Tous,        // every control byte (0x00-0x1F and 0x7F): a name, a line of a journal
    FinsDeLigne, // CR and LF only: a record relayed whole as one line of a file read by lines
};

// Each control byte of the kind written visibly: "\r", "\n", "\t", "\0", else "\xHH" (two
// upper-case hex digits). Every other byte, Windows-1252 letters included, is kept.
std::string TexteVisible(std::string_view texte, Controles quels = Controles::Tous);

#pragma once
// A message as a viewer receives it from the dispatcher, for comparisons in the tests.
#include <cstdint>
#include <ostream>

#include "libs/messages/messages_enregistres.h"

struct MessageRecu {
    MessageZr8 message;
    uint32_t wParam = 0;
    uint32_t lParam = 0;
    bool operator==(const MessageRecu&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const MessageRecu& m)
{
    return os << NomCompletMessage(m.message) << "(" << m.wParam << ", " << m.lParam << ")";
}

// QuelvoZr8WM_DISPATCH_AL with its kind (or site-numbered kind) and lParam.
inline MessageRecu Al(uint32_t genre, uint32_t lParam)
{
    return {MessageZr8::DISPATCH_AL, genre, lParam};
}

/*
 * Collects libav's error messages through its process-wide log callback. Constructing a
 * MessagesLibav empties the shared list and installs Note; destroying it restores the default
 * callback.
 */
#include "tests/support/ffmpeg/messages_libav.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

extern "C" {
#include <libavutil/log.h>
}

namespace codec_test {
namespace {

// Guards the list, since decoder threads may log too.
std::mutex verrou;
std::vector<std::string> messages;

void Note(void* classe, int niveau, const char* format, va_list arguments)
{
    // Lower levels are more severe.
    if (niveau <= AV_LOG_ERROR) {
        va_list copie;
        // Formatting uses up the argument list, which the default callback still needs.
        va_copy(copie, arguments);
        char texte[512];
        // Longer messages are cut to 511 characters.
        std::vsnprintf(texte, sizeof texte, format, copie);
        va_end(copie);
        std::lock_guard garde(verrou);
        messages.emplace_back(texte);
    }
    av_log_default_callback(classe, niveau, format, arguments);
}

} // namespace

MessagesLibav::MessagesLibav()
{
    {
        std::lock_guard garde(verrou);
        messages.clear();
    }
    av_log_set_callback(&Note);
}

MessagesLibav::~MessagesLibav() { av_log_set_callback(av_log_default_callback); }

int MessagesLibav::Nombre(std::string_view texte) const
{
    std::lock_guard garde(verrou);
    int n = 0;
    for (const std::string& m : messages)
        if (m.find(texte) != std::string::npos)
            ++n;
    return n;
}

std::string MessagesLibav::Texte() const
{
    std::lock_guard garde(verrou);
    std::string texte;
    // No separator is added; line ends are those of the messages.
    for (const std::string& m : messages)
        texte += m;
    return texte;
}

} // namespace codec_test

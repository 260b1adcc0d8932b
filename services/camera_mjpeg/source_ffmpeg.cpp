/*
 * Starts ffmpeg with its output on a pipe and cuts the multipart stream it writes into single JPEG
 * pictures. ArgumentsSource turns the settings into a command line, the constructor launches it
 * and wraps the pipe in a stdio stream, and ImageSuivante reads one part per call. Each call
 * resumes where the previous one stopped, so after a nullopt the stream may no longer stand at the
 * start of a part.
 */
#include "services/camera_mjpeg/source_ffmpeg.h"

#include <sys/wait.h>

#include <cctype>

#include "platform/numbers.h"
#include "services/ffmpeg/tube_ffmpeg.h"

namespace {

// The largest picture taken from ffmpeg: a bigger length means the stream is not what it seems.
constexpr long TailleMaxImage = 8 * 1024 * 1024;

std::string minuscules(std::string texte)
{
    for (char& c : texte)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return texte;
}

// One header line without its line end; nullopt at the end of the stream.
std::optional<std::string> ligne(std::FILE* flux)
{
    std::string texte;
    for (int c = std::fgetc(flux); c != EOF; c = std::fgetc(flux)) {
        if (c == '\n') {
            if (!texte.empty() && texte.back() == '\r')
                texte.pop_back();
            return texte;
        }
        // An overlong line counts as the end of the stream, so output without line ends cannot
        // fill the memory.
        if (texte.size() > 1024)
            return std::nullopt;
        texte.push_back(char(c));
    }
    return std::nullopt;
}

} // namespace

std::vector<std::string> ArgumentsSource(const ReglagesSource& r)
{
    // The default settings give testsrc=size=640x480:rate=10. A scene replaces this text whole, so
    // Taille and Cadence then have no effect.
    const std::string scene =
        r.Scene.empty() ? "testsrc=size=" + r.Taille + ":rate=" + std::to_string(r.Cadence) : r.Scene;
    std::vector<std::string> arguments = {"ffmpeg", "-hide_banner", "-nostdin", "-loglevel", "error", "-re",
                                          "-f", "lavfi", "-i", scene};
    if (!r.Filtre.empty())
        arguments.insert(arguments.end(), {"-vf", r.Filtre});
    if (r.Qualite > 0)
        arguments.insert(arguments.end(), {"-q:v", std::to_string(r.Qualite)});
    arguments.insert(arguments.end(), {"-f", "mpjpeg", "-boundary_tag", "X", "pipe:1"});
    return arguments;
}

SourceFfmpeg::SourceFfmpeg(const ReglagesSource& reglages)
{
    const std::optional<TubeFfmpeg> tube = LanceAvecTube(ArgumentsSource(reglages));
    if (!tube)
        return;
    pid_ = tube->pid;
    flux_ = ::fdopen(tube->lecture, "rb");
}

SourceFfmpeg::~SourceFfmpeg()
{
    // The pipe is closed before the wait: an ffmpeg blocked on a full pipe would otherwise never
    // end, nor would waitpid return.
    if (flux_)
        std::fclose(flux_);
    if (pid_ > 0)
        ::waitpid(pid_, nullptr, 0);
}

// A part: its boundary line and headers up to an empty line, then Content-length bytes.
std::optional<std::string> SourceFfmpeg::ImageSuivante()
{
    if (!flux_)
        return std::nullopt;
    long longueur = -1;
    for (bool entetes = false;;) {
        const std::optional<std::string> l = ligne(flux_);
        if (!l)
            return std::nullopt;
        // An empty line ends the headers only once a non-empty one was seen; earlier ones, such as
        // the line end left after the previous picture's bytes, are skipped.
        if (l->empty() && entetes)
            break;
        entetes = entetes || !l->empty();
        const std::string texte = minuscules(*l);
        if (texte.rfind("content-length:", 0) == 0) {
            const std::size_t debut = texte.find_first_not_of(' ', 15);
            // The header name takes 15 characters: "content-length: 5120" gives debut 16 and
            // longueur 5120. A missing or unreadable number gives -1, refused below.
            longueur = debut == std::string::npos ? -1 : zr8::parseInt32(texte.substr(debut)).value_or(-1);
        }
    }
    if (longueur <= 0 || longueur > TailleMaxImage)
        return std::nullopt;
    std::string image(std::size_t(longueur), '\0');
    if (std::fread(image.data(), 1, image.size(), flux_) != image.size())
        return std::nullopt;
    return image;
}

/*
 * Runs one ffmpeg child per camera and keeps its latest encoded pictures in memory for the
 * clients. Demarre launches the child and a reader thread; Lit cuts the pipe's bytes into pictures
 * and Garde appends them to a bounded queue. Readers ask by an absolute position that keeps
 * counting as old pictures drop out. verrou_ guards the queue and premiere_, while demarrage_
 * guards the launch alone.
 */
#include "services/recorder/source_directe.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "services/ffmpeg/tube_ffmpeg.h"

namespace {

constexpr const char* Police = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The label as drawn: letters, digits, blanks, '-' and '_' only, so that no character of it
// reaches ffmpeg's filter syntax.
std::string TexteSur(const std::string& libelle)
{
    std::string texte;
    // Works byte by byte: in the C locale an accented letter of two UTF-8 bytes becomes two
    // blanks.
    for (char c : libelle)
        texte += std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ? c : ' ';
    return texte;
}

std::vector<std::string> ArgumentsCodec(CodecFlux codec, int imagesSeconde)
{
    // A key picture interval equal to the rate gives one key picture a second: 25 images a second
    // give "-g 25". Mjpeg needs none, as each of its pictures stands alone.
    const std::string g = std::to_string(imagesSeconde);
    switch (codec) {
    case CodecFlux::Mjpeg:
        return {"-c:v", "mjpeg", "-pix_fmt", "yuvj420p", "-q:v", "5", "-f", "mjpeg"};
    case CodecFlux::Mpeg4:
        return {"-c:v", "mpeg4", "-bf", "0", "-g", g, "-q:v", "5", "-f", "m4v"};
    case CodecFlux::H264:
        break;
    }
    // ultrafast: sixteen live cameras encode at once, and the demo must run on a 2-core machine.
    return {"-c:v", "libx264", "-preset", "ultrafast", "-tune", "zerolatency", "-bf", "0", "-g", g,
            "-pix_fmt", "yuv420p", "-f", "h264"};
}

} // namespace

std::vector<std::string> ArgumentsSourceDirecte(const std::string& libelle, CodecFlux codec, int imagesSeconde)
{
    // The colon after localtime is escaped because a bare one would end the text option.
    const std::string texte = std::string("drawtext=fontfile=") + Police +
                              ":fontsize=40:fontcolor=white:box=1:boxcolor=black:boxborderw=8:x=8:y=8:text='" +
                              TexteSur(libelle) + " %{localtime\\:%T}'";
    std::vector<std::string> arguments = {"ffmpeg", "-hide_banner", "-nostdin", "-loglevel", "error", "-re", "-f",
                                          "lavfi", "-i",
                                          "testsrc2=size=640x360:rate=" + std::to_string(imagesSeconde), "-vf", texte,
                                          "-threads", "1"};
    // ffmpeg applies options to the next file named, so the codec's go after the input and before
    // "pipe:1".
    const auto codecArgs = ArgumentsCodec(codec, imagesSeconde);
    arguments.insert(arguments.end(), codecArgs.begin(), codecArgs.end());
    arguments.push_back("pipe:1");
    return arguments;
}

// The rate is at least 1, because AttenteMs divides by it and Garde would keep nothing at 0.
SourceDirecte::SourceDirecte(std::string libelle, CodecFlux codec, int imagesSeconde)
    : libelle_(std::move(libelle)), codec_(codec), imagesSeconde_(std::max(imagesSeconde, 1))
{
}

SourceDirecte::~SourceDirecte()
{
    arret_ = true;
    // The generator keeps nothing worth a clean end: killed at once, it writes no
    // "Broken pipe" lines on the demo's terminal when its reader goes.
    if (pid_ > 0)
        ::kill(pid_, SIGKILL);
    // The child's death closes the pipe's writing end, which wakes a reader waiting in poll.
    if (lecteur_.joinable())
        lecteur_.join();
    // Reaps the killed child, which would otherwise stay a zombie until the program ends.
    if (pid_ > 0)
        ::waitpid(pid_, nullptr, 0);
}

bool SourceDirecte::Demarre()
{
    // Held through the whole launch: a second client arriving meanwhile waits, then gets the first
    // one's result. A failure is remembered too and not retried.
    std::lock_guard<std::mutex> garde(demarrage_);
    if (essaye_)
        return demarree_;
    essaye_ = true;
    // drawtext needs this font, and a failure inside ffmpeg would show only after Demarre had
    // returned true.
    if (!std::filesystem::exists(Police))
        return false;
    const std::optional<TubeFfmpeg> tube = LanceAvecTube(ArgumentsSourceDirecte(libelle_, codec_, imagesSeconde_));
    if (!tube)
        return false;
    pid_ = tube->pid;
    demarree_ = true;
    // The descriptor is copied into the thread, since tube is local; Lit closes it.
    lecteur_ = std::thread([this, fd = tube->lecture] { Lit(fd); });
    return true;
}

void SourceDirecte::Lit(int fd)
{
    DecoupeurImages decoupeur(codec_);
    std::string bloc(1 << 16, '\0');
    const auto garde = [this](std::string_view image, bool cle) { Garde(image, cle); };
    while (!arret_.load()) {
        pollfd p{fd, POLLIN, 0};
        // The 100 ms limit lets arret_ be read again even when the pipe stays silent.
        if (::poll(&p, 1, 100) <= 0)
            continue;
        const ssize_t lus = ::read(fd, bloc.data(), bloc.size());
        if (lus <= 0 || !decoupeur.Ajoute(std::string_view(bloc.data(), std::size_t(lus)), garde))
            break;
    }
    ::close(fd);
}

// Keeps about three seconds: a client that joins starts at the last key picture.
void SourceDirecte::Garde(std::string_view image, bool cle)
{
    std::lock_guard<std::mutex> garde(verrou_);
    images_.push_back({std::make_shared<const std::string>(image), cle});
    // At 25 images a second 75 are kept; the 76th pushes out the oldest and premiere_ goes up by
    // one, so the others keep their positions.
    while (int64_t(images_.size()) > 3 * int64_t(imagesSeconde_)) {
        images_.pop_front();
        ++premiere_;
    }
}

// One past the newest picture: premiere_ 25 with 75 pictures gives 100, the position the next one
// will take.
int64_t SourceDirecte::Position() const
{
    std::lock_guard<std::mutex> garde(verrou_);
    return premiere_ + int64_t(images_.size());
}

int64_t SourceDirecte::AttenteMs(int64_t position) const
{
    // Half a picture's time, 20 ms at 25 a second. Position() takes verrou_ itself, so this must
    // not run with the lock held.
    return position < Position() ? 0 : 500 / imagesSeconde_;
}

std::optional<ImageServie> SourceDirecte::Image(int64_t position) const
{
    std::lock_guard<std::mutex> garde(verrou_);
    // Empty both for a picture already dropped and for one not yet made.
    if (position < premiere_ || position >= premiere_ + int64_t(images_.size()))
        return std::nullopt;
    const Gardee& g = images_[std::size_t(position - premiere_)];
    // The shared pointer goes with the picture, so its bytes outlive its removal from the queue.
    return ImageServie{*g.octets, g.cle, g.octets};
}

int64_t SourceDirecte::Gardees() const
{
    std::lock_guard<std::mutex> garde(verrou_);
    return int64_t(images_.size());
}

/*
 * Answers controller queries from a state kept for each open device. A position query opens the
 * device if needed, applies the waiting events to that state and copies it out; the state must
 * last between queries because an event carries one change, not a whole position. No lock guards
 * the device map, so calls on one object must not overlap.
 */
#include "platform/joystick.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <system_error>
#include <unistd.h>

namespace zr8 {

namespace {

// The kernel's event record (linux/joystick.h).
struct EventRecord {
    uint32_t time;
    int16_t value;
    uint8_t type;
    uint8_t number;
};
static_assert(sizeof(EventRecord) == 8);

constexpr uint8_t EventButton = 0x01;
constexpr uint8_t EventAxis = 0x02;
constexpr uint8_t EventInit = 0x80;

uint32_t AxisPosition(int16_t value)
{
    // Clamping -32768 keeps the sum from going negative: -32767 gives 0, 0 gives 32767 and 32767
    // gives 65534.
    const int v = value < -32767 ? -32767 : value;
    return static_cast<uint32_t>(v + 32767);
}

void Apply(const EventRecord& e, JoystickPosition& p)
{
    // The kernel sets the init bit on the events that report the starting state after an open;
    // with it cleared they apply like ordinary changes.
    const uint8_t type = e.type & static_cast<uint8_t>(~EventInit);
    if (type == EventAxis && e.number < JoystickAxes)
        p.Axes[e.number] = AxisPosition(e.value);
    // The bound keeps the shift within the 32-bit mask; higher buttons are ignored.
    if (type == EventButton && e.number < 32) {
        const uint32_t bit = 1u << e.number;
        p.Buttons = e.value ? (p.Buttons | bit) : (p.Buttons & ~bit);
    }
}

} // namespace

std::filesystem::path joystickFolder()
{
    const char* dossier = std::getenv("ZR8_JOYSTICK_DIR");
    return dossier && *dossier ? dossier : "/dev/input";
}

Joysticks::Joysticks(std::filesystem::path folder) : folder_(std::move(folder)) {}

Joysticks::~Joysticks() { close(); }

void Joysticks::close()
{
    for (auto& [n, d] : devices_)
        if (d.fd >= 0)
            ::close(d.fd);
    devices_.clear();
}

// Sets device only when it returns JoystickOk. The pointer goes into a std::map node, so it stays
// valid while others are added, until that entry is erased.
int Joysticks::open(int number, Device*& device)
{
    if (number < 0 || number > 15)
        return JoystickBadId;
    if (auto it = devices_.find(number); it != devices_.end()) {
        device = &it->second;
        return JoystickOk;
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(folder_, ec))
        return JoystickDriverAbsent;
    const std::string chemin = (folder_ / ("js" + std::to_string(number))).string();
    // Non-blocking mode is what lets drain stop with EAGAIN instead of waiting for the next event.
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return JoystickAbsent;
    Device d;
    d.fd = fd;
    // Axes read as centred, 65534 / 2 = 32767, until an event gives their value.
    d.state.Axes.fill(JoystickPositionMax / 2);
    device = &devices_.emplace(number, d).first->second;
    return JoystickOk;
}

// Applies events in order until none is waiting, so the latest value of an axis or button wins.
int Joysticks::drain(Device& device)
{
    EventRecord e{};
    for (;;) {
        const ssize_t n = ::read(device.fd, &e, sizeof e);
        if (n == static_cast<ssize_t>(sizeof e)) {
            Apply(e, device.state);
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return JoystickOk;
        if (n < 0 && errno == EINTR)
            continue;
        return JoystickUnplugged; // end of file, a failure, or a torn record
    }
}

int Joysticks::position(int number, JoystickPosition& position)
{
    Device* d = nullptr;
    int code = open(number, d);
    if (code == JoystickOk)
        code = drain(*d);
    // This code comes from drain alone, so d is set here. Erasing the entry makes the next query
    // open the path again, which picks up a controller plugged back in.
    if (code == JoystickUnplugged) {
        ::close(d->fd);
        devices_.erase(number);
        return code;
    }
    if (code == JoystickOk)
        position = d->state;
    return code;
}

int Joysticks::caps(int number, JoystickCaps& caps)
{
    Device* d = nullptr;
    const int code = open(number, d);
    if (code != JoystickOk)
        return code;
    caps = JoystickCaps{};
    // The limits are the same for every controller and are not asked of the device; Min stays at
    // zero.
    caps.Max.fill(JoystickPositionMax);
    caps.NumAxes = JoystickAxes;
    caps.NumButtons = 32;
    return JoystickOk;
}

} // namespace zr8

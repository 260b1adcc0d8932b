/*
 * Walks the system's list of interface addresses and keeps the IPv4 ones that are not loopback, as
 * text. The single-address form asks for one at most and returns it.
 */
#include "platform/ip_locale.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace zr8 {

std::vector<std::string> localIpv4Addresses(std::size_t maximum)
{
    std::vector<std::string> answer;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
        return answer;
    for (ifaddrs* i = list; i && answer.size() < maximum; i = i->ifa_next) {
        // An interface may have no address at all, so the null test must come before the family is
        // read.
        if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET || (i->ifa_flags & IFF_LOOPBACK))
            continue;
        in_addr address = reinterpret_cast<const sockaddr_in*>(i->ifa_addr)->sin_addr;
        // In host order the first octet is the top 8 bits, so this drops 127.x.x.x even on an
        // interface not flagged as loopback.
        if ((ntohl(address.s_addr) >> 24) == 127)
            continue;
        char text[INET_ADDRSTRLEN];
        if (::inet_ntop(AF_INET, &address, text, sizeof text))
            answer.emplace_back(text);
    }
    ::freeifaddrs(list);
    return answer;
}

std::string localIpv4Address()
{
    std::vector<std::string> first = localIpv4Addresses(1);
    return first.empty() ? std::string() : first.front();
}

} // namespace zr8

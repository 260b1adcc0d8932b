#pragma once
// The dispatcher's message loop: one poll over the UDP listener and the bus endpoint, on the
// one thread of the program. Datagrams are routed one at a time in arrival order.
#include "dispatcher/contexte_dispatch.h"
#include "dispatcher/ecoute_udp.h"
#include "platform/bus/bus.h"

// Runs until QuelvoZr8WM_ARRET_URGENT arrives on the bus (at once, whatever datagrams wait) or
// a stop datagram has been routed. The listener may be closed (no port): the loop then waits
// for the bus alone.
void ExecuteBoucleDispatch(ContexteDispatch& contexte, EcouteUdp& ecoute, zr8::bus::Bus& bus,
                                  const IdsMessages& ids);

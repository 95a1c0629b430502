#include "HostSide.h"

void HostSide::react(PaneSignal paneSignal)
{
    if (reaction)
        reaction(paneSignal);
}

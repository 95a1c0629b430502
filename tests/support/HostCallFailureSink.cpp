/*
 * Gives the abstract sink its out-of-line destructor, which derived sinks' destructors call.
 */
#include "HostCallFailureSink.h"

HostCallFailureSink::~HostCallFailureSink() = default;

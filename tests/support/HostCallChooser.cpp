/*
 * Gives the abstract chooser's virtual destructor its one out-of-line definition.
 */
#include "HostCallChooser.h"

HostCallChooser::~HostCallChooser() = default;

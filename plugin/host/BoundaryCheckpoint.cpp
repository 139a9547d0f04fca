// Alone in its file: a test program that defines BoundaryCheckpoint itself keeps this one out
// of its link.
#include "host/HostBoundary.h"

void BoundaryCheckpoint() {}

#pragma once

#include "app/request.h"

namespace zorcast {

// zorcast serve: the local web page and its API over HTTP until SIGINT or
// SIGTERM, which end it once the requests in hand are answered. Returns the
// exit status: 0 stopped by a signal, 1 it could not listen or read its files.
int runServe(const Request& line, int errorFd);

}  // namespace zorcast

#pragma once

// A report that writes to the console itself, which the layering refuses.
#include "console/console.h"
#include "text/colour.h"

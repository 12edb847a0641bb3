// Unidrv's own twelve functions: the job's framing, and just enough drawing to tell pages apart.
#pragma once

#include "platform/ddi.h"

namespace host {

DRVENABLEDATA UnidrvTable();

}  // namespace host

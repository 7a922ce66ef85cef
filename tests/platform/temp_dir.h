// Moved to tests/support/temp_dir.h; kept for files that still include it here.
#pragma once

#include "support/temp_dir.h"

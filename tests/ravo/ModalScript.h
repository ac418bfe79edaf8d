#pragma once

// The helper lives in tests/support, where the platform tests reach it too.
#include "../support/ModalScript.h"

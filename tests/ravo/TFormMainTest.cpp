#include "TFormMain.h"

#include <gtest/gtest.h>

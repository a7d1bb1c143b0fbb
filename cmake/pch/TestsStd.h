// What the test programs without Qt include, precompiled once.
#pragma once
#include "StdCommon.h"
#include <gtest/gtest.h>

// What the widget test programs include, precompiled once.
#pragma once
#include "QtCommon.h"
#include <gtest/gtest.h>

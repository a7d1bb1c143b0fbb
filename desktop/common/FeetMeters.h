#pragma once
#include "desktop/common/Units.h"

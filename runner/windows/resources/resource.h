#pragma once

// The product's icon group; the window class loads it by this number.
#define IDI_PELLORO 101

#pragma once
// The code page converter moved to runtime/ so the plot control can write
// Windows-1252 files too; this name stays for the application's includes.

#include "runtime/windows1252.h"

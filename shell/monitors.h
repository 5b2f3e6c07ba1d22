#pragma once
// The monitors as the platform reports them, laid out for the full-screen saver
// (monitor_layout.h). Windows 95 and NT 4.0 have no monitor functions: the saver looks them
// up by name, and without them it sees one monitor.
#include "monitor_layout.h"

MonitorLayout ReadMonitorLayout();

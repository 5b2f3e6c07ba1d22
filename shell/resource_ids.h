#pragma once
// The ids of the resources the shell loads from every saver, for the resource compiler and the
// code alike.

// The About box, the saver's answer to its settings being asked for.
#define SAVER_ABOUT_DIALOG 2003

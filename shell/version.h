// The savers' version, in the form their resources take it. Everything else that names the
// version (the package, the installer) reads it from here.
#define SAVER_VERSION 1, 1, 0, 1

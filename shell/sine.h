#pragma once
// The sine the savers compute with, in both builds: the savers link no C library, and with the
// same code on both sides a test on the host sees exactly the values a saver computes.

// sin(x) for x in radians, within one unit in the last place for |x| below 800,000; beyond
// that the reduction by multiples of pi/2 loses bits.
double Sine(double x);

#pragma once
#include <windows.h>

// Runs call(context) under a structured-exception frame. An exception that the platform's
// unhandled-exception filter lets us handle ends the call: RunGuarded then returns FALSE with
// the exception's code. Otherwise it returns TRUE with the call's result.
BOOL RunGuarded(LONG_PTR (*call)(const void* context), const void* context, LONG_PTR* result, DWORD* exceptionCode);

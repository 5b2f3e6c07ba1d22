#pragma once
// The program's own import address table, rewritten at run time. Everything of ours is linked
// into the one program, so every call the effect makes to a system DLL passes through it.

// Points the program's import of NAME at replacement; returns what it pointed at before, or
// null when the program does not import NAME.
void* ReplaceImport(const char* name, void* replacement);

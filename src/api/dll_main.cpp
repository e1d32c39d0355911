#include <windows.h>

// Everything starts with QvkLxpInitialize, outside the loader's lock.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }

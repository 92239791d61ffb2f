// Entry point of Lastmix.dll: the application object starts when the host loads the module, so
// that the grid window class exists before any dialog, and shuts down when it is unloaded.
#include <windows.h>

#include "host/lastmix_app.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE /*modul*/, DWORD grund, LPVOID /*reserviert*/) {
  if (grund == DLL_PROCESS_ATTACH) Anwendung();
  return TRUE;
}

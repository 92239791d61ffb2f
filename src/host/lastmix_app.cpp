#include "host/lastmix_app.h"

#if defined(_WIN32)
#include "platform/win32/win32_start.h"
#endif

bool CLastmixApp::InitInstance() {
  // The scripted backend needs nothing; a toolkit backend registers its grid control here.
#if defined(_WIN32)
  // Inside Lastmix.dll: the grid window class "GXWnd", Win32 dialogs and message boxes.
  plattform::win32::Starte();
#endif
  return true;
}

int CLastmixApp::ExitInstance() {
#if defined(_WIN32)
  plattform::win32::Beende();
#endif
  return 0;
}

namespace {

// Starts the application object on construction and shuts it down when the module is unloaded.
struct CAnwendungsLauf {
  CAnwendungsLauf() { app.InitInstance(); }
  ~CAnwendungsLauf() { app.ExitInstance(); }
  CLastmixApp app;
};

}  // namespace

CLastmixApp& Anwendung() {
  static CAnwendungsLauf lauf;
  return lauf.app;
}

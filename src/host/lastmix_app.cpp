#include "host/lastmix_app.h"

bool CLastmixApp::InitInstance() {
  // The scripted backend needs nothing; a toolkit backend registers its grid control here.
  return true;
}

int CLastmixApp::ExitInstance() { return 0; }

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

// The Qt backend of the process: one dialog system and one message display.
#pragma once

#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_meldung.h"

namespace plattform {

CQtDialogSystem& QtDialogSystem();
CQtMeldung& QtMeldungsAnzeige();

}  // namespace plattform

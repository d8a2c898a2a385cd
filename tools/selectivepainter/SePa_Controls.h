// The control pages of the selective painter window, for the code that
// reaches several of them.
#pragma once

#include "SePa_CentralControls.h"
#include "SePa_ColorWheel.h"
#include "SePa_ControlBase.h"
#include "SePa_MaskControls.h"
#include "SePa_MaskDisplayControls.h"
#include "SePa_PaintControls.h"
#include "SePa_Selector.h"
#include "SePa_Thumbnail.h"

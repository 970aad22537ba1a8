#include "app/ZUV_IrudApp.h"

wxIMPLEMENT_APP(ZUV_IrudFrmApp);

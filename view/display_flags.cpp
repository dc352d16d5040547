#include "view/display_flags.h"

#include "view/view_state.h"

namespace view {

void SetStartFlags(DisplayFlags& f) {
    f.bShowR = f.bShowV = f.bShowA = f.bShowTau = f.bShowNi = f.bShowN = Off;
    f.bShowTrajectory = On;
    f.bShowLabels = On;
}

} // namespace view

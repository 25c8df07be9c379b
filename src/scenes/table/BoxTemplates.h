#pragma once

#include "scenes/table/Table.h"

namespace volleyn {

class NormalResCtrl;

/// Makes the templates of the boxes, the rainbow ball and the bomb, and hands them to the holder.
void AddBoxTemplates(NormalResCtrl& looks, GameMode mode);

}  // namespace volleyn

/*
 * Switches between a plain and a colour model so that just one is active, and puts the number on
 * that one. The plain model also gets its texture and skin here.
 */
#include "gameplay/box/BoxTarget.h"

#include "gameplay/box/NormalResCtrl.h"
#include "gameplay/rules/LogicCtrl.h"
#include "platform/render/MeshRenderer.h"

namespace volleyn {

void BoxTarget::UpdateTarget(int boxLevel) {
    const bool isColorBox = LogicCtrl::IsColorBox(boxLevel);
    normalObj->SetActive(!isColorBox);
    colorObj->SetActive(isColorBox);
    Looks().ShowNumber(isColorBox ? numMeshList : normalNumMeshList, boxLevel);
    if (!isColorBox) Looks().ShowPlainLook(*normalMesh, *skinObj, boxLevel);
}

}  // namespace volleyn

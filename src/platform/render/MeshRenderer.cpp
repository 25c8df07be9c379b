/*
 * Queues a mesh and, separately, its shadow caster, both placed by the object's world matrix at
 * that moment.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/DrawQueue.h"
#include "platform/scene/GameObject.h"

namespace volleyn {

void MeshRenderer::Submit(DrawQueue& queue) const {
    if (mesh) queue.Add(*mesh, *material, sortingOrder, Object().LocalToWorld());
    if (shadowMesh) queue.AddCaster(*shadowMesh, Object().LocalToWorld());
}

}  // namespace volleyn

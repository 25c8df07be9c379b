/*
 * Keeps the tree of scene objects: makes, copies, finds, moves, switches and retires them, and
 * passes messages to their components. An object is listed by its parent, or else by one of the
 * World's lists, and Siblings picks which. A change of switch or parent goes in two steps:
 * RefreshActive marks the tree, then Reconcile lets the components catch up through their hooks.
 * New objects are furnished through World::Construct, and an object keeps its builder so that
 * Instantiate can run it again.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>

#include "platform/base/TypeName.h"
#include "platform/scene/World.h"

namespace volleyn {
namespace {

GameObject* FindPath(const std::vector<GameObject*>& objects, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (GameObject* object : objects) {
        if (object->name != path.substr(0, slash)) continue;
        if (slash == path.npos) return object;
        // If the rest of the path fails here, the next object of the same name is tried. For
        // "frame/title" the slash is at 5, so "frame" is matched and "title" is sought below it.
        if (GameObject* found = object->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

template <class Test>
GameObject* FindFirst(const std::vector<GameObject*>& objects, const Test& test) {
    // Depth first: a match deep under the first object wins over the second object itself.
    for (GameObject* object : objects) {
        if (test(*object)) return object;
        if (GameObject* found = FindFirst(object->Children(), test)) return found;
    }
    return nullptr;
}

}  // namespace

GameObject::GameObject(std::string name, GameObject* newParent, bool isTemplate)
    : name(std::move(name)), layer(newParent ? newParent->layer : 0), isTemplate(isTemplate) {
    parent = newParent;
    Siblings().push_back(this);
    RefreshActive();
}

GameObject::~GameObject() {
    for (GameObject* child : children) delete child;
}

GameObject& GameObject::Make(std::string name, GameObject* parent, bool isTemplate, Builder builder) {
    GameObject& object = *new GameObject(std::move(name), parent, isTemplate);
    // Shared, so that copies made by Instantiate hold the same builder. Without one the object
    // cannot be copied.
    if (builder) object.builder = std::make_shared<const Builder>(std::move(builder));
    TheWorld().Construct(object, [&] {
        if (object.builder) (*object.builder)(object);
    });
    return object;
}

GameObject& GameObject::Create(std::string name, Builder builder) {
    return Make(std::move(name), nullptr, false, std::move(builder));
}

GameObject& GameObject::CreateTemplate(std::string name, Builder builder) {
    return Make(std::move(name), nullptr, true, std::move(builder));
}

GameObject& GameObject::AddChild(std::string childName, Builder childBuilder) {
    return Make(std::move(childName), this, false, std::move(childBuilder));
}

GameObject& Instantiate(const GameObject& source, GameObject* parent) {
    if (!source.builder) throw std::logic_error(source.Path() + " was made without a builder and cannot be copied");
    GameObject& copy = *new GameObject(source.name + "(Clone)", parent, false);
    copy.builder = source.builder;
    // Before the builder runs, since the children it adds take their layer from the copy.
    copy.layer = source.layer;
    TheWorld().Construct(copy, [&] {
        (*copy.builder)(copy);
        // After the builder, so that the source's present values replace those it sets.
        copy.CopyPlacement(source);
    });
    return copy;
}

void GameObject::CopyPlacement(const GameObject& source) {
    SetLocalPosition(source.LocalPosition());
    SetLocalRotation(source.LocalRotation());
    SetLocalScale(source.LocalScale());
    // The anchored position comes last and sets x and y afresh from the anchors under the copy's
    // own parent; z stays as set above.
    if (const RectTransform* from = source.rect.get()) {
        Rect().SetAnchors(from->AnchorMin(), from->AnchorMax()).SetPivot(from->Pivot());
        Rect().SetSizeDelta(from->SizeDelta()).SetAnchoredPosition(from->AnchoredPosition());
    }
    tag = source.tag;
    SetActive(source.activeSelf);
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    const auto& roots = TheWorld().Roots();
    if (!nameOrPath.starts_with('/')) {
        return FindFirst(roots, [&](const GameObject& object) { return object.active && object.name == nameOrPath; });
    }
    GameObject* found = FindPath(roots, nameOrPath.substr(1));
    return found && found->active ? found : nullptr;
}

std::vector<GameObject*> GameObject::FindWithTag(std::string_view wanted) {
    std::vector<GameObject*> found;
    for (GameObject* root : TheWorld().Roots()) {
        root->ForEachInTree([&](GameObject& object) {
            if (object.active && object.tag == wanted) found.push_back(&object);
        });
    }
    return found;
}

GameObject* GameObject::FindChild(std::string_view path) const {
    return FindPath(children, path);
}

GameObject* GameObject::FindDescendant(std::string_view wanted) const {
    return FindFirst(children, [&](const GameObject& object) { return object.name == wanted; });
}

std::vector<GameObject*>& GameObject::Siblings() const {
    return parent ? parent->children : isTemplate ? TheWorld().templates : TheWorld().roots;
}

void GameObject::SetParent(GameObject* newParent, Keep keep) {
    if (newParent == parent || retiring) return;
    if (newParent && newParent->IsInside(*this)) throw std::logic_error(Path() + " cannot be put inside itself");
    // Read while the old parent still applies, for Keep::World to restore below.
    const Vec3 position = Position(), scale = Scale();
    const Quat rotation = Rotation();

    // Siblings chooses its list by parent and isTemplate, so the object must leave the old list
    // before either changes.
    std::erase(Siblings(), this);
    parent = newParent;
    isTemplate = false;
    Siblings().push_back(this);
    Invalidate();
    if (rect) rect->Refresh();

    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        // Under a parent of scale 4, a world scale of 2 becomes a local 0.5.
        SetLocalScale(parent ? scale / parent->Scale() : scale);
    }
    RefreshActive();
    Reconcile();
}

int GameObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    if (std::erase(siblings, this) == 0) return;
    // The index counts the list without this object: to move A to 2 in A, B, C, it is taken out
    // and then put after B and C. An index out of range goes to the nearest end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

bool GameObject::IsInside(const GameObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

std::string GameObject::Path() const {
    return (parent ? parent->Path() : "") + "/" + name;
}

void GameObject::SetActive(bool value) {
    if (std::exchange(activeSelf, value) == value) return;
    RefreshActive();
    Reconcile();
}

// The whole tree is marked before any hook runs, so that a hook finds its relatives in their new state.
void GameObject::RefreshActive() {
    // A top-level template is never active, and through parent->active neither is anything below
    // it.
    const bool value = activeSelf && (parent ? parent->active : !isTemplate);
    // If this object's state stays the same, so does that of all below, which depends on it.
    if (std::exchange(active, value) == value) return;
    for (GameObject* child : children) child->RefreshActive();
}

// By index and over a copy, since hooks may add and rearrange components and children.
void GameObject::Reconcile() {
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->Reconcile();
    if (children.empty()) return;
    for (GameObject* child : std::vector(children)) {
        // A child switched off by itself was inactive before and remains so, with all below it.
        if (child->activeSelf) child->Reconcile();
    }
}

void GameObject::Wake() {
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->Reconcile();
}

void GameObject::Retire() {
    // Set first, so that during the hooks SetParent refuses this object, and a component added now
    // is marked retiring and gets no Awake.
    retiring = true;
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->Retire();
    for (GameObject* child : std::vector(children)) child->Retire();
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.object = this;
    added.retiring = retiring;
    added.Reconcile();
    return added;
}

RectTransform& GameObject::Rect() {
    if (!rect) {
        rect = std::make_unique<RectTransform>(*this);
        // The local position so far becomes the anchored position: an object at x 10, under a
        // parent rectangle from 0 to 200 with the default middle anchors, moves to 110.
        rect->Refresh();
    }
    return *rect;
}

bool GameObject::SendMessage(std::string_view message, const Payload& payload) {
    bool answered = false;
    // No short circuit: each component hears the message even after one has answered.
    for (std::size_t i = 0; i < components.size(); ++i) answered |= components[i]->Receive(message, payload);
    return answered;
}

bool GameObject::SendMessageUpwards(std::string_view message, const Payload& payload) {
    const bool answered = SendMessage(message, payload);
    // The parent is asked before answered is looked at, so an answer here does not stop the
    // message.
    return (parent && parent->SendMessageUpwards(message, payload)) || answered;
}

void GameObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(Path() + " has no " + TypeName(type));
}

void Destroy(Ref<GameObject> object, float delay) {
    TheWorld().DestroyLater(object, delay > 0 ? FramesIn(delay) : 0);
}

void DestroyImmediate(Ref<GameObject> object) {
    if (object) TheWorld().DestroyNow(*object);
}

}  // namespace volleyn

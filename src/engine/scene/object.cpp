/*
 * Builds, links and tears down the scene tree, and keeps each object's activity flag in step with
 * its ancestors. Changes of parent, active state, construction or destruction end in
 * RefreshActivity, which settles the flags of the subtree and then lets the affected components
 * react. Destroy only marks and queues an object; the world deletes it later.
 */
#include "engine/scene/object.h"

#include <memory>
#include <utility>

#include "engine/scene/world.h"

namespace qv {
namespace {

struct ActivityFlags {
    // Flags live in pages that never move, because each object holds a reference to its own.
    static constexpr std::size_t kPage = 1024;
    std::vector<std::unique_ptr<bool[]>> pages;
    std::vector<bool*> free;
};

// Never destroyed, since objects may outlast any other static.
ActivityFlags& AllActivityFlags() {
    static auto* flags = new ActivityFlags;
    return *flags;
}

bool& TakeActivityFlag(bool isActive) {
    ActivityFlags& flags = AllActivityFlags();
    if (flags.free.empty()) {
        bool* page = flags.pages.emplace_back(std::make_unique<bool[]>(ActivityFlags::kPage)).get();
        // Pushed from the back, so flags are taken from the front of the page in rising order.
        for (std::size_t i = ActivityFlags::kPage; i > 0; --i) flags.free.push_back(page + i - 1);
    }
    bool& flag = *flags.free.back();
    flags.free.pop_back();
    return flag = isActive;
}

void ReturnActivityFlag(bool& flag) {
    AllActivityFlags().free.push_back(&flag);
}

}  // namespace

Object::Object(std::string name, Object* parent)
    : Name(std::move(name)), _isActive(TakeActivityFlag(!parent || parent->_isActive)) {
    Link(parent);
}

// Each child's destructor unlinks it from this list, which is what ends the loop.
Object::~Object() {
    while (!_children.empty()) delete _children.back();
    Link(nullptr);
    ReturnActivityFlag(_isActive);
}

Object& Object::Create(std::string name, Object* parent, const Builder& build) {
    auto* object = new Object(std::move(name), parent ? parent : &World::Current().SceneRoot());
    if (build) object->Construct(build);
    return *object;
}

void Object::Construct(const Builder& build) {
    _isUnderConstruction = true;
    // Objects created during the build start inactive under this one, so their components are
    // attached but not created. RefreshActivity then switches the whole tree on at once, or leaves
    // it waiting if the parent is inactive.
    _isActive = false;
    build(*this);
    _isUnderConstruction = false;
    RefreshActivity();
}

void Object::Destroy() {
    // Queued once only, since each entry in the queue is deleted.
    if (std::exchange(_isDestroyed, true)) return;
    World::Current()._destroyedObjects.emplace_back(this);
    RefreshActivity();
}

void Object::KeepAcrossScenes() {
    SetParent(World::Current().KeptRoot());
}

void Object::SetActive(bool isActive) {
    if (std::exchange(_isActiveSelf, isActive) != isActive) RefreshActivity();
}

void Object::Recycle() {
    _use.End();
    // By index, since OnRecycle may add components.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        if (_components[i]->_isCreated) _components[i]->OnRecycle();
    }
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->Recycle();
}

void Object::SetParent(Object& parent) {
    if (&parent == _parent) return;
    // World values are read before linking, because they are computed through the parent.
    const Vec3 position = Position();
    const float rotation = Rotation();
    const Vec3 scale = WorldScale();
    Link(&parent);

    SetPosition(position);
    SetRotation(rotation);
    const Vec3 parentScale = parent.WorldScale();
    // A world scale of 2 under a parent of scale 4 becomes 0.5. On an axis where the parent's
    // scale is 0 the division means nothing, so the local scale stays.
    SetLocalScale(glm::mix(scale / parentScale, LocalScale(), glm::equal(parentScale, Vec3(0))));
    RefreshActivity();
}

void Object::MoveToLastSibling() {
    // Linking to the same parent takes the object out of the list and appends it at the end.
    Link(_parent);
}

Object* Object::FindByName(std::string_view name, Search search) {
    if (Name == name) return this;
    for (Object* child : _children) {
        if (Object* found = child->IsIn(search) ? child->FindByName(name, search) : nullptr) return found;
    }
    return nullptr;
}

void Object::Attach(Component* component) {
    _components.emplace_back(component);
    component->_object = this;
    component->OnAttach();
    component->FollowActivity();
}

void Object::Link(Object* parent) {
    if (_parent) std::erase(_parent->_children, this);
    _above = _parent = parent;
    if (_parent) _parent->_children.push_back(this);
}

// All flags are settled before any component hears of it, since components may change the tree in turn.
void Object::RefreshActivity() {
    // Nested refreshes share this buffer. If the outer one holds entries 0 to 4, an inner one
    // works from 5 and cuts the buffer back to 5, leaving the outer entries intact. Access is by
    // index because growth may move the storage.
    static std::vector<Component*> affected;
    const std::size_t first = affected.size();
    SpreadActivity(affected);
    for (std::size_t i = first; i < affected.size(); ++i) affected[i]->FollowActivity();
    affected.resize(first);
}

void Object::SpreadActivity(std::vector<Component*>& affected) {
    const bool isActive = _isActiveSelf && !_isUnderConstruction && !_isDestroyed && (!_parent || _parent->_isActive);
    // The subtree depends on what lies above only through this flag, so an unchanged flag ends the
    // descent.
    if (std::exchange(_isActive, isActive) == isActive) return;
    for (Object* child : _children) child->SpreadActivity(affected);
    for (const auto& component : _components) affected.push_back(component.get());
}

}  // namespace qv

#include "foundation/core/object_pooling.h"

#include <algorithm>

namespace qv {

void ObjectPool::Preload(int count, int perFrame) {
    const auto isShort = [this, count] { return _madeCount < count; };
    GlobalFrames().While({this, _parent}, isShort, [this, isShort, perFrame] {
        for (int i = 0; i < perFrame && isShort(); ++i) ReturnObject(Make());
    });
}

Object& ObjectPool::Make() {
    Object& object = CreateInstance();
    _templateScale = object.LocalScale();
    ++_madeCount;
    return object;
}

// The longest idle copy goes first, so that one which was returned a moment ago can still be read.
Object& ObjectPool::RentObject() {
    std::erase_if(_idle, [](const Ref<Object>& idle) { return !idle || idle->IsDestroyed(); });
    Object& object = _idle.empty() ? Make() : *_idle.front();
    std::erase(_idle, Ref(object));
    // Again, since its last user may have gone on dressing a copy that had already come back.
    Clean(object);
    object.SetActive(true);
    return object;
}

void ObjectPool::ReturnObject(Object& object) {
    if (std::find(_idle.begin(), _idle.end(), Ref(object)) != _idle.end()) return;
    _idle.emplace_back(object);
    object.SetActive(false);
    Clean(object);
}

void ObjectPool::Clean(Object& object) const {
    object.Recycle();
    object.SetLocalScale(_templateScale);
}

}  // namespace qv

#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace qv {

// A final class whose kind alone tells it apart.
template <class T>
concept HasOwnKind = std::is_final_v<T> && requires {
    T::kKind;
};

// Whether a search also enters inactive objects.
enum class Search { Active, All };

// A named node of the scene tree that carries components.
class Object : public Tracked, public Transform {
public:
    using Builder = std::function<void(Object&)>;

    // A new object, at the top of the current scene unless a parent is given. Components that `build` adds to it or
    // under it are created when `build` has returned, so it can wire them first.
    static Object& Create(std::string name, Object* parent = nullptr, const Builder& build = {});
    Object& AddChild(std::string name) { return Create(std::move(name), this); }

    // Inactive at once; freed, with everything under it, at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return _isDestroyed; }

    void KeepAcrossScenes();

    std::string Name;
    std::string Tag;

    void SetActive(bool isActive);
    bool IsActiveSelf() const { return _isActiveSelf; }
    // This object and all above it.
    bool IsActive() const { return _isActive; }

    FrameStream Frames() const { return {FramePhase::Objects, this, _isActive}; }
    FrameStream LateFrames() const { return {FramePhase::Late, this, _isActive}; }

    // The owner for whatever belongs to one use of a pooled object. The object's tweens have it by themselves.
    const Scope& Use() const { return _use; }
    // Ends the use of this object and of all under it.
    void Recycle();

    // Null at the top of the scene.
    Object* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    // Keeps the position, rotation and scale in the world.
    void SetParent(Object& parent);
    void MoveToLastSibling();
    std::span<Object* const> Children() const { return _children; }

    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(component);
        return *component;
    }

    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (component->_isRemoved) continue;
            if constexpr (HasOwnKind<T>) {
                if (component->_kind == T::kKind) return static_cast<T*>(component.get());
            } else if (T* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    // The searches below include this object, go depth first, and judge activity from this object down.
    template <class T>
    T* FindInChildren(Search search = Search::Active) const {
        if (T* found = Get<T>()) return found;
        for (const Object* child : _children) {
            if (T* found = child->IsIn(search) ? child->FindInChildren<T>(search) : nullptr) return found;
        }
        return nullptr;
    }

    // `visit` must not reparent anything under this object.
    template <class T, class Visit>
    void ForEachInChildren(Search search, Visit&& visit) const {
        if (T* found = Get<T>()) visit(*found);
        for (std::size_t i = 0; i < _children.size(); ++i) {
            if (_children[i]->IsIn(search)) _children[i]->ForEachInChildren<T>(search, visit);
        }
    }

    template <class T>
    std::vector<Ref<T>> FindAllInChildren(Search search = Search::Active) const {
        std::vector<Ref<T>> all;
        ForEachInChildren<T>(search, [&all](T& found) { all.emplace_back(found); });
        return all;
    }

    template <class T>
    T* FindInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->FindInParents<T>();
    }

    Object* FindByName(std::string_view name, Search search = Search::Active);

private:
    friend class World;

    explicit Object(std::string name, Object* parent);
    ~Object();

    bool IsIn(Search search) const { return !_isDestroyed && (_isActiveSelf || search == Search::All); }
    void Attach(Component* component);
    void Link(Object* parent);
    void Construct(const Builder& build);
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);

    Object* _parent = nullptr;
    std::vector<Object*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Scope _use;
    bool _isActiveSelf = true;
    // Kept beside every other object's, since the frame streams read it every frame, for inactive objects too.
    bool& _isActive;
    bool _isUnderConstruction = false;
    bool _isDestroyed = false;
};

}  // namespace qv

#pragma once

#include <typeinfo>

#include "engine/scene/world.h"

namespace qv {

namespace detail {
// The object that is named after the type, made when there is none.
Object& SingletonHome(const std::type_info& type);
}  // namespace detail

// The base of the managers that exist once, are made on first use and survive scene changes.
template <class T>
class SingletonBase : public Component {
public:
    static T& GetInstance() {
        if (!_instance) _instance = FindInWorld<T>();
        if (!_instance) _instance = detail::SingletonHome(typeid(T)).Add<T>();
        return *_instance;
    }

private:
    void OnAttach() final { Self().KeepAcrossScenes(); }

    static inline Ref<T> _instance;
};

}  // namespace qv

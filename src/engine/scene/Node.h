#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Pose.h"

#include <string>
#include <string_view>

namespace engine {

class Node;

// A template fills an empty node with components and children.
using Template = std::function<void(Node&)>;

// An object of a scene: a name, a pose, its components and its ordered children, all of which it owns.
class Node final : public Object {
public:
    std::string name;
    std::string tag;

    Node& AddChild(std::string childName);

    // A new child built by `build`. Creation and enable hooks run when its tree is whole, before this
    // returns.
    Node& Instantiate(const Template& build, std::string childName = {});

    template <std::derived_from<Component> T, class... Arguments>
    T& Add(Arguments&&... arguments)
    {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    // The node goes at the end of the frame. Until then it works as before, but searches pass it by.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyChildren();
    bool IsDoomed() const { return doomed; }

    // Moves the node to the top level of what survives scene loads.
    void KeepAcrossScenes();

    void SetActive(bool value);
    bool IsActiveSelf() const { return activeSelf; }
    bool IsActive() const { return activeSelf && (!parent || parent->IsActive()); }

    // Absent for a node at the top level.
    Ref<Node> Parent() const;

    // Makes the node the last child of `newParent`.
    void SetParent(Node& newParent, bool keepWorldPose = true);

    int ChildCount() const { return int(children.size()); }
    // Absent when there is none at `index`.
    Ref<Node> Child(int index) const;
    // A snapshot, so the tree may change while it is walked.
    std::vector<Ref<Node>> Children() const;
    int SiblingIndex() const;
    // Clamped to the children that there are.
    void SetSiblingIndex(int index);

    // The first descendant of that name, hidden ones included.
    Ref<Node> Find(std::string_view descendantName) const;

    // Calls `visit` for this node and its descendants, parents first, until it returns true.
    // It must not change the tree.
    bool Search(bool includeHidden, const std::function<bool(Node&)>& visit) const;

    template <class T>
    Ref<T> Get() const
    {
        for (const auto& component : components)
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        return {};
    }

    // On this node or the nearest ancestor that has one.
    template <class T>
    Ref<T> GetInParents() const
    {
        const Ref<T> own = Get<T>();
        return own || !parent ? own : parent->GetInParents<T>();
    }

    // On this node or the first descendant that has one.
    template <class T>
    Ref<T> GetInChildren(bool includeHidden = false) const
    {
        Ref<T> found;
        Search(includeHidden, [&](Node& node) { return bool(found = node.Get<T>()); });
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeHidden = false) const
    {
        std::vector<Ref<T>> found;
        Search(includeHidden, [&](Node& node) {
            if (const Ref<T> match = node.Get<T>()) found.push_back(match);
            return false;
        });
        return found;
    }

    // The pose under the parent. Angles are Euler angles in degrees.
    Pose LocalPose() const { return {LocalPosition(), local.rotation, local.scale}; }
    Vec3 LocalPosition() const { return local.position + Vec3(layoutOrigin, 0); }
    void SetLocalPosition(Vec3 position) { local.position = position - Vec3(layoutOrigin, 0); }
    Quat LocalRotation() const { return local.rotation; }
    void SetLocalRotation(Quat rotation) { local.rotation = glm::normalize(rotation); }
    Vec3 LocalAngles() const { return ToEuler(local.rotation); }
    void SetLocalAngles(Vec3 degrees) { local.rotation = FromEuler(degrees); }
    Vec3 LocalScale() const { return local.scale; }
    void SetLocalScale(Vec3 scale) { local.scale = scale; }
    void SetLocalScale(float scale) { local.scale = Vec3(scale); }

    // The pose in the world; under a canvas that is window pixels from the bottom left.
    Pose WorldPose() const { return parent ? parent->WorldPose() * LocalPose() : LocalPose(); }
    Vec3 Position() const { return WorldPose().position; }
    void SetPosition(Vec3 position);
    Quat Rotation() const { return WorldPose().rotation; }
    void SetRotation(Quat rotation);
    Vec3 Angles() const { return ToEuler(Rotation()); }
    void SetAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    // A layout gives the node its place; the offset is how far it has been moved from there.
    void SetLayoutOrigin(Vec2 origin) { layoutOrigin = origin; }
    Vec2 Offset() const { return local.position; }
    void SetOffset(Vec2 offset) { local.position = Vec3(offset, local.position.z); }

private:
    friend class Scenes;

    Component& Attach(std::unique_ptr<Component> component);
    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void NotifyChildrenChanged();

    // Whether hooks run here: active, and not inside a template that is still being built.
    bool IsLive() const { return activeSelf && !building && (!parent || parent->IsLive()); }
    void Build(const Template& build);
    void UpdateEnabled();
    void UpdateEnabled(Component& component);
    void RunDestroyHooks();
    void ExpireTree();

    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    Pose local;
    Vec2 layoutOrigin{0};
    bool activeSelf = true;
    bool building = false;
    bool doomed = false;
};

} // namespace engine

/*
 * Maintains the tree of nodes and runs the component hooks that follow from changes to it. A
 * change of activity or parent ends in UpdateEnabled, which compares IsLive with what each
 * component was last told and calls only the hooks that are due. Destroy merely queues a node with
 * Scenes, which later hides it, runs its destroy hooks, detaches it and expires its tree.
 */
#include "engine/scene/Node.h"

#include "engine/core/Boundary.h"
#include "engine/scene/Scenes.h"

#include <algorithm>

namespace engine {

Node& Node::AddChild(std::string childName)
{
    Node& child = Adopt(std::make_unique<Node>());
    child.name = std::move(childName);
    return child;
}

Node& Node::Instantiate(const Template& build, std::string childName)
{
    Node& child = AddChild(std::move(childName));
    try {
        child.Build(build);
    } catch (...) {
        // The failed child still has `building` set, so it is not live and its components get no
        // creation or destroy hooks.
        child.Destroy();
        throw;
    }
    return child;
}

void Node::Build(const Template& build)
{
    // While this is set, nothing below the node is live and Attach runs only OnAttach. With nested
    // templates the hooks wait for the outermost one, since IsLive asks every ancestor.
    building = true;
    build(*this);
    building = false;
    UpdateEnabled();
}

Component& Node::Attach(std::unique_ptr<Component> owned)
{
    Component& component = *components.emplace_back(std::move(owned));
    // Set before OnAttach, which may already use the node or add further components.
    component.node = this;
    component.OnAttach();
    UpdateEnabled(component);
    return component;
}

Node& Node::Adopt(std::unique_ptr<Node> child)
{
    child->parent = this;
    Node& adopted = *children.emplace_back(std::move(child));
    NotifyChildrenChanged();
    return adopted;
}

std::unique_ptr<Node> Node::Detach()
{
    const auto entry = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*entry);
    parent->children.erase(entry);
    // The old parent is told only after the link is cut on both sides, so its hooks no longer find
    // this node among the children.
    std::exchange(parent, nullptr)->NotifyChildrenChanged();
    return self;
}

void Node::NotifyChildrenChanged()
{
    for (const auto& component : components) component->OnChildrenChanged();
}

void Node::Destroy()
{
    // A second call does nothing, so a node is queued only once.
    if (!std::exchange(doomed, true)) Scenes::Get().doomed.push_back(this);
}

void Node::DestroyAfter(float seconds)
{
    Scheduler::Get().Schedule(
        *this, {}, [this] { Destroy(); }, seconds, 0);
}

void Node::DestroyChildren()
{
    for (const auto& child : children) child->Destroy();
}

void Node::KeepAcrossScenes()
{
    SetParent(Scenes::KeptRoot());
}

void Node::SetActive(bool value)
{
    if (std::exchange(activeSelf, value) == value) return;
    if (parent) parent->NotifyChildrenChanged();
    UpdateEnabled();
}

// Hooks may add, move, show and hide nodes, hence the index and the snapshot.
void Node::UpdateEnabled()
{
    for (std::size_t i = 0; i < components.size(); ++i) UpdateEnabled(*components[i]);
    for (const Ref<Node>& child : Children()) child->UpdateEnabled();
}

void Node::UpdateEnabled(Component& component)
{
    // IsLive is asked again below because OnCreate may hide the node. In that case `enabled` is
    // still false, the two match, and OnEnable is not called.
    if (IsLive() && !std::exchange(component.created, true)) Boundary::Run([&] { component.OnCreate(); });
    if (component.enabled == IsLive()) return;

    component.enabled = IsLive();
    if (component.enabled) {
        Scenes::Get().Enlist(component);
        Boundary::Run([&] { component.OnEnable(); });
    } else {
        // Only routines stop here; delayed calls stay pending while the node is hidden.
        component.StopAllRoutines();
        Boundary::Run([&] { component.OnDisable(); });
    }
}

void Node::RunDestroyHooks()
{
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        // Clearing `created` keeps the hook from running twice when a node and its ancestor are
        // destroyed in the same batch. Components that were never created are passed over.
        if (std::exchange(component.created, false)) Boundary::Run([&] { component.OnDestroy(); });
    }
    for (const Ref<Node>& child : Children()) child->RunDestroyHooks();
}

void Node::ExpireTree()
{
    Expire();
    for (const auto& component : components) component->Expire();
    for (const auto& child : children) child->ExpireTree();
}

Ref<Node> Node::Parent() const
{
    // A top-level node does have a parent, the root held by Scenes, but callers are not shown it.
    return parent && parent->parent ? parent : nullptr;
}

void Node::SetParent(Node& newParent, bool keepWorldPose)
{
    // Checked before anything moves, because a node adopted into its own subtree would own itself.
    for (const Node* ancestor = &newParent; ancestor; ancestor = ancestor->parent)
        if (ancestor == this) throw std::logic_error("Node \"" + name + "\" cannot be its own ancestor");

    // Must be read before Detach, while the old ancestors still count.
    const Pose world = WorldPose();
    newParent.Adopt(Detach());
    if (keepWorldPose) {
        SetPosition(world.position);
        SetRotation(world.rotation);
        // With a world scale of 2 under a parent of scale 4, the local scale becomes 0.5.
        local.scale = newParent.WorldPose().Unscale(world.scale);
    }
    UpdateEnabled();
}

Ref<Node> Node::Child(int index) const
{
    return index >= 0 && index < ChildCount() ? children[index].get() : nullptr;
}

std::vector<Ref<Node>> Node::Children() const
{
    std::vector<Ref<Node>> snapshot;
    snapshot.reserve(children.size());
    for (const auto& child : children) snapshot.emplace_back(child.get());
    return snapshot;
}

int Node::SiblingIndex() const
{
    return int(std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get) -
               parent->children.begin());
}

void Node::SetSiblingIndex(int index)
{
    // Detach clears `parent`, so the owner is remembered first. The index counts the children
    // without this node: moving A of A, B, C to 2 gives B, C, A.
    Node& owner = *parent;
    std::unique_ptr<Node> self = Detach();
    parent = &owner;
    owner.children.insert(owner.children.begin() + std::clamp(index, 0, owner.ChildCount()), std::move(self));
}

Ref<Node> Node::Find(std::string_view descendantName) const
{
    Ref<Node> found;
    Search(true, [&](Node& node) {
        if (&node != this && node.name == descendantName) found = node;
        return bool(found);
    });
    return found;
}

bool Node::Search(bool includeHidden, const std::function<bool(Node&)>& visit) const
{
    if (visit(const_cast<Node&>(*this))) return true;
    // A doomed or skipped child hides its whole subtree from the search. The starting node itself
    // is visited whatever its state.
    for (const auto& child : children)
        if (!child->doomed && (includeHidden || child->activeSelf) && child->Search(includeHidden, visit))
            return true;
    return false;
}

void Node::SetPosition(Vec3 position)
{
    // Under an unrotated parent at x 100 with scale 2, world x 140 becomes local x 20.
    SetLocalPosition(parent ? parent->WorldPose().Unapply(position) : position);
}

void Node::SetRotation(Quat rotation)
{
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

} // namespace engine

/*
 * Owns two trees, one for the current scene and one for nodes kept across loads, and drives their
 * components through each frame. Enabled components wait in `unstarted` until RunStarts moves them
 * to `running`, the list that RunHook walks. Load and Destroy only leave requests; EndFrame
 * carries them out, so nodes do not vanish under a running hook.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Boundary.h"
#include "engine/scene/SceneChange.h"

#include <spdlog/spdlog.h>

namespace engine {

Scenes::Scenes() : root(std::make_unique<Node>()), keptRoot(std::make_unique<Node>()) {}

Scenes::~Scenes()
{
    Clear();
}

void Scenes::Register(std::string name, Template build)
{
    Get().templates[std::move(name)] = std::move(build);
}

bool Scenes::IsRegistered(std::string_view name)
{
    return Get().templates.contains(name);
}

void Scenes::Load(std::string_view name)
{
    if (!IsRegistered(name)) throw std::invalid_argument("There is no scene \"" + std::string(name) + '"');
    // A later request in the same frame replaces this one.
    Get().requested = name;
}

Node& Scenes::Instantiate(const Template& build, std::string name)
{
    return Root().Instantiate(build, std::move(name));
}

Ref<Node> Scenes::Find(std::string_view name)
{
    return FindBy(&Node::name, name);
}

Ref<Node> Scenes::FindWithTag(std::string_view tag)
{
    return FindBy(&Node::tag, tag);
}

Ref<Node> Scenes::FindBy(std::string Node::*field, std::string_view value)
{
    Ref<Node> found;
    const auto matches = [&](Node& node) {
        if (node.*field == value) found = node;
        return bool(found);
    };
    // The current scene wins over kept nodes of the same name or tag.
    if (!Root().Search(false, matches)) KeptRoot().Search(false, matches);
    return found;
}

void Scenes::Clear()
{
    // Destroy hooks may create nodes, so this repeats until both trees are empty. The request is
    // dropped last because hooks may also have called Load.
    while (root->ChildCount() + keptRoot->ChildCount() > 0) {
        root->DestroyChildren();
        keptRoot->DestroyChildren();
        DestroyDoomed();
    }
    requested.reset();
}

void Scenes::Enlist(Component& component)
{
    if (!component.started) unstarted.push_back(component);
}

void Scenes::RunStarts()
{
    // OnStart may enlist more components, which this same pass then reaches; an index survives the
    // growth of the vector.
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].Get();
        // A component hidden before its start is dropped here and enlisted again when next
        // enabled.
        if (!component || !component->enabled || component->node->doomed) continue;
        // Hiding and showing before the start enlists a component twice; the flag lets it start
        // once.
        if (std::exchange(component->started, true)) continue;
        running.push_back(component);
        Boundary::Run([&] { component->OnStart(); });
    }
    unstarted.clear();
}

void Scenes::RunHook(bool Component::*wanted, void (Component::*hook)())
{
    RunStarts();
    for (const Ref<Component>& entry : running) {
        Component* component = entry.Get();
        if (component && component->enabled && component->*wanted)
            Boundary::Run([&] { (component->*hook)(); });
    }
}

void Scenes::AnnounceFocus(bool focus)
{
    // Gathered first, because the focus hooks may change the tree and a Search must not.
    std::vector<Ref<Component>> listeners;
    const auto collect = [&](Node& node) {
        for (const auto& component : node.components) listeners.emplace_back(component.get());
        return false;
    };
    keptRoot->Search(false, collect);
    root->Search(false, collect);
    for (const Ref<Component>& listener : listeners)
        if (listener->enabled) Boundary::Run([&] { listener->OnApplicationFocus(focus); });
}

void Scenes::EndFrame()
{
    DestroyDoomed();
    if (requested) {
        // Cleared before the change begins, so a Load made by a hook during it stays for the next
        // EndFrame.
        const std::string name = *std::exchange(requested, std::nullopt);
        while (root->ChildCount() > 0) {
            root->DestroyChildren();
            DestroyDoomed();
        }
        OnActiveSceneChanged.Raise(std::exchange(activeName, name), name);
        spdlog::info("Scene {}", name);
        Boundary::Run([&] { root->Build(templates.at(name)); });
        // Removes nodes that doomed themselves while being created, such as the second copy of a
        // kept service, before they get a start.
        DestroyDoomed();
    }
    // What was created in this frame is filled in before it is first drawn.
    RunStarts();
    // The default hooks clear their flags when first called, so a component that overrides none of
    // them leaves the list.
    std::erase_if(running, [](const Ref<Component>& component) {
        return !component || !(component->hasFixedUpdate || component->hasUpdate || component->hasLateUpdate);
    });
}

// The nodes of one batch all run their hooks before any of them goes, so the hooks find one another.
void Scenes::DestroyDoomed()
{
    // Hooks may doom further nodes; these collect in the emptied list and form the next batch.
    while (!doomed.empty()) {
        std::vector<Ref<Node>> batch = std::exchange(doomed, {});
        std::erase_if(batch, [](const Ref<Node>& node) { return !node; });
        for (const Ref<Node>& node : batch) node->SetActive(false);
        for (const Ref<Node>& node : batch) node->RunDestroyHooks();
        for (const Ref<Node>& node : batch) {
            // The node may already have gone together with an ancestor earlier in the batch.
            if (!node) continue;
            const std::unique_ptr<Node> detached = node->Detach();
            // The whole tree expires before `detached` deletes it at the end of the iteration.
            detached->ExpireTree();
        }
    }
}

} // namespace engine

#pragma once

#include "engine/core/Current.h"
#include "engine/scene/Node.h"

#include <map>

namespace engine {

// The active scene and the nodes that are kept across scenes. A scene is a template with a name.
class Scenes : public Current<Scenes> {
public:
    Scenes();
    ~Scenes();

    static void Register(std::string name, Template build);
    static bool IsRegistered(std::string_view name);

    // At the end of the frame the active scene is destroyed, and then this one is built; the last request
    // of a frame wins. Throws for an unknown name.
    static void Load(std::string_view name);
    static const std::string& ActiveName() { return Get().activeName; }

    // The parents of the top-level nodes.
    static Node& Root() { return *Get().root; }
    static Node& KeptRoot() { return *Get().keptRoot; }

    // A new top-level node of the active scene.
    static Node& Instantiate(const Template& build, std::string name = {});

    // These see active nodes only, those of the scene before the kept ones.
    static Ref<Node> Find(std::string_view name);
    static Ref<Node> FindWithTag(std::string_view tag);

    template <class T>
    static Ref<T> FindComponent()
    {
        const Ref<T> found = Root().GetInChildren<T>();
        return found ? found : KeptRoot().GetInChildren<T>();
    }

    template <class T>
    static std::vector<Ref<T>> FindComponents()
    {
        std::vector<Ref<T>> found = Root().GetAllInChildren<T>();
        for (const Ref<T>& kept : KeptRoot().GetAllInChildren<T>()) found.push_back(kept);
        return found;
    }

    // Destroys every node now, the kept ones too. Call it before the services that they use go away.
    void Clear();

private:
    friend class Engine;
    friend class Node;

    static Ref<Node> FindBy(std::string Node::*field, std::string_view value);

    void Enlist(Component& component);
    void RunStarts();
    void RunHook(bool Component::*wanted, void (Component::*hook)());
    void RunFixedUpdates() { RunHook(&Component::hasFixedUpdate, &Component::FixedUpdate); }
    void RunUpdates() { RunHook(&Component::hasUpdate, &Component::Update); }
    void RunLateUpdates() { RunHook(&Component::hasLateUpdate, &Component::LateUpdate); }
    void AnnounceFocus(bool focus);
    void EndFrame();
    void DestroyDoomed();
    bool HasPendingWork() const { return !unstarted.empty() || !doomed.empty() || requested; }

    std::map<std::string, Template, std::less<>> templates;
    std::string activeName;
    std::optional<std::string> requested;
    std::unique_ptr<Node> root;
    std::unique_ptr<Node> keptRoot;
    std::vector<Ref<Node>> doomed;
    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<Component>> running; // the components with a frame hook, in the order of their starts
};

} // namespace engine

#pragma once
// Owner of every live scene object: creation, the lifecycle hooks of each frame phase, deferred
// destruction and the scene boundary. Hooks that throw are caught here, logged, and the frame goes on.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Object;

class World {
public:
    // While a build scope is open (a scene or a template being assembled), new components are not
    // woken; closing the outermost scope wakes all of them, in creation order.
    class BuildScope {
    public:
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };

    static void RunStartPhase();
    static void RunUpdatePhase();
    static void RunLateUpdatePhase();
    // Destroys what was marked this frame and what fell due after a delay.
    static void FlushDestroys();
    // Destroys every root object that is not marked to survive scene loads, at once.
    static void DestroySceneObjects();
    // Destroys everything, survivors included (tests, quit).
    static void DestroyAll();

    static const std::vector<GameObject*>& Roots();
    // A root object by name, or a path "root/child/grandchild".
    static GameObject* Find(const std::string& nameOrPath);
    static size_t ObjectCount();
    static bool Building();
    // The game time at which a destroy asked with a delay falls due for the target (the earliest, when
    // asked more than once); none (< 0) when none is waiting.
    static double DestroyDue(const Object* target);

    // Runs fn; an exception is logged with `what` and swallowed.
    static void Guard(const char* what, const Component* c, const std::function<void()>& fn);

private:
    friend class GameObject;
    friend class Component;
    static void Register(GameObject* g);
    static void AddRoot(GameObject* g);
    static void RemoveRoot(GameObject* g);
    static void MoveRoot(GameObject* g, int index);
    // g was just created or moved under a parent: under an object pending destroy, it is pending too.
    static void JoinedTree(GameObject* g);
    static void Attached(Component* c);
    static void Awaken(Component* c);
    static void Enable(Component* c);
    static void Disable(Component* c);
    static void MarkForDestroy(Object* target, float delay);
    static void MarkPending(Object* target);
    static void DestroyNow(Object* target);
    static void DestroyTree(GameObject* g);
    static void DestroyComponent(Component* c);
    static void Unlist(Component* c);
    static void CompactRoots();
    static void CompactUpdateList();
    static void MergeAttached();
};

} // namespace engine

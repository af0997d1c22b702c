#pragma once
// Templates: what the game instantiates by resource path (panels, effects, piece visuals). A template is a
// registered builder function that fills a fresh object; its prototype (built once, inactive, outside every
// scene) can be read before anything is made from it.
#include <functional>
#include <map>
#include <string>

#include "platform/core/Object.h"

namespace engine {

class GameObject;

class Template {
public:
    using Builder = std::function<void(GameObject&)>;
    Template(std::string path, Builder builder) : path_(std::move(path)), builder_(std::move(builder)) {}

    const std::string& path() const { return path_; }
    // The last part of the path: the name given to copies (plus "(Clone)").
    std::string name() const;
    // An inactive copy kept outside the scenes, for reading the template's settings.
    GameObject& Prototype() const;
    template <class T>
    T* Get() const;
    // Makes an active copy under parent (none = a root of the current scene), named name + "(Clone)".
    GameObject* Instantiate(GameObject* parent = nullptr) const;

private:
    friend class Templates;
    std::string path_;
    Builder builder_;
    mutable Ref<GameObject> prototype_;
};

class Templates {
public:
    // A path registered again keeps its template object (pointers to it stay valid), with the new builder.
    static void Register(const std::string& path, Template::Builder builder);
    // The template registered under path, or none.
    static const Template* Find(const std::string& path);
    static GameObject* Instantiate(const std::string& path, GameObject* parent = nullptr);
    // Forgets every prototype (they are rebuilt on demand); registrations stay.
    static void DropPrototypes();
};

} // namespace engine

#include "platform/core/GameObject.h"

template <class T>
T* engine::Template::Get() const {
    return Prototype().GetComponent<T>();
}

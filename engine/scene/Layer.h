#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace engine {

/// A node of the window's size. Its position is that of its lower-left corner, and it scales about
/// its centre.
class Layer : public Node {
public:
    Layer();
};

/// A layer that is filled with one colour.
class ColorLayer : public Layer {
public:
    bool init(Color color);
    bool init(Color color, Size size);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;
};

/// The root of one screen.
class Scene : public Layer {
public:
    /// What the scene is called in logs and scripts.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

private:
    std::string name_;
};

} // namespace engine

#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// One choice of a Menu: a picture for each of its states. It has the size of its normal picture,
/// which also stands in for those that it lacks, and is anchored at its centre.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem&)>;

    bool init(const Ref<Sprite>& normal, const Ref<Sprite>& selected = nullptr, Callback callback = {});

    const Ref<Sprite>& normalImage() const { return normal_; }
    void setNormalImage(const Ref<Sprite>& image);
    void setDisabledImage(const Ref<Sprite>& image) { replaceImage(disabled_, image); }
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    /// For the menu.
    void setPressed(bool pressed);
    void activate();

private:
    void drawWithChildren(Renderer& renderer, const Transform& toWorld) override;
    void replaceImage(Ref<Sprite>& slot, const Ref<Sprite>& image);
    const Ref<Sprite>& currentImage() const;
    void showCurrentImage();

    Ref<Sprite> normal_;
    Ref<Sprite> selected_;
    Ref<Sprite> disabled_;
    Callback callback_;
    bool enabled_ = true;
    bool pressed_ = false;
};

} // namespace engine

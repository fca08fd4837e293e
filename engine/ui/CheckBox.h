#pragma once

#include "engine/ui/Button.h"

namespace engine {

/// A button that shows a second picture over its own while it is selected. A tap switches it.
class CheckBox : public Button {
public:
    bool init(const std::string& boxPath, const std::string& markPath,
              std::function<void(bool selected)> switched);

    bool isSelected() const { return mark_->isVisible(); }
    void setSelected(bool selected) { mark_->setVisible(selected); }

private:
    Ref<Sprite> mark_;
};

} // namespace engine

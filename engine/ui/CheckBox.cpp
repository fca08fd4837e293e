#include "engine/ui/CheckBox.h"

namespace engine {

bool CheckBox::init(const std::string& boxPath, const std::string& markPath,
                    std::function<void(bool)> switched)
{
    Button::init(boxPath, [this, switched = std::move(switched)](Button&, TouchPhase phase) {
        mark_->setColor(phase == TouchPhase::Began || phase == TouchPhase::Moved ? pressedShade(kWhite)
                                                                                 : kWhite);
        if (phase != TouchPhase::Ended)
            return;
        setSelected(!isSelected());
        switched(isSelected());
    });
    mark_ = addChild(makeSprite(markPath));
    mark_->setPosition(contentSize().centre());
    setSelected(false);
    return true;
}

} // namespace engine

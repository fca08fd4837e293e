/*
 * Shows a frame that waits for an icon and slides in once it has one. startLoading() hands the
 * work to MoreGameLoader; the picture comes back as an event, is made into a texture, and becomes
 * a menu item between the glass and the frame. Two nodes share the movement: the layer itself is
 * placed in the corner and lifted for the banner, while the slide moves the container inside it,
 * so neither disturbs the other's position.
 */
#include "Classes/Depends/platform/MoregameBtn.h"

#include "Classes/Depends/AdapterScreen.h"
#include "Classes/Depends/platform/MoreGameLoader.h"
#include "Classes/Depends/platform/WMSystemFunction.h"
#include "Classes/Depends/platform/ZRAds.h"
#include "engine/Engine.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kMargin = 20;
constexpr float kSlideDistance = 300;
/// The glass of the frame, from its lower-left corner: what an icon covers.
constexpr Rect kIconWindow{14, 14, 90, 90};

} // namespace

bool MoregameBtn::init()
{
    const auto frame = makeSprite("images/home/home_btn_more.png");
    setContentSize(frame->contentSize());
    container = addChild(create<Node>());
    container->setContentSize(contentSize());
    container->addChild(at(makeSprite("images/home/home_btn_more_glass.png"), contentSize().centre()));
    container->addChild(at(frame, contentSize().centre()), 10);

    iconLoaded = events().subscribe(kMoreGameLoadSucceed,
                                    std::bind_front(&MoregameBtn::onLoadmoregameIconSucceed, this));
    bannerLoaded = events().subscribe("DidLoadBanner", [this](const Event&) { onBannerDidload(); });
    return true;
}

void MoregameBtn::addtoParentLayer(Node& layer)
{
    // A second call leaves the button where it is. The view model has to be set before the first
    // one, because the height is read here: AboveBanner on a tablet gives 90 + 20 = 110, NoBanner
    // gives 20.
    if (parent()) {
        logDebug("has been added to other layer!!!");
        return;
    }
    // A layer stands on its lower-left corner whatever its anchor, hence the width.
    const Vec2 fromCorner{contentSize().width + kMargin, getBannerHeight() + kMargin};
    layer.addChild(placed(refTo(*this), fromCorner, {1, 0}, kBorderRight, kBorderBottom), 100);
}

void MoregameBtn::startLoading()
{
    MoreGameLoader::getInstance()->loadIcon();
}

float MoregameBtn::getBannerHeight() const
{
    return viewModel == MoreGameModel::NoBanner ? 0 : bannerHeight(WMSystemFunction().isTablet());
}

void MoregameBtn::onLoadmoregameIconSucceed(const Event& event)
{
    // The pointer form of any_cast yields null for data of another type, where the reference form
    // would throw.
    const auto* image = std::any_cast<Image>(&event.data);
    const auto icon = image ? create<Texture>(*image) : nullptr;
    if (!icon)
        return;
    logDebug("==============加载moregame图标＝＝＝＝＝＝＝＝＝＝＝＝");
    addIcon(icon);
    slideIn();
}

// An icon of 180 by 120 is scaled by min(90 / 180, 90 / 120) = 0.5 to 90 by 60, so it keeps its
// proportions.
void MoregameBtn::addIcon(const Ref<Texture>& icon)
{
    const auto pressed = create<Sprite>(icon);
    pressed->setColor(kGrey);
    const auto item =
        create<MenuItem>(create<Sprite>(icon), pressed, [this](MenuItem&) { moregameClicked(); });
    // Icons come in any size. Each fills the glass, so that none spills over the frame, nor takes the
    // touches meant for the rest of the screen.
    item->setScale(
        std::min(kIconWindow.width / icon->size().width, kIconWindow.height / icon->size().height));

    // Order 5 lies above the glass and below the frame, which has 10, so the frame's edge covers
    // the icon's.
    const auto menu = container->addChild(at(create<Menu>(), {0, 0}, {0, 0}), 5);
    menu->addChild(at(item, kIconWindow.centre()));
}

void MoregameBtn::slideIn()
{
    const Vec2 way =
        kSlideDistance * (direction == MoregameIconDirection::FromBelow ? Vec2(0, 1) : Vec2(1, 0));
    // Stepping back first makes the relative move end exactly where the container stood: FromLeft
    // starts 300 points to the left and returns in 0.3 seconds.
    container->setPosition(container->position() - way);
    setVisible(true);
    container->run(moveBy(0.3f, way));
}

void MoregameBtn::moregameClicked()
{
    WMSystemFunction().showMoreGame();
}

void MoregameBtn::onBannerDidload()
{
    // The move below is relative, so a second banner event would shift the button again; dropping
    // the subscription lets just the first one count.
    bannerLoaded.reset();
    run(sineInOut(moveBy(0, {0, getBannerHeight()})));
}

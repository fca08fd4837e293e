/*
 * Fills a scrolling list with the icons of one decoration category and pages through it. The list
 * starts hidden; loadingUnitScrollViewWithType sets decType, which makeIcon reads, hands the new
 * icons to a new adapter and then shows the list.
 */
#include "Classes/decorating/UnitScrollView.h"

#include "Classes/Depends/AdapterScreen.h"
#include "Classes/Depends/TaskItemController.h"
#include "Classes/decorating/DecorationCatalog.h"
#include "engine/core/Text.h"

#include <algorithm>

using namespace engine;

bool UnitScrollView::initUI()
{
    setVisible(false);
    return true;
}

void UnitScrollView::loadingUnitScrollViewWithType(int type)
{
    decType = DEC_ITEM.at(type);
    unitSprites.clear();
    for (int index = 0; index < DEC_ITEM_Num.at(type); ++index)
        unitSprites.push_back(makeIcon(index));
    unitAdapter = create<XSDecorationAdapter>(unitSprites);
    setAdapter(unitAdapter);
    setVisible(true);
}

Ref<Sprite> UnitScrollView::makeIcon(int index) const
{
    const char* name = decType.c_str();
    // The name fills both folder and file: category "x" with index 3 gives icon_x/icon_x3.png.
    auto icon = makeSprite(format("images/dec/icon_category/icon_%s/icon_%s%d.png", name, name, index));
    if (!TaskItemController::getInstance()->isItemTaskUnLocked(decType, index))
        icon->addChild(at(makeSprite("images/dec/icon_category/btn_task.png"), icon->contentSize().centre()));
    return icon;
}

void UnitScrollView::_onTypePageCallback(const Node& sender)
{
    const float page = contentSize().height;
    Vec2 offset = scrollView->contentOffset();
    // Tag 0 stops at 0: with a page of 400, an offset of -1000 becomes -600 and one of -300
    // becomes 0.
    if (sender.tag() == 0)
        offset.y = std::min(offset.y + page, 0.0f);
    else
        offset.y = offset.y - page > container->contentSize().height + page ? offset.y - page : 0;
    scrollView->setContentOffset(offset);
}

/*
 * Steps the items down from the top of the container, even indexes against the left edge and odd
 * ones against the right. The height is settled first, because positions are counted down from it.
 * The base calls this from refresh(), once the menu is empty and the adapter has an item.
 */
#include "Classes/Depends/kit/XDIYScrollView.h"

using namespace engine;

namespace {

constexpr float kMargin = 10;
constexpr int kRoomBelowFirstItem = 4;

} // namespace

void XDIYScrollView::layoutView()
{
    // Measured beforehand: asking for an item again may take the picture out of the one that shows.
    const float firstHeight = measureItem(0);
    const Size content{contentSize().width, firstHeight + kMargin + kRoomBelowFirstItem * measureItem(1)};
    container->setContentSize(content);

    // Items are placed by their centres. With heights of 100 and 80 the content is 100 + 10 + 4 *
    // 80 = 430 high, so the first centre is at 370 and the second at 290.
    const float firstY = content.height - kMargin - firstHeight / 2;
    for (int index = 0; index < adapter->getCount(); ++index) {
        const auto item = addItem(index);
        if (!item)
            continue;
        const float inset = kMargin + item->contentSize().width / 2;
        item->setPosition(
            {index % 2 == 0 ? inset : content.width - inset, firstY - index * item->contentSize().height});
    }
}

float XDIYScrollView::measureItem(int index)
{
    const auto item = index < adapter->getCount() ? adapter->getView(index, nullptr, *gridMenu) : nullptr;
    return item ? item->contentSize().height : 0;
}

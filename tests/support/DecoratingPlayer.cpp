/*
 * Decorates the hot dog by touches, finding buttons and icons by their picture paths. To add an
 * item it opens the category, pages until the icon can be reached, taps it and looks for the
 * item's picture. A step that fails ends the chain, and its false is passed up to the caller.
 */
#include "tests/support/DecoratingPlayer.h"

#include "engine/Engine.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr int kKetchup = 2;

bool tapPicture(ScriptedGame& game, const std::string& picture)
{
    const auto shown = game.find(picture);
    if (shown)
        game.tap(shown->box.centre());
    return shown.has_value();
}

/// Pages until the icon's centre lies between the two page buttons.
bool pageTo(ScriptedGame& game, const std::string& picture, int mostPages)
{
    // Looks once before any paging and gives up after `mostPages` further looks, so a list that
    // does not move cannot hold it forever.
    for (int page = 0; page <= mostPages; ++page) {
        const auto icon = game.find(picture);
        const auto up = game.find("images/dec/decorate/btn/btn_up.png");
        const auto down = game.find("images/dec/decorate/btn/btn_down.png");
        if (!icon || !up || !down)
            return false;
        // y grows upwards. If the down button ends at 100 and the up button starts at 500, an icon
        // at 300 is reachable, one at 560 calls for the up button and one at 40 for the down
        // button.
        const float y = icon->box.centre().y;
        if (y > down->box.maxY() && y < up->box.y)
            return true;
        game.tap((y >= up->box.y ? up : down)->box.centre());
        game.wait(0.6s);
    }
    return false;
}

} // namespace

std::string decorationIcon(int category, int index)
{
    const char* name = DEC_ITEM.at(category);
    return format("images/dec/icon_category/icon_%s/icon_%s%d.png", name, name, index);
}

std::string decorationPicture(int category, int index)
{
    const char* name = DEC_ITEM.at(category);
    return format("images/dec/category/%s/%s%d.png", name, name, index);
}

bool openCategory(ScriptedGame& game, int category)
{
    // The extension is left off because the open category's button has the same name with `_h`
    // added.
    const std::string button = format("images/dec/decorate/btn/btn_%s@2x", DEC_ITEM.at(category));
    for (int tries = 0; tries < 10 && !game.shows(button + "_h.png"); ++tries) {
        const auto closed = game.find(button + ".png");
        // The button can exist while still outside the view, where a tap would miss it; then only
        // time passes.
        const bool barStands = closed && view().visibleRect().contains(closed->box.centre());
        if (barStands)
            game.tap(closed->box.centre());
        game.wait(0.5s);
    }
    return game.shows(button + "_h.png");
}

bool tapDecoration(ScriptedGame& game, int category, int index)
{
    const std::string icon = decorationIcon(category, index);
    return openCategory(game, category) && pageTo(game, icon, DEC_ITEM_Num.at(category)) &&
           tapPicture(game, icon);
}

bool addDecoration(ScriptedGame& game, int category, int index)
{
    if (!tapDecoration(game, category, index))
        return false;
    game.wait(0.6s);
    // Sauce counts as added once its icon is tapped, with no check for a picture.
    return category == DecorationCategory::SAUCE || game.shows(decorationPicture(category, index));
}

bool decorateHotDog(ScriptedGame& game)
{
    if (!addDecoration(game, DecorationCategory::TOPPINGS, 1) ||
        !addDecoration(game, DecorationCategory::FLAGS, 0) ||
        !addDecoration(game, DecorationCategory::SIDE_DISHES, 0) ||
        !addDecoration(game, DecorationCategory::SAUCE, kKetchup))
        return false;
    const auto bun = game.find("images/dec/decorate/bread.png");
    if (bun)
        game.drag(bun->box.centre() - Vec2(150, 0), bun->box.centre() + Vec2(150, 0), 0.5s);
    return bun.has_value();
}

bool finishDecorating(ScriptedGame& game)
{
    return tapPicture(game, "images/button/btn_next.png") &&
           game.waitUntil([&] { return game.screen() == "eat"; }, 20s);
}

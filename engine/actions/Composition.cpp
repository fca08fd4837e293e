/*
 * Builds larger actions out of smaller ones by passing on the time that each member leaves over.
 * Group owns the members and starts and stops them; Sequence, Together and Repeat differ in how
 * they share out a frame's time. An effect may stop its own group or start it again in the middle
 * of a frame, and so the groups check isRunning() and count their starts. Members keep their own
 * running state, so one action object should not be in two places at once.
 */
#include "engine/actions/Composition.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {
namespace {

class Instant : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}

    bool isInstant() const override { return true; }

private:
    std::optional<double> onAdvance(double seconds) override
    {
        effect_(target());
        // Hands back all the time, as an effect takes none.
        return seconds;
    }

    std::function<void(Node&)> effect_;
};

class Group : public Action {
public:
    explicit Group(std::vector<ActionRef> members) : members_(std::move(members))
    {
        std::erase(members_, nullptr);
    }

    // Also true for a group without members.
    bool isInstant() const override { return std::ranges::all_of(members_, &Action::isInstant); }

protected:
    virtual void begin() = 0;

    /// Like advance(), but a member that has started this group afresh never counts as finished.
    std::optional<double> advanceMember(Action& member, double seconds)
    {
        const unsigned int startsBefore = starts_;
        const auto leftover = member.advance(seconds);
        // If the member's effect ran this same group again, starts_ has changed and the leftover
        // belongs to the earlier run. Reporting the member as unfinished leaves the new run
        // untouched.
        return starts_ == startsBefore ? leftover : std::nullopt;
    }

    std::vector<ActionRef> members_;

private:
    void onStart() final
    {
        ++starts_;
        begin();
    }

    void onStop() final
    {
        // Members that have ended or were never started ignore this, as Action::stop() acts only
        // on a running one.
        for (const ActionRef& member : members_)
            member->stop();
    }

    unsigned int starts_ = 0;
};

class Sequence : public Group {
public:
    using Group::Group;

private:
    void begin() override
    {
        current_ = 0;
        if (!members_.empty())
            members_.front()->start(target());
    }

    std::optional<double> onAdvance(double seconds) override
    {
        // Time that a step does not need goes to the next in the same frame: a step with 0.1
        // seconds left in a frame of 0.15 leaves 0.05 for its successor.
        while (current_ < members_.size()) {
            const auto leftover = advanceMember(*members_[current_], seconds);
            if (!leftover)
                return std::nullopt;
            seconds = *leftover;
            // Leaves before members_[current_] is read past the end.
            if (++current_ == members_.size())
                break;
            // A step may have stopped the whole group, for instance by removing the node. Instant
            // steps right behind it still run, but a timed one would start on a node that has
            // stopped its actions.
            if (!isRunning() && !members_[current_]->isInstant())
                return std::nullopt;
            members_[current_]->start(target());
        }
        return seconds;
    }

    std::size_t current_ = 0;
};

class Together : public Group {
public:
    using Group::Group;

private:
    void begin() override
    {
        for (const ActionRef& member : members_)
            member->start(target());
    }

    std::optional<double> onAdvance(double seconds) override
    {
        double leftover = seconds;
        bool finished = true;
        for (const ActionRef& member : members_) {
            // Members that ended in an earlier frame must neither be advanced again nor count
            // towards the leftover.
            if (!member->isRunning())
                continue;
            const auto left = advanceMember(*member, seconds);
            finished = finished && left;
            // The member that ends last decides: if two end in this frame with 0.04 and 0.01 left,
            // the group returns 0.01. Without members all the time is returned.
            leftover = std::min(leftover, left.value_or(0));
        }
        return finished ? std::optional(leftover) : std::nullopt;
    }
};

class Repeat : public Group {
public:
    Repeat(ActionRef body, std::optional<int> times) : Group({std::move(body)}), times_(times) {}

    // Never instant, even with an instant body, so a stopped sequence does not start it.
    bool isInstant() const override { return false; }

private:
    Action& body() const { return *members_.front(); }

    void begin() override
    {
        rounds_ = 0;
        body().start(target());
    }

    std::optional<double> onAdvance(double seconds) override
    {
        // One frame can hold several rounds: a body of 0.4 seconds in a frame of 1 leaves 0.6,
        // then 0.2, and the third round begins with those 0.2 used.
        while (const auto leftover = advanceMember(body(), seconds)) {
            // The last round returns without starting the body again. An endless repeat has no
            // `times_` and never gets here.
            if (times_ && ++rounds_ == *times_)
                return leftover;
            // The body has stopped this action, so it must not be started again.
            if (!isRunning())
                break;
            body().start(target());
            // An endless body that takes no time gets one round a frame.
            if (!times_ && *leftover >= seconds)
                break;
            seconds = *leftover;
        }
        return std::nullopt;
    }

    std::optional<int> times_;
    int rounds_ = 0;
};

} // namespace

ActionRef sequence(std::vector<ActionRef> steps)
{
    return std::make_shared<Sequence>(std::move(steps));
}

ActionRef together(std::vector<ActionRef> actions)
{
    return std::make_shared<Together>(std::move(actions));
}

ActionRef repeat(ActionRef action, int times)
{
    // Zero or fewer times becomes an empty step that finishes at once, since the count in Repeat
    // is only compared after a round.
    return times > 0 ? std::make_shared<Repeat>(std::move(action), times) : call({});
}

ActionRef forever(ActionRef action)
{
    return std::make_shared<Repeat>(std::move(action), std::nullopt);
}

ActionRef call(std::function<void()> function)
{
    return std::make_shared<Instant>([function = std::move(function)](Node&) {
        // Calling an empty std::function would throw.
        if (function)
            function();
    });
}

ActionRef removeSelf()
{
    return std::make_shared<Instant>([](Node& node) { node.removeFromParent(); });
}

ActionRef show()
{
    return std::make_shared<Instant>([](Node& node) { node.setVisible(true); });
}

ActionRef hide()
{
    return std::make_shared<Instant>([](Node& node) { node.setVisible(false); });
}

} // namespace engine

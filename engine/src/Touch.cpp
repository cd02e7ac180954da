/*
 * Delivers one touch at a time to registered listeners. A beginning touch is offered to negative
 * priorities first, then to listeners on scene nodes from the topmost down, then to positive
 * priorities. Those that accept it claim it, and later phases go to claimants alone. The touch,
 * its id and the claims last until finishTouch clears them. Callbacks may remove listeners or
 * cancel the touch midway, so dispatch walks retained copies and checks the flags again before it
 * calls a listener.
 */
#include "engine/Touch.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace engine {

namespace {
enum Phase { BEGAN, MOVED, ENDED, CANCELLED };

void collectSubtree(Node* node, std::unordered_set<Node*>& out) {
    out.insert(node);
    for (Node* child : node->getChildren()) collectSubtree(child, out);
}

// The node, and with recursive its whole subtree. Nodes call this for themselves alone whenever
// they enter, exit, are cleaned up or die, so that case builds no set.
class NodeScope {
public:
    NodeScope(Node* node, bool recursive) : _node(node), _recursive(recursive) {
        if (recursive) collectSubtree(node, _subtree);
    }
    // Entries with a fixed priority have a null node, which is never covered, so calls made for a
    // node leave them alone.
    bool covers(Node* node) const { return node && (_recursive ? _subtree.count(node) != 0 : node == _node); }

private:
    Node* _node;
    bool _recursive;
    std::unordered_set<Node*> _subtree;
};
}  // namespace

// The first call sets start, previous and current to the same point, so a new touch shows no
// movement. Later calls move the current point to previous.
void Touch::setTouchInfo(int id, const Vec2& location) {
    _id = id;
    if (!_started) {
        _start = _previous = location;
        _started = true;
    } else {
        _previous = _location;
    }
    _location = location;
}

TouchListener* TouchListener::create() {
    auto* listener = new TouchListener();
    listener->autorelease();
    return listener;
}

TouchDispatcher& TouchDispatcher::getInstance() {
    static TouchDispatcher dispatcher;
    return dispatcher;
}

void TouchDispatcher::addListenerWithSceneGraphPriority(TouchListener* listener, Node* node) {
    if (!listener || !node) {
        ENGINE_ASSERT(false, "addListenerWithSceneGraphPriority needs a listener and a node");
        return;
    }
    add(listener, node, 0);
}

void TouchDispatcher::addListenerWithFixedPriority(TouchListener* listener, int priority) {
    if (!listener || priority == 0) {
        ENGINE_ASSERT(false, "addListenerWithFixedPriority needs a listener and a priority other than 0");
        return;
    }
    add(listener, nullptr, priority);
}

// Takes one reference to the listener, held until removeListener or reset. The node is stored as a
// bare pointer and not retained here, so its listeners must be removed before it dies.
void TouchDispatcher::add(TouchListener* listener, Node* node, int priority) {
    for (const Entry& e : _entries) {
        if (e.listener == listener) {
            ENGINE_ASSERT(false, "touch listener added twice");
            return;
        }
    }
    listener->retain();
    listener->_node = node;
    listener->_priority = priority;
    listener->_removed = false;
    listener->_claimed = false;
    // The running number keeps listeners of equal priority, or on the same node, in the order they
    // were added.
    _entries.push_back({listener, node, priority, false, _order++});
}

// Gives back the reference taken by add and, if the listener has claimed the current touch, the
// one taken by the claim. An unknown listener is ignored.
void TouchDispatcher::removeListener(TouchListener* listener) {
    if (!listener) return;
    auto it = std::find_if(_entries.begin(), _entries.end(),
                           [&](const Entry& e) { return e.listener == listener; });
    if (it == _entries.end()) return;
    _entries.erase(it);
    auto claimed = std::find(_claimed.begin(), _claimed.end(), listener);
    if (claimed != _claimed.end()) {
        _claimed.erase(claimed);
        listener->release();
    }
    // The flags are set before the last release, which may destroy the listener. A dispatch still
    // walking its own copy reads _removed and skips it.
    listener->_removed = true;
    listener->_claimed = false;
    listener->_node = nullptr;
    listener->release();
}

void TouchDispatcher::removeListenersForNode(Node* node, bool recursive) {
    if (!node) return;
    const NodeScope scope(node, recursive);
    // Gathered first, because removeListener erases from _entries and would invalidate the loop
    // over it.
    std::vector<TouchListener*> doomed;
    for (const Entry& e : _entries) {
        if (scope.covers(e.node)) doomed.push_back(e.listener);
    }
    for (TouchListener* listener : doomed) removeListener(listener);
}

void TouchDispatcher::pauseListenersForNode(Node* node, bool recursive) { setPaused(node, recursive, true); }

void TouchDispatcher::resumeListenersForNode(Node* node, bool recursive) { setPaused(node, recursive, false); }

// Marks the entries that exist now; a listener added later starts unpaused. Pausing keeps a
// listener from being offered new touches, but one that has already claimed a touch still hears
// the rest of it.
void TouchDispatcher::setPaused(Node* node, bool recursive, bool paused) {
    if (!node) return;
    const NodeScope scope(node, recursive);
    for (Entry& e : _entries) {
        if (scope.covers(e.node)) e.paused = paused;
    }
}

// Returns the listeners, not pointers to entries, since callbacks may add or remove entries while
// the result is in use.
std::vector<TouchListener*> TouchDispatcher::offerOrder() {
    std::vector<const Entry*> negative, positive;
    std::unordered_map<Node*, std::vector<const Entry*>> byNode;
    for (const Entry& e : _entries) {
        if (!e.node) {
            (e.priority < 0 ? negative : positive).push_back(&e);
        } else if (!e.paused && e.node->isRunning()) {
            byNode[e.node].push_back(&e);
        }
    }
    auto byPriority = [](const Entry* a, const Entry* b) {
        // Smaller numbers go first: -10 before -1, and 1 before 5.
        return a->priority != b->priority ? a->priority < b->priority : a->order < b->order;
    };
    std::sort(negative.begin(), negative.end(), byPriority);
    std::sort(positive.begin(), positive.end(), byPriority);

    std::vector<TouchListener*> order;
    order.reserve(_entries.size());
    for (const Entry* e : negative) order.push_back(e->listener);
    Scene* scene = Director::getInstance().getRunningScene();
    // A node that is not in the running scene's draw list gets no offer, even if it is running.
    if (scene && !byNode.empty()) {
        // The draw list is sorted by global z, ties by draw order: walking it backwards offers the
        // topmost node first.
        std::vector<Node*> drawn = scene->collectDrawOrder(true);
        for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
            auto found = byNode.find(*it);
            if (found == byNode.end()) continue;
            auto& list = found->second;
            std::sort(list.begin(), list.end(),
                      [](const Entry* a, const Entry* b) { return a->order < b->order; });
            for (const Entry* e : list) order.push_back(e->listener);
        }
    }
    for (const Entry* e : positive) order.push_back(e->listener);
    return order;
}

void TouchDispatcher::dispatch(int phase, const Vec2& location) {
    _touch->setTouchInfo(_activeId, location);
    Touch* touch = _touch;
    // A callback can end the touch, and finishTouch then drops the dispatcher's reference. This
    // one keeps the object alive for the rest of the call.
    touch->retain();
    // Calls can nest: a callback for BEGAN or MOVED may cancel the touch, which dispatches
    // CANCELLED inside this call. The outer phase is put back afterwards.
    const int outerPhase = _phase;
    _phase = phase;
    if (phase == BEGAN) {
        std::vector<TouchListener*> order = offerOrder();
        // Retained before the first callback, because a callback may remove listeners that come
        // later in the list.
        for (TouchListener* l : order) l->retain();
        for (TouchListener* l : order) {
            if (_activeId < 0) break;  // taken away by a transition that a callback started
            if (l->_removed || !l->_enabled || !l->onTouchBegan) continue;
            if (!l->onTouchBegan(touch)) continue;
            if (l->_removed) continue;  // removed itself while answering
            if (_activeId < 0) {
                // Taken away while this listener claimed it: it hears the end like the others.
                if (l->_enabled && l->onTouchCancelled) l->onTouchCancelled(touch);
                break;
            }
            l->_claimed = true;
            // The claim holds a reference of its own, dropped by removeListener or finishTouch.
            l->retain();
            _claimed.push_back(l);
            if (l->_swallow) break;
        }
        for (TouchListener* l : order) l->release();
    } else {
        std::vector<TouchListener*> claimed = _claimed;
        for (TouchListener* l : claimed) l->retain();
        for (TouchListener* l : claimed) {
            // If a callback cancels the touch, finishTouch clears these claims and the rest of the
            // copy is skipped.
            if (l->_removed || !l->_claimed) continue;
            if (l->_enabled) {
                if (phase == MOVED && l->onTouchMoved) l->onTouchMoved(touch);
                if (phase == ENDED && l->onTouchEnded) l->onTouchEnded(touch);
                if (phase == CANCELLED && l->onTouchCancelled) l->onTouchCancelled(touch);
            }
            if (!l->_removed && l->_swallow) break;
        }
        for (TouchListener* l : claimed) l->release();
    }
    _phase = outerPhase;
    touch->release();
}

void TouchDispatcher::cancelActiveTouch() {
    // While ENDED or CANCELLED is being dispatched, the caller finishes the touch itself; a cancel
    // from a callback would tell listeners of a second end.
    if (_activeId < 0 || _phase == ENDED || _phase == CANCELLED) return;
    dispatch(CANCELLED, _touch->getLocation());
    finishTouch();
}

void TouchDispatcher::touchBegan(int id, const Vec2& location) {
    if (_activeId >= 0 || id < 0) return;  // one touch at a time
    // A touch that begins during a transition is never taken up, so its later moves and its end
    // are ignored too, even once the transition is over.
    if (Director::getInstance().isInTransition()) return;
    _activeId = id;
    _touch = Touch::create();
    _touch->retain();
    dispatch(BEGAN, location);
}

void TouchDispatcher::touchMoved(int id, const Vec2& location) {
    if (_activeId < 0 || id != _activeId) return;
    if (Director::getInstance().isInTransition()) return;
    dispatch(MOVED, location);
}

void TouchDispatcher::touchEnded(int id, const Vec2& location) {
    if (_activeId < 0 || id != _activeId) return;
    // A lift during a transition still ends the touch, but nobody hears of it.
    if (!Director::getInstance().isInTransition()) dispatch(ENDED, location);
    finishTouch();
}

void TouchDispatcher::touchCancelled(int id, const Vec2& location) {
    if (_activeId < 0 || id != _activeId) return;
    if (!Director::getInstance().isInTransition()) dispatch(CANCELLED, location);
    finishTouch();
}

void TouchDispatcher::finishTouch() {
    std::vector<TouchListener*> claimed;
    // The list is emptied before anything is released, so code run by a release finds no
    // half-cleared claims.
    claimed.swap(_claimed);
    for (TouchListener* l : claimed) {
        l->_claimed = false;
        l->release();
    }
    if (_touch) _touch->release();
    _touch = nullptr;
    _activeId = -1;
}

void TouchDispatcher::reset() {
    // Claims have their own references, so they are given back before the ones held by the
    // entries.
    finishTouch();
    std::vector<Entry> entries;
    entries.swap(_entries);
    for (Entry& e : entries) {
        e.listener->_removed = true;
        e.listener->_node = nullptr;
        e.listener->release();
    }
    _order = 0;
}

}  // namespace engine

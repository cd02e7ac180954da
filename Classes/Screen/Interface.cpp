/*
 * Wires one touch listener to this layer's four handlers and forwards began, moved and ended
 * touches, as plain locations, to the screen given by setScene. Until a screen is set, touches are
 * refused.
 */
#include "Screen/Interface.h"

#include "Screen/Scene.h"

Interface* Interface::create() { return engine::createAutoreleased<Interface>(); }

bool Interface::init() {
    if (!engine::Layer::init()) return false;
    scene = nullptr;
    // The dispatcher holds the listener and drops it with this layer.
    listener = engine::TouchListener::create();
    listener->setSwallowTouches(false);
    // The call goes through the virtual handler, so a subclass that overrides it is reached
    // without registering again.
    listener->onTouchBegan = [this](engine::Touch* t) { return onTouchBegan(t); };
    listener->onTouchMoved = [this](engine::Touch* t) { onTouchMoved(t); };
    listener->onTouchEnded = [this](engine::Touch* t) { onTouchEnded(t); };
    listener->onTouchCancelled = [this](engine::Touch* t) { onTouchCancelled(t); };
    engine::TouchDispatcher::getInstance().addListenerWithSceneGraphPriority(listener, this);
    return true;
}

Interface::~Interface() = default;

bool Interface::onTouchBegan(engine::Touch* touch) {
    if (!scene) return false;
    scene->touch(touch->getLocation());
    return true;
}

void Interface::onTouchMoved(engine::Touch* touch) {
    // Tested again because setScene may have cleared the screen since the touch began.
    if (scene) scene->touchMoved(touch->getLocation());
}

void Interface::onTouchEnded(engine::Touch* touch) {
    if (scene) scene->touchEnded(touch->getLocation());
}

void Interface::onTouchCancelled(engine::Touch*) {}

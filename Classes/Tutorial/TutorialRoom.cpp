#include "Tutorial/TutorialRoom.h"

#include "Common/ObjectConstants.h"
#include "engine/Widget.h"

TutorialRoom* TutorialRoom::create() {
    return engine::createAutoreleased<TutorialRoom>(engine::Rect(0, 0, 640, 736));
}

bool TutorialRoom::init(const engine::Rect& rect) {
    if (!ObjectLayer::init(rect)) return false;
    for (const std::string& name : {ObjectConstants::ObjectName::FRONT, ObjectConstants::ObjectName::RIGHT}) {
        engine::Panel* panel = engine::Panel::create();
        panel->setName(name);
        panel->setContentSize(engine::Size(640, 736));
        panel->setVisible(directionList.empty());
        addChild(panel);
        directionList.pushBack(panel);
    }
    return true;
}

/*
 * Ties what the box shows to the story's progress: the lock completes one condition, loadLayer()
 * answers it with a second, and open() reveals the contents. The lid's opacity tells whether this
 * view already shows it open, while the conditions belong to the progress and outlast the view.
 */
#include "Tutorial/TutorialBox.h"

#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "Manager/Story.h"
#include "Tutorial/TutorialCorn.h"
#include "Tutorial/TutorialInput.h"
#include "Tutorial/TutorialSentence.h"
#include "engine/Action.h"

namespace {
constexpr int HANDLE_SENTENCE = 43;
}  // namespace

const std::string TutorialBox::LAYER_NAME = "TutorialBox.csb";

namespace {
const ObjectLayer::Registration registration("TutorialBox", TutorialBox::LAYER_NAME,
                                             [] { return TutorialBox::create(); });
}  // namespace

TutorialBox* TutorialBox::create() { return createView<TutorialBox>(); }

bool TutorialBox::init() {
    if (!initView(LAYER_NAME)) return false;
    lid = need<engine::Widget>("open");
    handle = need<engine::Widget>("item");
    auto* bolt = need<engine::Node>("bolt");
    // Until the second condition is done a tap leads to the lock; after that, a lid still at
    // opacity 0 opens directly.
    setWidgetEvent(lid, [this] {
        if (Story::done(ConditionId::TUTORIAL_BOX_OPENED) && lid->getOpacity() == 0)
            open();
        else
            showNextLayer(TutorialInput::create());
    });
    bindOpen(need<engine::Widget>("corn"), opens<TutorialCorn>());
    setItemEvent(ItemId::SCREWDRIVER_HANDLE, handle);
    // Has to follow setItemEvent(), which shows an item not yet got; the handle stays hidden until
    // open().
    handle->setVisible(false);
    addRules({{bolt, Show::VISIBLE, [] { return !Story::used(ItemId::SCREWDRIVER); }}});
    return finishView("TutorialBox");
}

void TutorialBox::loadLayer() {
    if (Story::done(ConditionId::TUTORIAL_SOLVED) && !Story::done(ConditionId::TUTORIAL_BOX_OPENED)) {
        // Completed at once, not after the delay, so that another load within that second does not
        // schedule a second opening.
        ProgressManager::getInstance()->complateCondition(ConditionId::TUTORIAL_BOX_OPENED);
        runSteps({{1.0f, [this] { open(); }}});
    }
    ObjectLayer::loadLayer();
}

void TutorialBox::open() {
    lid->setTouchEnabled(false);
    lid->setOpacity(255);
    handle->setVisible(!Story::got(ItemId::SCREWDRIVER_HANDLE));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::OPEN_RANGE, 0.5f);
}

void TutorialBox::setItemEvent(ItemManager::ItemType item, engine::Widget* widget) {
    widget->setVisible(!Story::got(item));
    widget->setCascadeOpacityEnabled(true);
    setWidgetEvent(widget, [item, widget] {
        GameManager::getInstance()->createTouchBlockLayer(0.2f);
        // A second tap during the fade would otherwise add the item twice.
        widget->setTouchEnabled(false);
        widget->runAction(engine::Sequence::create({engine::FadeOut::create(0.2f), engine::CallFunc::create([item] {
            ItemManager* items = ItemManager::getInstance();
            items->addItem(item);
            items->resetCurrentItemType();
            TutorialSentence::present(HANDLE_SENTENCE);
        })}));
    });
}

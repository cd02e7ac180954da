/*
 * Shows one item enlarged over the game and takes drops onto it. The constructor registers the
 * view as the open one; initWithItemType builds the item's model through createItem, lets the
 * panel pop up and switches the game's buttons off a moment later. canMix and mix pass a drop on
 * to the model if it is an ItemLayer. close flies the panel to the item's slot and removes the
 * view, and the destructor gives up the registration unless a newer view holds it.
 */
#include "Overlay/ItemViewLayer.h"

#include <functional>
#include <map>
#include "Common/Constants.h"
#include "Manager/AdManager.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Overlay/Bow.h"
#include "Overlay/Coin.h"
#include "Overlay/Driver.h"
#include "Overlay/FishingRod.h"
#include "Overlay/ItemLayer.h"
#include "Overlay/Jolo.h"
#include "Overlay/PaintCan.h"
#include "Overlay/Pot.h"
#include "Overlay/Roller.h"
#include "Overlay/TextureAtlasItem.h"
#include "Overlay/Vase.h"
#include "Screen/GameScene.h"
#include "Screen/SceneLoader.h"
#include "Shell/NativeLauncher.h"
#include "Tutorial/TutorialSentence.h"
#include "engine/Action.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/ImageView.h"

namespace {
constexpr int kTutorialCloseHidden = 3;  // the close buttons start hidden
constexpr int kTutorialCombineStep = 4;  // the screwdriver is put together: no closing
const engine::Vec2 kCentre(320, 692);

GameScene* gameScene() { return SceneManager::getInstance()->getGameScene(); }

using Factory = std::function<engine::Widget*(ItemManager::ItemType)>;

template <typename Model>
Factory factory() {
    return [](ItemManager::ItemType type) -> engine::Widget* { return Model::createWithItemType(type); };
}

const std::map<int, Factory>& models() {
    // Built on the first call and kept. Several ids can share one model class, which receives the
    // type and so can tell them apart; an id added twice would keep the later factory.
    static const std::map<int, Factory> table = [] {
        std::map<int, Factory> t;
        auto add = [&t](std::initializer_list<int> types, const Factory& make) {
            for (int type : types) t[type] = make;
        };
        add({ItemId::GOLD_COIN, ItemId::SILVER_COIN}, factory<Coin>());
        add({ItemId::SCOOP, ItemId::SPRAY, ItemId::FISH, ItemId::SPANNER, ItemId::BREAD, ItemId::WINE,
             ItemId::WHISTLE, ItemId::AX, ItemId::CARROT, ItemId::CUTTER, ItemId::BRANCH, ItemId::GLUE, ItemId::TONGS,
             ItemId::SWEET_POTATO, ItemId::PICKAXE, ItemId::HAMMER, ItemId::TOY_HAMMER, ItemId::TAPE,
             ItemId::SECOND_SPANNER},
            factory<TextureAtlasItem>());
        add({ItemId::BROKEN_BOW, ItemId::STRING, ItemId::BOW, ItemId::ARROW_TIP, ItemId::ARROW_WING,
             ItemId::BROKEN_ARROW, ItemId::ARROW, ItemId::BOW_WITH_ARROW},
            factory<Bow>());
        add({ItemId::EMPTY_WATERING_CAN, ItemId::WATERING_CAN_WITH_WATER}, factory<Jolo>());
        add({ItemId::EMPTY_VASE, ItemId::VASE}, factory<Vase>());
        add({ItemId::POT}, factory<Pot>());
        add({ItemId::WHITE_ROLLER, ItemId::RED_ROLLER}, factory<Roller>());
        add({ItemId::EMPTY_PAINT_CAN, ItemId::PAINT_CAN_WITH_WATER}, factory<PaintCan>());
        add({ItemId::SECOND_BRANCH, ItemId::FISHING_LINE}, factory<FishingRod>());
        add({ItemId::SCREWDRIVER, ItemId::SCREWDRIVER_BLADE, ItemId::SCREWDRIVER_HANDLE}, factory<Driver>());
        return t;
    }();
    return table;
}
}  // namespace

ItemViewLayer* ItemViewLayer::openView = nullptr;

const std::vector<std::string> ItemViewLayer::SCENE_NODES = {
    Constants::ItemViewLayer::LAYER,
    Constants::ItemViewLayer::LAYER + "/" + Constants::ItemViewLayer::CLOSE,
    Constants::ItemViewLayer::CLOSE,
};

namespace {
const SceneLoader::Registration contract(Constants::ItemViewLayer::NAME, ItemViewLayer::SCENE_NODES);
}  // namespace

ItemViewLayer::ItemViewLayer() {
    // When one view replaces another, the newer one may be constructed while the older still
    // exists. It takes openView over here, so the older one's destructor finds a different pointer
    // and leaves the flag set.
    openView = this;
    GameManager::getInstance()->setItemViewLayerFlg(true);
    AdManager::getInstance()->hideAllPanelView();
}

ItemViewLayer::~ItemViewLayer() {
    // A view that a newer one replaced leaves the flag to the newer one.
    if (openView == this) {
        openView = nullptr;
        GameManager::getInstance()->setItemViewLayerFlg(false);
    }
    AdManager::getInstance()->showPanelView();
}

ItemViewLayer* ItemViewLayer::createWithItemType(ItemManager::ItemType type) {
    return engine::createAutoreleasedWith<ItemViewLayer>(
        [type](ItemViewLayer& view) { return view.initWithItemType(type); });
}

engine::Widget* ItemViewLayer::createItem(ItemManager::ItemType type) {
    auto it = models().find(type);
    if (it != models().end())
        if (engine::Widget* model = it->second(type)) return model;
    return engine::ImageView::create(ItemManager::getItemFileName(type));
}

bool ItemViewLayer::initWithItemType(ItemManager::ItemType type) {
    if (!BaseLayer::init(engine::Color4B(255, 0, 0, 255))) return false;
    itemType = type;
    GameManager::getInstance()->createTouchBlockLayer(0.3f);
    setOpacity(0);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setIgnoreAnchorPointForPosition(false);
    setPosition(kCentre);
    setContentSize(engine::Director::getInstance().getWinSize());
    setSwallowTouches(false);
    // Per-frame updates are needed only in the tutorial, whose step can change while the view is
    // open.
    if (TutorialSentence::count > 0) scheduleUpdate();

    GameScene* game = gameScene();
    // The back button's scale is given to the outer close button and, through it, to the drop
    // square in canMix; only on tablets does it size the panel too. At 1.5 a tablet's panel swells
    // to 1.65 and settles at 1.5, while a phone's goes to 1.1 and then 1.
    float s = game && game->getBackButton() ? game->getBackButton()->getScale() : 1.0f;

    const std::string& file = Constants::ItemViewLayer::NAME;
    engine::Node* root = SceneLoader::loadOrEmpty(file);
    panel = sceneNodeOr<engine::ImageView>(root, Constants::ItemViewLayer::LAYER, file, root);
    innerCloseButton = sceneNodeOr<engine::Button>(panel, Constants::ItemViewLayer::CLOSE, file, panel);
    // The outer button is the root's own child; the panel holds the other one of the same name.
    closeButton = sceneChildOr<engine::Widget>(root, Constants::ItemViewLayer::CLOSE, file);

    if (game && game->getFooter()) closeButton->setPositionY(closeButton->getPositionY() + game->getFooter()->getPositionY());
    closeButton->setScale(s);
    float p = NativeLauncher::isTablet() ? s : 1.0f;
    showCloseButtons(TutorialSentence::count != kTutorialCloseHidden);

    itemModel = createItem(type);
    // The steps below use the model without a null test, so an empty image stands in when even the
    // plain picture fails.
    if (!itemModel) itemModel = engine::ImageView::create();
    const engine::Size& size = panel->getContentSize();
    itemModel->setPosition(size.width / 2, size.height / 2);
    panel->setScale(0.01f);
    panel->setOpacity(0);
    panel->addChild(itemModel);
    panel->runAction(engine::EaseOut::create(engine::FadeIn::create(0.2f), 2));
    panel->runAction(engine::Sequence::create({engine::EaseOut::create(engine::ScaleTo::create(0.1f, p * 1.1f), 2),
                                               engine::EaseOut::create(engine::ScaleTo::create(0.1f, p), 2)}));

    // Hidden once more because a replaced view shows the panels in its destructor, which can run
    // after this view's constructor has hidden them.
    runAction(engine::Sequence::create({engine::DelayTime::create(0.2f), engine::CallFunc::create([] {
                                            AdManager::getInstance()->hideAllPanelView();
                                        })}));
    runAction(engine::Sequence::create({engine::DelayTime::create(0.1f), engine::CallFunc::create([this] {
        // Closed already: the buttons and the touch block are back as the close left them.
        if (closing) return;
        AdManager::getInstance()->hideAllPanelView();
        if (GameScene* scene = gameScene()) {
            scene->setBtnVisble(false, false, false);
            if (scene->touchBlockNode) scene->touchBlockNode->setVisible(true);
        }
        closeButton->setVisible(true);
    })}));

    setWidgetEvent(closeButton, [this] { close(); });
    setWidgetEvent(innerCloseButton, [this] { close(); });
    addChild(root);
    return true;
}

void ItemViewLayer::showCloseButtons(bool visible) {
    closeButton->setVisible(visible);
    innerCloseButton->setVisible(visible);
}

void ItemViewLayer::update(float) { showCloseButtons(TutorialSentence::count != kTutorialCombineStep); }

bool ItemViewLayer::canMix() {
    auto* model = dynamic_cast<ItemLayer*>(itemModel);
    if (!model) return false;
    const engine::Vec2& p = GameManager::getInstance()->getLastTouchPoint();
    // The square is centred in a 640 by 1385 area and its edges do not count. If a were 400, the
    // finger would have to be between 120 and 520 across and between 492.5 and 892.5 up. Rescaling
    // the close button also changes this limit.
    float a = DROP_SQUARE * closeButton->getScale();
    const float w = 640, h = 1385;
    bool inside = (w - a) / 2 < p.x && p.x < w - (w - a) / 2 && (h - a) / 2 < p.y && p.y < h - (h - a) / 2;
    return model->canMix() && inside;
}

void ItemViewLayer::mix() {
    if (auto* model = dynamic_cast<ItemLayer*>(itemModel)) model->mix();
}

void ItemViewLayer::close() {
    if (closing) return;
    // Set before the flight starts, so that a second tap, a pending drop or the delayed step of
    // the opening finds the view closing although it is still in the scene.
    closing = true;
    GameManager::getInstance()->beginIgnoringInteractionEvents(0.2f);
    auto* model = dynamic_cast<ItemLayer*>(itemModel);
    // A combination changes the model's type but not the view's, and the panel should fly to the
    // slot of the result, since the joined parts may have left the bar.
    ItemManager::ItemType target = model ? model->getItemType() : itemType;
    engine::Vec2 slot = ItemManager::getInstance()->getItemPosition(target);
    GameScene* game = gameScene();
    if (game) {
        game->setBtnVisble(game->getCurrentObjectLayer());
        if (game->touchBlockNode) game->touchBlockNode->setVisible(false);
    }
    closeButton->setVisible(false);
    float h = game && game->getHeader() ? game->getHeader()->getPositionY() : 0;
    panel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // With the header at 1100 and the slot at y 50, the panel ends at 1100 - 100 + 50 - 100 = 950.
    // The removal is last in the sequence, so the view stays until the flight is over.
    panel->runAction(engine::Sequence::create(
        {engine::Spawn::create(
             {engine::EaseOut::create(engine::MoveTo::create(0.2f, engine::Vec2(slot.x, h - 100 + slot.y - 100)), 2),
              engine::EaseOut::create(engine::ScaleTo::create(0.2f, 0), 2)}),
         engine::CallFunc::create([this] { removeFromParent(); })}));
    setGlobalZOrder(1000);
    setLocalZOrder(1000);
    panel->setGlobalZOrder(1000);
}

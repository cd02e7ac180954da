/*
 * Fades the tutorial pages in and out one after another and then removes itself. init starts the
 * darkening, the first page and the skip button; from then on turnPage moves pageIndex forward at
 * the end of each page's fade-out, until the last page or skip leads to close. The opacity of the
 * current page, the touch switch of touchArea and the closing flag together decide whether a tap
 * turns the page. Constructor and destructor frame this by setting and clearing the tutorial flag.
 */
#include "Overlay/TutorialLayer.h"

#include "Common/Constants.h"
#include "Manager/GameManager.h"
#include "Manager/MemoManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SentenceManager.h"
#include "Screen/SceneLoader.h"
#include "Shell/NativeLauncher.h"
#include "engine/Action.h"
#include "engine/Button.h"
#include "engine/Device.h"
#include "engine/ImageView.h"
#include "engine/Text.h"
#include "engine/TextureCache.h"
#include "engine/Widget.h"

namespace {
const std::string SKIP = "skip";
const std::string TOUCH = "touch";
const std::string LABEL = "label";
const std::string LABEL_IMAGE = "label_Image";
const std::string IMAGE = "image";
// The order here is the order of showing and of the texts: localize gives page i the sentence 40 +
// i, so the hint page gets 42.
const std::string PAGE_NAMES[3] = {Constants::TutorialLayer::SWIPE, Constants::TutorialLayer::MEMO,
                                   Constants::TutorialLayer::HINT};

std::vector<std::string> sceneNodes() {
    std::vector<std::string> nodes;
    for (const std::string& page : PAGE_NAMES) {
        nodes.push_back(page);
        for (const std::string& child : {LABEL, LABEL_IMAGE, IMAGE}) nodes.push_back(page + "/" + child);
    }
    nodes.push_back(SKIP);
    nodes.push_back(TOUCH);
    return nodes;
}
}  // namespace

const std::vector<std::string> TutorialLayer::SCENE_NODES = sceneNodes();

namespace {
const SceneLoader::Registration contract(Constants::TutorialLayer::NAME, TutorialLayer::SCENE_NODES);
}  // namespace

TutorialLayer* TutorialLayer::create() {
    return engine::createAutoreleased<TutorialLayer>(engine::Color4B(0, 0, 0, 0));
}

TutorialLayer::TutorialLayer() : pageIndex(0) { GameManager::getInstance()->setTutorialFlg(true); }

// Undoes the constructor's flag even when init stopped early; pages is empty then and the loop
// does nothing. Otherwise the list can still be used here, as members are destroyed after this
// body.
TutorialLayer::~TutorialLayer() {
    GameManager* game = GameManager::getInstance();
    game->setTutorialFlg(false);
    game->showButtons();
    NativeLauncher::showHeaderBanner();
    NativeLauncher::showFooterBanner();
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    for (engine::ImageView* page : pages) {
        for (const std::string& name : {LABEL_IMAGE, IMAGE}) {
            if (auto* picture = dynamic_cast<engine::ImageView*>(page->getChildByName(name)))
                cache.removeTextureForKey(picture->getTextureFile());
        }
    }
}

bool TutorialLayer::init(const engine::Color4B& color) {
    if (!BaseLayer::init(color)) return false;
    const std::string& file = Constants::TutorialLayer::NAME;
    engine::Node* root = SceneLoader::loadInto(this, file);
    if (root->getContentSize() != engine::Size::ZERO) setContentSize(root->getContentSize());

    // Recorded on opening, so a tutorial that is skipped counts as done too.
    ProgressManager::getInstance()->complateCondition(ConditionId::TUTORIAL_DONE);

    for (const std::string& name : PAGE_NAMES) {
        // Asked before sceneNodeOr, whose result does not tell whether the page came from the
        // file.
        bool inFile = SceneLoader::find(root, name) != nullptr;
        auto* page = sceneNodeOr<engine::ImageView>(root, name, file, root);
        if (!inFile) page->setOpacity(0);  // out of sight until its turn, as the file's pages are
        sceneNodeOr<engine::Text>(page, LABEL, file, page);
        sceneNodeOr<engine::ImageView>(page, LABEL_IMAGE, file, page);
        sceneNodeOr<engine::ImageView>(page, IMAGE, file, page);
        pages.pushBack(page);
    }
    // The first second belongs to the darkening to 204 of 255 (80 %); the page fades in during the
    // next, so it can be turned after about 2 s.
    pages.front()->runAction(engine::EaseInOut::create(
        engine::Sequence::create({engine::DelayTime::create(1.0f), engine::FadeIn::create(1.0f)}), 2));
    runAction(engine::EaseInOut::create(engine::FadeTo::create(1.0f, 204), 2));

    if (engine::Device::getCurrentLanguage() != engine::LanguageType::JAPANESE) localize();

    SentenceManager* sentences = SentenceManager::getInstance();
    skipButton = sceneNodeOr<engine::Button>(root, SKIP, file, root);
    skipButton->setOpacity(0);
    skipButton->runAction(engine::Sequence::create({engine::DelayTime::create(1.0f), engine::FadeIn::create(1.0f)}));
    skipButton->setTitleFontName(sentences->getFontName());
    skipButton->setTitleText(sentences->getSentence(SKIP_TITLE));
    // Font and text must be set before the title is measured. A title 100 wide puts x at 640 - 50
    // - 20 = 570.
    float titleWidth = skipButton->getTitleRenderSize().width;
    skipButton->setPosition(640 - titleWidth / 2 - 20, 1385 - NativeLauncher::getFrameOutHeight() - 100);

    touchArea = sceneNodeOr<engine::Widget>(root, TOUCH, file, root);
    setWidgetEvent(skipButton, [this] { skip(); });
    setWidgetEvent(touchArea, [this] { turnPage(); });
    return true;
}

bool TutorialLayer::onTouchBegan(engine::Touch*) { return true; }

void TutorialLayer::localize() {
    SentenceManager* sentences = SentenceManager::getInstance();
    for (size_t i = 0; i < pages.size(); ++i) {
        engine::ImageView* page = pages.at(i);
        if (auto* label = dynamic_cast<engine::Text*>(page->getChildByName(LABEL))) {
            sentences->showSentence(label, FIRST_PAGE_SENTENCE + static_cast<int>(i));
            label->setVisible(true);
        }
        if (engine::Node* picture = page->getChildByName(LABEL_IMAGE)) picture->setVisible(false);
    }
}

void TutorialLayer::skip() {
    // close makes the same check, but without this one a late tap would still create a touch
    // block.
    if (closing) return;
    GameManager::getInstance()->createTouchBlockLayer(0.5f);
    close(0.5f);
}

void TutorialLayer::turnPage() {
    if (closing || pageIndex >= static_cast<int>(pages.size())) return;
    engine::ImageView* page = pages.at(pageIndex);
    // A page still fading in cannot be turned.
    if (page->getOpacity() != 255) return;
    // Off for the 1 s fade-out; afterwards the opacity check above takes over while the next page
    // waits 0.5 s and fades in for 1 s, so the next turn is possible about 2.5 s after this tap.
    touchArea->setTouchEnabled(false);
    page->runAction(engine::Sequence::create(
        {engine::EaseInOut::create(engine::FadeOut::create(1.0f), 2), engine::CallFunc::create([this] {
             touchArea->setTouchEnabled(true);
             ++pageIndex;
             if (pageIndex >= static_cast<int>(pages.size())) {
                 // Does nothing if skip was tapped during this fade, since closing is already set.
                 close(0.5f);
                 return;
             }
             pages.at(pageIndex)->runAction(
                 engine::Sequence::create({engine::DelayTime::create(0.5f), engine::FadeIn::create(1.0f)}));
         })}));
}

void TutorialLayer::close(float seconds) {
    if (closing) return;
    closing = true;
    stopAllActions();  // the darkening may still be under way
    runAction(engine::Sequence::create({engine::FadeOut::create(seconds), engine::CallFunc::create([this] {
                                            removeFromParent();
                                            // The layer may be gone after removeFromParent, so
                                            // this line uses the manager and no member.
                                            MemoManager::getInstance()->enabled = true;
                                        })}));
}

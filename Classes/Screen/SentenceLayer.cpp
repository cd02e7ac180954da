/*
 * Types a story page by page. setText cuts the text into pages, and a timer under TYPING_KEY runs
 * typingStep, which reveals one character at a time on the page at pageIndex. When that page
 * pauses or finishes, the step stops the timer and blinks the marker. A tap then picks the next
 * move from the page's two flags: resume, complete the part, turn the page or end the story.
 * Whether an opening view is present decides how a page turn and the end are carried out.
 */
#include "Screen/SentenceLayer.h"

#include <algorithm>
#include "Common/Common.h"
#include "Common/Constants.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Screen/GameScene.h"
#include "Screen/PageLayer.h"
#include "Screen/ScreenParts.h"
#include "Tutorial/Opening.h"
#include "engine/Action.h"
#include "engine/Button.h"
#include "engine/Device.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Text.h"

const std::string SentenceLayer::TYPING_KEY = "typing";

SentenceLayer* SentenceLayer::createWithText(const std::string& text, const std::string& unused,
                                             const std::string& separator) {
    return engine::createAutoreleasedWith<SentenceLayer>(
        [&](SentenceLayer& layer) { return layer.initWithText(text, unused, separator); });
}

SentenceLayer::~SentenceLayer() = default;

bool SentenceLayer::initWithText(const std::string& text, const std::string& unused,
                                 const std::string& separator) {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 255))) return false;
    winSize = engine::Director::getInstance().getVisibleSize();
    using engine::LanguageType;
    LanguageType language = engine::Device::getCurrentLanguage();
    // Has to be settled before setText below, which starts the timer with this interval.
    if (language != LanguageType::JAPANESE && language != LanguageType::KOREAN &&
        language != LanguageType::CHINESE)
        typingInterval = 0.05f;
    nextMarker = createButton(engine::Vec2(0.8f * winSize.width, 150), "▽", [] {});
    nextMarker->setTitleFontName("mgenplus-1c-regular.ttf");
    closeButton = createButton(engine::Vec2(0.5f * winSize.width, 0.05f * winSize.height), "閉じる",
                               [this] { closeButton->setVisible(false); });
    againButton = createButton(engine::Vec2(0.2f * winSize.width, 0.06f * winSize.height), "",
                               [this] { againButton->setVisible(false); });
    // Created before setText, which adds the pages to it.
    pagesLayer = engine::Layer::create();
    pagesLayer->setPositionY(pagesLayer->getPositionY() + 100);
    addChild(pagesLayer);
    setOpacity(191);
    setContentSize(engine::Size(640, 300));
    setSwallowTouches(false);
    setText(text, unused, separator);
    GameManager::getInstance()->hiddenButtons();
    return true;
}

engine::Button* SentenceLayer::createButton(const engine::Vec2& position, const std::string& title,
                                            const std::function<void()>& callback) {
    engine::Button* button = engine::Button::create();
    button->setTitleText(title);
    button->setTitleFontSize(static_cast<float>(buttonFontSize));
    button->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    button->setPosition(position);
    button->setOpacity(0);
    button->setTouchEnabled(false);
    ScreenParts::onTouchEnded(button, callback);
    // An empty title is what selects the picture button.
    if (title.empty()) button->loadTextureNormal(Constants::ImageFileName::AGAIN);
    addChild(button);
    return button;
}

void SentenceLayer::setText(const std::string& text, const std::string&, const std::string& separator) {
    for (const std::string& piece : Tessel::Common::splitString(text, separator)) {
        PageLayer* page = PageLayer::createWithText(piece, "imageArray");
        if (!page) continue;
        pages.pushBack(page);
        page->setPositionX(0);
        pagesLayer->addChild(page);
    }
    startTyping(fadeTime);
}

// The cast holds because setText puts nothing but PageLayer objects into `pages`. Null past the
// end is how the callers notice that the story has run out.
PageLayer* SentenceLayer::getPage(size_t index) const {
    return index < pages.size() ? static_cast<PageLayer*>(pages.at(index)) : nullptr;
}

bool SentenceLayer::isTyping() const { return isScheduled(TYPING_KEY); }

void SentenceLayer::startTyping(float delay) {
    schedule([this](float dt) { typingStep(dt); }, TYPING_KEY, typingInterval, 0xffffffffu, delay);
}

void SentenceLayer::blinkMarker(float fadeIn, float fadeOut) {
    nextMarker->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::FadeIn::create(fadeIn), engine::FadeOut::create(fadeOut)})));
}

void SentenceLayer::typingStep(float) {
    PageLayer* page = getPage(static_cast<size_t>(pageIndex));
    if (!page) {
        unschedule(TYPING_KEY);
        return;
    }
    // A finished page is not stepped, since runAnimation would begin by clearing its finished
    // flag. The running flag is read after the step because a page resuming from a pause has it
    // false until runAnimation sets it.
    if (!page->isFinishAnimete()) page->runAnimation();
    if (!page->isRunningAnimete()) {
        unschedule(TYPING_KEY);
        blinkMarker(fadeTime + 0.1f, 0.5f);
    }
}

Opening* SentenceLayer::openingView() {
    GameScene* game = SceneManager::getInstance()->getGameScene();
    if (!game) return nullptr;
    engine::Vector<ObjectLayer*> views = game->getObjectLayers();
    if (views.size() < 2) return nullptr;
    return dynamic_cast<Opening*>(views.at(1));
}

// The page's flags choose the action: finished with more pages turns the page; neither running nor
// finished is a pause, so typing resumes at once; running completes the part; finished on the last
// page ends the story. With no page left, the tap just hides the marker.
bool SentenceLayer::onTouchBegan() {
    nextMarker->stopAllActions();
    nextMarker->setOpacity(0);
    PageLayer* page = getPage(static_cast<size_t>(pageIndex));
    if (!page) return true;
    bool last = static_cast<size_t>(pageIndex) + 1 >= pages.size();
    Opening* opening = openingView();
    if (page->isFinishAnimete() && !last) {
        engine::Node* screen = SceneManager::getInstance()->currentScene;
        if (opening && screen) {
            // The call holds the opening until it runs or is dropped with its screen.
            engine::Vector<Opening*> held;
            held.pushBack(opening);
            screen->runAction(engine::Sequence::create({engine::DelayTime::create(0.5f), engine::CallFunc::create([held] {
                Opening* target = held.front();
                engine::log("opening %d", target->sceneCount);
                target->nextScene();
            })}));
        }
        // Runs at once while nextScene waits 0.5 s, so the sceneCount it reads is the one from
        // before that call.
        runSlideAnimation();
        return true;
    }
    if (!page->isRunningAnimete() && !page->isFinishAnimete()) {
        startTyping(0);
    } else if (page->isRunningAnimete()) {
        page->runAnimationAll();
        unschedule(TYPING_KEY);
        blinkMarker(0.3f, fadeTime);
    } else if (opening) {
        runSlideAnimation();
        opening->close();
    } else {
        GameManager::getInstance()->beginIgnoringInteractionEvents();
        engine::Node* screen = SceneManager::getInstance()->currentScene;
        // This may destroy the box, so the code after it uses only the local `screen`, fetched
        // beforehand, and a callback that captures nothing. The delayed action runs on the screen
        // because the box is leaving it.
        removeFromParent();
        if (screen) {
            screen->runAction(engine::Sequence::create({engine::DelayTime::create(0.5f), engine::CallFunc::create([] {
                GameManager::getInstance()->endIgnoringInteractionEvents();
                GameManager::getInstance()->showButtons();
            })}));
        }
    }
    return true;
}

void SentenceLayer::runSlideAnimation() {
    PageLayer* page = getPage(static_cast<size_t>(pageIndex));
    if (page) {
        std::vector<std::vector<engine::Text*>> parts = page->getLabel();
        size_t total = 0;
        for (const auto& part : parts) total += part.size();
        if (total > 0) {
            float step = 0.5f / static_cast<float>(total);
            for (size_t r = 0; r < parts.size(); ++r) {
                for (size_t c = 0; c < parts[r].size(); ++c) {
                    // The wipe runs from the end of a part back to its start: one part of 10
                    // labels has step 0.05, so the first label waits 0.5 s and the last 0.05 s.
                    // The factor r + 1 shortens the waits in later parts, where the difference can
                    // drop below zero; max stops it there.
                    float delay = std::max(0.0f, 0.5f - static_cast<float>(r + 1) * step * static_cast<float>(c));
                    parts[r][c]->runAction(engine::Sequence::create(
                        {engine::DelayTime::create(delay), engine::FadeOut::create(fadeTime)}));
                }
            }
        }
    }
    // Moves on after the last page too, leaving pageIndex equal to the page count, so getPage
    // answers null from then on.
    ++pageIndex;
    Opening* opening = openingView();
    int scene = opening ? opening->sceneCount : -1;
    // Here the whole box fades, its children with it through the cascade, and no further typing is
    // scheduled.
    if (scene == 5) {
        setCascadeOpacityEnabled(true);
        runAction(engine::Sequence::create({engine::DelayTime::create(1.0f), engine::FadeOut::create(0.2f)}));
        return;
    }
    float wait = scene == 1 ? 4.0f : 0.5f;
    GameManager::getInstance()->createTouchBlockLayer(wait);
    // Typing starts 0.5 s after the requested block is over: 1 s from now normally, 4.5 s in scene
    // 1.
    if (static_cast<size_t>(pageIndex) < pages.size()) startTyping(wait + 0.5f);
}

void SentenceLayer::readAgain() {
    pagesLayer->setPositionX(0);
    pageIndex = 0;
    closeButton->runAction(engine::FadeOut::create(fadeTime));
    againButton->runAction(engine::FadeOut::create(fadeTime));
    // Needed before typing restarts, because typingStep does not step a page still marked
    // finished.
    for (engine::Node* page : pages) static_cast<PageLayer*>(page)->reset();
    startTyping(fadeTime);
}

void SentenceLayer::close() {
    // The cast selects PageLayer::release, which clears the label lists; called through Node* it
    // would drop a reference instead. The pages themselves stay in `pages`.
    for (engine::Node* page : pages) static_cast<PageLayer*>(page)->release();
    closeButton->setVisible(false);
}

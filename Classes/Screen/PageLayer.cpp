/*
 * Lays a text out as one hidden label per character, grouped twice: by line into row nodes tagged
 * with the line number, and by "@" into the parts of `labels`. partIndex and charIndex are the
 * typing cursor over those parts. runAnimation and runAnimationAll move it and answer through two
 * flags: both false means a pause between parts, finishAnimete true means the page is done. The
 * caller sets the pace and calls again after a pause.
 */
#include "Screen/PageLayer.h"

#include <regex>
#include "Common/Common.h"
#include "Manager/GameManager.h"
#include "Manager/SentenceManager.h"
#include "engine/Action.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Text.h"

const std::string PageLayer::Pattern::SIZE = ".*size.*";
const std::string PageLayer::Pattern::COLOR = ".*color.*";
const std::string PageLayer::Pattern::BOTH = ".*both.*";
// Same order and count as `palette`, because customColor uses one position for both; it also adds
// the length of the matching string to its index.
const std::vector<std::string> PageLayer::Pattern::COLORS = {".*Red.*", ".*Blue.*", ".*Yellow.*",
                                                             ".*Green.*", ".*White.*"};

PageLayer* PageLayer::createWithText(const std::string& text, const std::string& imageSet) {
    return engine::createAutoreleasedWith<PageLayer>(
        [&](PageLayer& page) { return page.initWithText(text, imageSet); });
}

// The added "@" closes the last part, so a text without any mark still has one. "ab@", a line
// break and "cd" give two rows and two parts, {a, b} and {c, d}.
bool PageLayer::initWithText(const std::string& source, const std::string&) {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    setSwallowTouches(false);
    std::string text = source + "@";
    initArray(text);
    if (engine::Device::getCurrentLanguage() == engine::LanguageType::ARABIC) fontSize = 17;
    std::string font = SentenceManager::getInstance()->getFontName();
    std::vector<std::string> lines = Tessel::Common::splitString(text, "\n");
    size_t part = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        BaseLayer* row = BaseLayer::create();
        row->setContentSize(engine::Size(0, 0));
        row->setPositionY(100);
        row->setTag(static_cast<int>(i));
        addChild(row);
        std::vector<std::string> characters = splitString(lines[i]);
        float width = 0;
        for (size_t j = 0; j < characters.size(); ++j) {
            const std::string& character = characters[j];
            // What follows the "@" on the same line is not laid out. A line without "@" leaves
            // `part` unchanged, so the next line's labels join the same part.
            if (character == "@") {
                ++part;
                break;
            }
            // A character starts where the one before it ends: half a font size on for a one-byte
            // character, a full one otherwise. At size 22, "aあい" gets 0, 11 and 33. The row's
            // width is thus the left edge of its last character.
            if (j > 0) width += characters[j - 1].size() == 1 ? fontSize * 0.5f : fontSize * 1.0f;
            row->setContentSize(engine::Size(width, 0));
            engine::Text* label = engine::Text::create(character, font, static_cast<float>(fontSize));
            label->setTextHorizontalAlignment(engine::TextHAlignment::LEFT);
            label->setTextVerticalAlignment(engine::TextVAlignment::TOP);
            label->setColor(textColor);
            label->setAnchorPoint(character.size() == 1 ? engine::Vec2(0.7f, 0) : engine::Vec2(0.3f, 0));
            label->setOpacity(0);
            label->setPositionX(width);
            // The larger limit comes first because such a width also passes the smaller one. At
            // size 22 the 29th full-width character has width 616 and lands on the second line at
            // x 16.
            if (width > 1200) {
                label->setPosition(width - 1200, -60);
                row->setPositionY(120);
            } else if (width > 600) {
                label->setPosition(width - 600, -30);
                row->setPositionY(100);
            }
            row->addChild(label);
            if (part < labels.size()) labels[part].push_back(label);
        }
        row->setPositionX(320);
    }
    return true;
}

int PageLayer::lastFilledPart() const {
    for (int i = static_cast<int>(labels.size()) - 1; i >= 0; --i)
        if (!labels[static_cast<size_t>(i)].empty()) return i;
    return -1;
}

// A pause takes a call of its own: parts {a, b} and {c} give show a, show b, pause, show c and
// finish. Each call sets both flags afresh, so stepping a finished page can clear finishAnimete.
void PageLayer::runAnimation() {
    runningAnimete = true;
    finishAnimete = false;
    int last = lastFilledPart();
    if (partIndex > last) {
        // Only empty parts are left (or none at all): the page is done.
        finishAnimete = true;
        runningAnimete = false;
        return;
    }
    const std::vector<engine::Text*>& part = labels[static_cast<size_t>(partIndex)];
    if (charIndex >= static_cast<int>(part.size()) && labels.size() > 1) {
        ++partIndex;
        charIndex = 0;
        runningAnimete = false;
        return;
    }
    if (charIndex >= static_cast<int>(part.size())) {
        finishAnimete = true;
        runningAnimete = false;
        return;
    }
    part[static_cast<size_t>(charIndex)]->setOpacity(255);
    // The row slides left by half its width, one equal step per label, to end about centred: 10
    // full-width characters at size 22 give width 198, steps of 9.9, and x going from 320 to 221.
    // The row is found by the part's number, so parts and lines have to correspond.
    if (engine::Node* row = getChildByTag(partIndex)) {
        if (row->getPositionX() > 20)
            row->setPositionX(row->getPositionX() -
                              row->getContentSize().width / 2 / static_cast<float>(part.size()));
    }
    if (partIndex == last && charIndex == static_cast<int>(part.size()) - 1) {
        finishAnimete = true;
        runningAnimete = false;
        // Rewinding has to wait: done at once, the increment below would leave charIndex at 1.
        runAction(engine::Sequence::create({engine::DelayTime::create(0.1f), engine::CallFunc::create([this] {
            partIndex = 0;
            charIndex = 0;
        })}));
    }
    ++charIndex;
}

void PageLayer::runAnimationAll() {
    int last = lastFilledPart();
    runningAnimete = false;
    if (partIndex > last) {
        finishAnimete = true;
        return;
    }
    const std::vector<engine::Text*>& part = labels[static_cast<size_t>(partIndex)];
    // Only a part with labels begins the block: their fades end it.
    if (!part.empty()) GameManager::getInstance()->beginIgnoringInteractionEvents();
    if (engine::Node* row = getChildByTag(partIndex)) {
        float width = row->getContentSize().width;
        // Width 198 at size 22 gives x 210. A wrapped row would start off the left edge (width 660
        // gives -21), hence the fixed 35.
        row->setPositionX((640 - width) * 0.5f - fontSize * 0.5f);
        if (width > 600) row->setPositionX(35);
    }
    for (engine::Text* label : part)
        label->runAction(engine::Sequence::create({engine::FadeIn::create(0.4f), engine::CallFunc::create([] {
            GameManager::getInstance()->endIgnoringInteractionEvents();
        })}));
    if (partIndex == last) {
        finishAnimete = true;
        runAction(engine::Sequence::create(
            {engine::DelayTime::create(0.1f), engine::CallFunc::create([this] { partIndex = 0; })}));
    } else {
        ++partIndex;
        charIndex = 0;
    }
}

void PageLayer::reset() {
    partIndex = 0;
    charIndex = 0;
    finishAnimete = false;
    runningAnimete = true;
    for (const auto& part : labels)
        for (engine::Text* label : part) label->setOpacity(0);
}

void PageLayer::release() { labels.clear(); }

void PageLayer::initArray(const std::string& text) {
    for (char c : text)
        if (c == '@') labels.emplace_back();
}

std::vector<std::string> PageLayer::splitString(const std::string& text) {
    std::vector<std::string> characters;
    size_t i = 0;
    while (i < text.size()) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        size_t length = lead < 0x80 ? 1 : lead <= 0xDF ? 2 : lead <= 0xEF ? 3 : 4;
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

bool PageLayer::match(const std::string& text, const std::string& pattern) {
    try {
        return std::regex_match(text, std::regex(pattern, std::regex::ECMAScript));
    } catch (const std::regex_error&) {
        engine::log("PageLayer: bad pattern %s", pattern.c_str());
        return false;
    }
}

// The digits follow a five-character prefix such as "size=". The index moves by the tag's length,
// onto the character before the closing "$": 7 for "size=24", 9 for "color=Red", 10 for
// "both=24Red". A tag that matches no pattern leaves it where it was.
void PageLayer::customText(const std::vector<std::string>& characters, int* index) {
    if (!index) return;
    std::string tag;
    for (size_t i = static_cast<size_t>(*index) + 1; i < characters.size() && characters[i] != "$"; ++i)
        tag += characters[i];
    auto digits = [&tag] { return Tessel::Common::stoi(tag.size() > 5 ? tag.substr(5, 2) : ""); };
    if (match(tag, Pattern::BOTH)) {
        fontSize = digits();
        textColor = customColor(tag, index);
        *index += 1;
    } else if (match(tag, Pattern::SIZE)) {
        fontSize = digits();
        *index += 7;
    } else if (match(tag, Pattern::COLOR)) {
        textColor = customColor(tag, index);
    }
}

engine::Color3B PageLayer::customColor(const std::string& tag, int* index) {
    for (size_t i = 0; i < Pattern::COLORS.size(); ++i) {
        if (!match(tag, Pattern::COLORS[i])) continue;
        if (index) *index += static_cast<int>(Pattern::COLORS[i].size()) + 2;
        return palette[i];
    }
    return engine::Color3B(255, 255, 255);
}

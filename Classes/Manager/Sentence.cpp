#include "Manager/Sentence.h"

Sentence* Sentence::createWithSentenceId(const std::string& id) {
    auto* sentence = new Sentence();
    if (sentence->initWithSentenceId(id)) {
        sentence->autorelease();
        return sentence;
    }
    delete sentence;
    return nullptr;
}

bool Sentence::initWithSentenceId(const std::string& sentenceId) {
    if (!engine::Node::init()) return false;
    id = sentenceId;
    return true;
}
